/*
 * Owns the game's managers as statics and drives them from one scene component. CreateManagers
 * must come before the scene's Main starts; Start then loads the configuration tables, initialises
 * the managers in a fixed order and hooks up the UI and the camera. Update passes the frame time
 * on, and DestroyManagers undoes the creation so that another run can begin in the same process.
 * Names of completed steps are collected in a list, and serious start-up errors set a flag that
 * the application reads.
 */
#include "app/Main.h"

#include "app/DeviceLanguage.h"
#include "app/NotificationCenter.h"
#include "app/SettingsKeys.h"
#include "battle/buff/BuffModelMgr.h"
#include "battle/entity/fightServices.h"
#include "battle/manager/BlockManager.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/LanguageManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/manager/StoryManager.h"
#include "battle/manager/TaskManager.h"
#include "battle/talent/TalentManager.h"
#include "core/AudioManager.h"
#include "core/ResourceManager.h"
#include "data/configTables.h"
#include "effects/BloomRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "platform/AdmobManager.h"
#include "platform/AdsManager.h"
#include "platform/IOSGameCenterManager.h"
#include "platform/LocalGameCenter.h"
#include "progress/CoinManager.h"
#include "progress/StoreTransaction.h"
#include "ui/framework/UIManager.h"

std::unique_ptr<EntityManager> Main::_entityManager;
std::unique_ptr<ResourceManager> Main::_resourceManager;
std::unique_ptr<BlockManager> Main::_blockManager;
std::unique_ptr<NotificationManager> Main::_notificationManager;
std::unique_ptr<MyGameManager> Main::_gameManager;
std::unique_ptr<SelfTeamManager> Main::_selfTeamManager;
std::unique_ptr<EnemyTeamManager> Main::_enemyTeamManager;
std::unique_ptr<TalentManager> Main::_talentManager;
std::unique_ptr<TaskManager> Main::_taskManager;
std::unique_ptr<AudioManager> Main::_audioManager;
std::unique_ptr<NewTeachManager> Main::_newTeachManager;
std::unique_ptr<StoryManager> Main::_storyManager;

void Main::CreateManagers(engine::Engine &engine) {
    // The entity manager is created first and released last of the managers here, so this one
    // pointer tells whether the set exists.
    if (_entityManager) {
        engine::Log::Error("Main's managers were created twice; the first ones stay");
        return;
    }
    // Both are static, so the steps and the failure of an earlier run have to be wiped.
    _steps.clear();
    _startupFailed = false;
    // The fixed order of the static initialisation; constructors only build empty containers.
    auto step = [](const char *name) { _steps.emplace_back(name); };
    _entityManager = std::make_unique<EntityManager>(engine);
    step("EntityManager");
    _resourceManager = std::make_unique<ResourceManager>(engine.assets());
    step("ResourceManager");
    _blockManager = std::make_unique<BlockManager>();
    step("BlockManager");
    // The centre receives a function and not a pointer, because the UI manager is only added
    // later, in Start; until then the function returns null.
    _notificationManager = std::make_unique<NotificationCenter>([] { return Main::GetUIManager(); });
    step("NotificationCenter");
    _gameManager = std::make_unique<MyGameManager>(engine.settings());
    step("MyGameManager");
    _selfTeamManager = std::make_unique<SelfTeamManager>();
    step("SelfTeamManager");
    _enemyTeamManager = std::make_unique<EnemyTeamManager>();
    step("EnemyTeamManager");
    _talentManager = std::make_unique<TalentManager>();
    step("TalentManager");
    _taskManager = std::make_unique<TaskManager>();
    step("TaskManager");
    _audioManager = std::make_unique<AudioManager>(engine);
    step("AudioManager");
    _newTeachManager = std::make_unique<NewTeachManager>(engine.settings());
    step("NewTeachManager");
    _storyManager = std::make_unique<StoryManager>(engine.settings());
    step("StoryManager");
    fightservices::Install();
    // A run reads the buff files of its own asset root.
    BuffModelMgr::ClearCache();
    // The service is built on this engine's settings and clock, so it must be removed before the
    // engine goes; DestroyManagers does that first.
    IOSGameCenterManager::GetInstance().SetService(std::make_unique<LocalGameCenter>(engine.settings(), engine.time()));
}

void Main::DestroyManagers() {
    IOSGameCenterManager::GetInstance().SetService(nullptr);
    fightservices::Uninstall();
    // Reverse order of creation; later managers may refer to earlier ones.
    _storyManager.reset();
    _newTeachManager.reset();
    _audioManager.reset();
    _taskManager.reset();
    _talentManager.reset();
    _enemyTeamManager.reset();
    _selfTeamManager.reset();
    // This singleton is not made in CreateManagers, so it needs its own call here, ahead of the
    // game manager's release.
    CoinManager::DestroyInstance();
    _gameManager.reset();
    _notificationManager.reset();
    _blockManager.reset();
    _resourceManager.reset();
    _entityManager.reset();
    // The view manager and the Main are components that belong to scene objects. Reset only
    // forgets them here, so that the getters return null until the next start.
    _uiManager.Reset();
    _instance.Reset();
    isFighting = false;
}

Main *Main::GetInstance() {
    return _instance.Get();
}

UIManager *Main::GetUIManager() {
    return _uiManager.Get();
}

float Main::OrthographicSizeFor(float aspect) {
    return aspect > 2.0f ? 5.0f : 9.0f / aspect;
}

void Main::Start() {
    // Nothing below can work without the managers. The flag makes the application end the run with
    // a failure code.
    if (!_entityManager) {
        engine::Log::Error("Main started before its managers were created");
        _startupFailed = true;
        return;
    }
    engine::Engine &engine = engine::Engine::Current();
    engine::SettingsStore &settings = engine.settings();
    auto step = [](const char *name) { _steps.emplace_back(name); };
    // A first launch writes a default for each of some two dozen keys: one durable commit for all
    // of them instead of one each (the managers' own transactions join this one).
    StoreTransaction defaults(settings);

    // 1. First launch: the display language from the device language.
    if (!settings.HasKey(SettingsKeys::firstEnter)) {
        // The name from the command line takes precedence over the environment, so a run can
        // choose its language without changing locale variables.
        std::string name = deviceLanguageOverride.empty() ? DeviceLanguage::FromEnvironment() : deviceLanguageOverride;
        // Kept: the first launch logs the device language at error level, as designed.
        engine::Log::Error(name);
        LanguageType language = DeviceLanguage::ToLanguageType(name);
        LanguageManager::Language = language;
        _gameManager->SetLanguage(language);
        // Marks the first launch as done: later starts skip this block and no longer ask for the
        // device language.
        settings.SetInt(SettingsKeys::firstEnter, 1);
        step("FirstLaunchLanguage");
    }
    // 2. The eight configuration tables.
    Loader();
    // The tables are loaded before the first OnInit, so that the managers can read them during
    // their own start-up.
    step("Loader");
    // 3.
    _instance = this;
    // 4. The managers' own start-up, in this order.
    _selfTeamManager->OnInit();
    step("SelfTeamManager.OnInit");
    _blockManager->OnInit();
    step("BlockManager.OnInit");
    _gameManager->OnInit();
    step("MyGameManager.OnInit");
    _notificationManager->OnInit();
    step("NotificationCenter.OnInit");
    // The two bounds are references set on this component, which is why they are passed in here
    // and not in CreateManagers.
    _enemyTeamManager->OnInit(top.Get(), down.Get());
    step("EnemyTeamManager.OnInit");
    _talentManager->OnInit();
    step("TalentManager.OnInit");
    _taskManager->OnInit();
    step("TaskManager.OnInit");
    _newTeachManager->OnInit();
    step("NewTeachManager.OnInit");
    AdsManager::GetInstance().OnInit();
    step("AdsManager.OnInit");
    _audioManager->OnInit();
    step("AudioManager.OnInit");
    // Comes after the last OnInit, so that defaults written by the managers belong to the same
    // commit.
    defaults.Commit("the start-up's defaults");

    // 5 and 6. The view manager on the UI root, and the main canvas.
    engine::GameObject *root = scene().Find("UIMainRoot");
    if (!root) {
        engine::Log::Error("Start-up failed: the scene has no \"UIMainRoot\"");
        // Start goes on after this failure, so the camera is still sized before the run ends.
        _startupFailed = true;
    } else {
        _uiManager = root->AddComponent<UIManager>();
        step("UIManager");
        engine::Transform *canvas = root->transform()->Find("MainCanvas");
        if (!canvas) {
            engine::Log::Error("Start-up failed: \"UIMainRoot\" has no child \"MainCanvas\"");
            _startupFailed = true;
        } else {
            mainCanvasRectTransform = dynamic_cast<engine::RectTransform *>(canvas);
            canvasScaler = canvas->gameObject()->GetComponent<engine::CanvasScaler>();
        }
    }

    // 7. The battle camera's size from the screen's shape.
    float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    if (engine::Camera *camera = engine::Camera::main()) {
        camera->orthographicSize = OrthographicSizeFor(aspect);
        // The same limit as in OrthographicSizeFor, and the two must change together: where the
        // size stops shrinking, both bounds move one unit to the right.
        if (aspect > 2.0f) {
            for (engine::Transform *bound : {top.Get(), down.Get()})
                if (bound)
                    bound->SetPosition(bound->position() + engine::Vector3(1, 0, 0));
        }
        step("CameraSize");
    } else {
        // Only logged: unlike a missing UI root or canvas, a missing camera does not mark the
        // start-up as failed.
        engine::Log::Error("Start-up found no main camera to size");
    }
}

void Main::Loader() {
    configtables::LoadAll(engine::Engine::Current().assets());
}

void Main::Update() {
    // Start may have returned early because no managers exist, and Update can still be called
    // after that; hence the null checks. The team is updated before the entities, so entities see
    // the team's changes in the same frame.
    float dt = engine::Engine::Current().time().deltaTime();
    if (_selfTeamManager)
        _selfTeamManager->Update(dt);
    if (_entityManager)
        _entityManager->OnUpdate(dt);
    if (_audioManager)
        _audioManager->OnUpdate();
    AdsManager::GetInstance().Update();
    AdmobManager::GetInstance().Update();
    // The stand-in game centre answers through the frame loop.
    IOSGameCenterManager::GetInstance().Update();
}

void Main::OnDestroy() {
    // Only the registered Main clears the reference; the destruction of another one must not
    // unregister it.
    if (_instance.Get() == this)
        _instance.Reset();
}

void Main::OpenBloom() {
    SetBloom(true);
}

void Main::CloseBloom() {
    SetBloom(false);
}

void Main::SetBloom(bool on) {
    // The component is looked up on first use and then kept. While it is missing, later calls
    // search again, so a UI camera that appears afterwards is still found.
    if (!_bloom) {
        engine::Camera *camera = uiCamera.Get();
        _bloom = camera ? camera->GetComponent<BloomRenderer>() : nullptr;
    }
    if (BloomRenderer *bloom = _bloom.Get()) {
        bloom->SetEnabled(on);
    } else if (!_bloomMissingLogged) {
        // Bloom may be switched many times in a battle; the flag limits the error to one line per
        // Main.
        _bloomMissingLogged = true;
        engine::Log::Error("The UI camera has no bloom component");
    }
}

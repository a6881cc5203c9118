#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class CanvasScaler;
class Engine;
class RectTransform;
class Transform;
}  // namespace engine

class AudioManager;
class BlockManager;
class BloomRenderer;
class EnemyTeamManager;
class EntityManager;
class MyGameManager;
class NewTeachManager;
class NotificationManager;
class ResourceManager;
class SelfTeamManager;
class StoryManager;
class TalentManager;
class TaskManager;
class UIManager;

// The application object of the one scene: service locator of the long-lived managers, start-up,
// frame pump and host of the timed sequences that outlive screens and entities. Its callbacks run
// before every other component's.
class Main : public engine::Component {
public:
    // Set on the scene object.
    engine::Handle<engine::Transform> top;
    engine::Handle<engine::Transform> down;
    engine::Handle<engine::Camera> uiCamera;
    // Filled at start-up from "UIMainRoot/MainCanvas".
    engine::Handle<engine::RectTransform> mainCanvasRectTransform;
    engine::Handle<engine::CanvasScaler> canvasScaler;
    // The device language's platform name to use on the first launch instead of the locale's.
    std::string deviceLanguageOverride;

    static inline bool isFighting = false;

    // The static initialisation: creates the twelve managers in their fixed order. Called once by
    // the process before the scene loads (and by tests); DestroyManagers releases them.
    static void CreateManagers(engine::Engine &engine);
    static void DestroyManagers();

    static Main *GetInstance();
    static EntityManager *GetEntityManager() { return _entityManager.get(); }
    static UIManager *GetUIManager();
    static ResourceManager *GetResourceManager() { return _resourceManager.get(); }
    static BlockManager *GetBlockManager() { return _blockManager.get(); }
    static NotificationManager *GetNotificationManager() { return _notificationManager.get(); }
    static MyGameManager *GetGameManager() { return _gameManager.get(); }
    static SelfTeamManager *GetSelfTeamManager() { return _selfTeamManager.get(); }
    static EnemyTeamManager *GetEnemyTeamManager() { return _enemyTeamManager.get(); }
    static TalentManager *GetTalentManager() { return _talentManager.get(); }
    static TaskManager *GetTaskManager() { return _taskManager.get(); }
    static AudioManager *GetAudioManager() { return _audioManager.get(); }
    static NewTeachManager *GetNewTeachManager() { return _newTeachManager.get(); }
    static StoryManager *GetStoryManager() { return _storyManager.get(); }

    // The UI camera's bloom on or off; a missing bloom component is logged once.
    // Kept: nothing calls OpenBloom, so once the top bar closes the bloom it stays off.
    void OpenBloom();
    void CloseBloom();

    // True when start-up could not find the UI root the scene must hold.
    static bool StartupFailed() { return _startupFailed; }
    // What the creation and start-up did, in order (tests read it).
    static const std::vector<std::string> &StartupSteps() { return _steps; }
    // 5 above an aspect of 2, else 9 / aspect.
    static float OrthographicSizeFor(float aspect);

    int ExecutionOrder() const override { return -1000; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Loader();
    void SetBloom(bool on);

    static std::unique_ptr<EntityManager> _entityManager;
    static std::unique_ptr<ResourceManager> _resourceManager;
    static std::unique_ptr<BlockManager> _blockManager;
    static std::unique_ptr<NotificationManager> _notificationManager;
    static std::unique_ptr<MyGameManager> _gameManager;
    static std::unique_ptr<SelfTeamManager> _selfTeamManager;
    static std::unique_ptr<EnemyTeamManager> _enemyTeamManager;
    static std::unique_ptr<TalentManager> _talentManager;
    static std::unique_ptr<TaskManager> _taskManager;
    static std::unique_ptr<AudioManager> _audioManager;
    static std::unique_ptr<NewTeachManager> _newTeachManager;
    static std::unique_ptr<StoryManager> _storyManager;
    static inline engine::Handle<UIManager> _uiManager;
    static inline engine::Handle<Main> _instance;
    static inline bool _startupFailed = false;
    static inline std::vector<std::string> _steps;

    engine::Handle<BloomRenderer> _bloom;
    bool _bloomMissingLogged = false;
};

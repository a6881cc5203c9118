#include "app/BattleLauncher.h"

#include <cstdio>

#include "app/BattleLog.h"
#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/SlotEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/GameLevelConfig.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "progress/LevelManager.h"

BattleLauncher::BattleLauncher() = default;
BattleLauncher::~BattleLauncher() = default;

namespace {

// The scene that lists the level; 0, with the refusal logged, when none does.
int SceneOf(int level) {
    int scene = 0;
    for (const auto &[s, levels] : GameLevelConfig::dataMap)
        for (int l : levels)
            if (l == level && scene == 0)
                scene = s;
    if (scene == 0)
        engine::Log::Error("Battle refused: level " + std::to_string(level) + " is not in config/game_level");
    return scene;
}

} // namespace

bool BattleLauncher::ChooseLevel(int level, int difficulty) {
    if (SceneOf(level) == 0)
        return false;
    MyGameManager *game = Main::GetGameManager();
    EnemyTeamManager *enemies = Main::GetEnemyTeamManager();
    if (!game || !enemies)
        return false;
    LevelManager::currentFightLevel = level;
    if (!game->SetDifficulty(difficulty))
        return false;
    return enemies->InitView() && enemies->LevelIsPlayable();
}

bool BattleLauncher::BuildBattle() {
    const int level = LevelManager::currentFightLevel;
    const int scene = SceneOf(level);
    if (scene == 0)
        return false;
    EnemyTeamManager *enemies = Main::GetEnemyTeamManager();
    SelfTeamManager *team = Main::GetSelfTeamManager();
    EntityManager *entities = Main::GetEntityManager();
    if (!enemies || !team || !entities || !enemies->LevelIsPlayable())
        return false;
    LevelManager::currentFightCapture = scene;
    LevelManager::scene = scene;
    entities->OnLeaveScene();
    MyGameManager::loadingObjectNumberStartFightScene = 0;
    MyGameManager::currentLoadedNumberStartFightScene = 0;
    MyGameManager::dropTianfushiType = -1;
    MyGameManager::dropXunzhang = 0;
    if (!team->CreateZhujueAndShuijingAndScene())
        return false;
    SlotEntity::loadedGuardList.clear();
    return true;
}

bool BattleLauncher::SetUpBattle(int level, int difficulty) {
    return ChooseLevel(level, difficulty) && BuildBattle();
}

bool BattleLauncher::LoadsDone() {
    return MyGameManager::loadingObjectNumberStartFightScene > 0 &&
           MyGameManager::currentLoadedNumberStartFightScene >= MyGameManager::loadingObjectNumberStartFightScene;
}

void BattleLauncher::Start() {
    if (!options.battleLog.empty()) {
        _log = std::make_unique<BattleLog>();
        _log->Open(options.battleLog);
    }
    if (NotificationManager *bus = Main::GetNotificationManager()) {
        engine::Handle<BattleLauncher> self(this);
        _watcher = bus->AddSendWatcher([self](const NotificationData &n) {
            BattleLauncher *launcher = self.Get();
            if (!launcher)
                return;
            if (launcher->_log)
                launcher->_log->RecordNotification(engine::Engine::Current().time().frameCount(), n);
            if (n.Name() == GlobalUIVariables::OpenWinView) {
                SelfTeamManager *team = Main::GetSelfTeamManager();
                CharacterEntity *crystal = team ? team->shuijingEntity.Get() : nullptr;
                int stars = crystal ? MyGameManager::StarsFor(crystal->fightData.hp, crystal->fightData.maxHP) : 0;
                launcher->Finish("victory, " + std::to_string(stars) + " stars");
            } else if (n.Name() == GlobalUIVariables::OpenLoseView) {
                launcher->Finish("defeat");
            }
        });
    }
    // Without a level the run only records the screens' notifications (the boot-to-level check).
    if (options.level == 0) {
        _stage = Stage::Recording;
        return;
    }
    if (!ChooseLevel(options.level, options.difficulty)) {
        exitCode = 1;
        Finish("refused");
        return;
    }
    // The autoplay has done the first battle's move tutorial, so the loading screen goes straight
    // on to the rounds instead of waiting on its instruction pages.
    if (NewTeachManager *teach = Main::GetNewTeachManager(); teach && !teach->IsPass(NewTeachType::teach_3))
        teach->SetPass(NewTeachType::teach_3);
    // From here on the battle is built as after a level tap: by the loading screen.
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->SendNotification(GlobalUIVariables::OpenLoadingView);
}

void BattleLauncher::Update() {
    if (_stage == Stage::Loading && Main::isFighting) {
        _stage = Stage::Fighting;
        Autoplay();
    }
}

void BattleLauncher::LateUpdate() {
    if (_log && _stage != Stage::Done)
        _log->RecordFrame(engine::Engine::Current().time().frameCount());
    if (_framesLeft > 0 && --_framesLeft == 0)
        engine::Engine::Current().RequestQuit();
}

void BattleLauncher::Finish(const std::string &result) {
    if (!_result.empty())
        return;
    _result = result;
    _stage = Stage::Done;
    _framesLeft = kFramesAfterResult;
    if (_log)
        _log->Write("result " + result);
    std::printf("%s\n", result.c_str());
    if (_log)
        std::printf("battle log hash %s\n", _log->HashText().c_str());
    std::fflush(stdout);
    _printed = true;
}

void BattleLauncher::OnDestroy() {
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->RemoveSendWatcher(_watcher);
    if (_stage == Stage::Recording) {
        if (_log)
            std::printf("battle log hash %s\n", _log->HashText().c_str());
        std::fflush(stdout);
    } else if (!_printed) {
        std::printf("no result\n");
        if (_log)
            std::printf("battle log hash %s\n", _log->HashText().c_str());
        std::fflush(stdout);
    }
}

void BattleLauncher::Autoplay() {
    // What the career panel will do at the start: each slot takes its first career.
    SelfTeamManager *team = Main::GetSelfTeamManager();
    if (!team)
        return;
    for (const auto &handle : std::vector(team->slotList))
        if (SlotEntity *slot = handle.Get(); slot && !slot->guardTypeList.empty())
            slot->TurnTo(slot->guardTypeList.front());
}

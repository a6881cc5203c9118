/*
 * Runs one battle by itself, from picking the level to printing the result, and can log it. Start
 * installs a watcher on the notification bus, chooses the level and opens the loading screen;
 * Update notices when fighting begins, places the team through Autoplay and enforces the time
 * limit. The win or lose notification, the time limit or a refused level leads to Finish, which
 * fills lastOutcome and starts the countdown that LateUpdate ends with a quit request. ChooseLevel
 * and BuildBattle work on shared manager state and must run in that order.
 */
#include "app/BattleLauncher.h"

#include <algorithm>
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
#include "battle/manager/SlotPlayerEntity.h"
#include "data/GameLevelConfig.h"
#include "effects/TestImageEffectGrey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "progress/CharacterLevelManager.h"
#include "progress/LevelManager.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/meta/CharShowView.h"

BattleLauncher::Outcome BattleLauncher::lastOutcome;

// Defined here, where BattleLog is a complete type, as destroying the unique_ptr in _log needs it.
BattleLauncher::BattleLauncher() = default;
BattleLauncher::~BattleLauncher() = default;

namespace {

// The scene that lists the level; 0, with the refusal logged, when none does.
int SceneOf(int level) {
    int scene = 0;
    // The first scene in map order wins when several list the level.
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
    // Stored before the difficulty and the enemy team are set up, and it stays set when one of
    // them fails.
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
    // The checks above come first, so a battle they refuse leaves the shared state below as it
    // was.
    LevelManager::currentFightCapture = scene;
    LevelManager::scene = scene;
    entities->OnLeaveScene();
    // The counters restart at zero before the team is created, which keeps the loads of an earlier
    // battle out of LoadsDone.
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
    // The total must be above zero, or the freshly reset counters (0 of 0) would already count as
    // done.
    return MyGameManager::loadingObjectNumberStartFightScene > 0 &&
           MyGameManager::currentLoadedNumberStartFightScene >= MyGameManager::loadingObjectNumberStartFightScene;
}

void BattleLauncher::Start() {
    lastOutcome = Outcome();
    if (!options.battleLog.empty() || options.hashLog) {
        // hashLog alone makes a log without opening a file, so that its hash can still be printed.
        _log = std::make_unique<BattleLog>();
        if (!options.battleLog.empty())
            _log->Open(options.battleLog);
    }
    if (NotificationManager *bus = Main::GetNotificationManager()) {
        // The callback holds a handle instead of this, so a notification sent after the launcher
        // is gone finds null and returns.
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
                // Without a crystal the victory still counts, with 0 stars.
                int stars = crystal ? MyGameManager::StarsFor(crystal->fightData.hp, crystal->fightData.maxHP) : 0;
                launcher->Finish("victory, " + std::to_string(stars) + " stars", stars);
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
    for (const auto &[type, level] : options.characterLevels) {
        int highest = CharacterLevelManager::GetHighestLevel(type);
        // Levels are held within 1..highest: with a highest of 60, 99 becomes 60 and 0 becomes 1.
        // Types without a highest level are skipped.
        if (highest > 0)
            CharacterLevelManager::characterLevelMap[type] = std::min(std::max(level, 1), highest);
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
    if (NewTeachManager *teach = Main::GetNewTeachManager(); teach && options.tutorialsDone)
        for (int step = 0; step < static_cast<int>(NewTeachType::Count); ++step)
            if (!teach->IsPass(static_cast<NewTeachType>(step)))
                teach->SetPass(static_cast<NewTeachType>(step));
    // From here on the battle is built as after a level tap: by the loading screen.
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->SendNotification(GlobalUIVariables::OpenLoadingView);
}

void BattleLauncher::Update() {
    // With the tutorials done, nobody taps either: the new-character card is confirmed at once.
    if (_stage == Stage::Loading && options.tutorialsDone)
        if (UIManager *ui = Main::GetUIManager())
            if (engine::GameObject *card = ui->GetPersistentView(CharShowView::kViewName))
                if (CharShowView *view = card->GetComponent<CharShowView>())
                    if (HButton *ok = view->okBtn.Get(); ok && ok->onClickAction)
                        ok->onClickAction(ok);
    // The stage moves on at once, so Autoplay runs a single time and the limit is measured from
    // this frame.
    if (_stage == Stage::Loading && Main::isFighting) {
        _stage = Stage::Fighting;
        _startFrame = engine::Engine::Current().time().frameCount();
        Autoplay();
    } else if (_stage == Stage::Fighting && options.timeLimit > 0.0f) {
        engine::Engine &engine = engine::Engine::Current();
        // Counted in frames times the fixed step, not in clock time, so the limit does not depend
        // on how fast the frames run: 600 frames of 0.02 are 12 seconds.
        float elapsed = static_cast<float>(engine.time().frameCount() - _startFrame) * engine.options().fixedStep;
        if (elapsed >= options.timeLimit)
            Finish("time limit");
    }
}

void BattleLauncher::LateUpdate() {
    engine::Engine &engine = engine::Engine::Current();
    if (_log && _stage != Stage::Done)
        _log->RecordFrame(engine.time().frameCount());
    RecordGrey(engine.time().frameCount());
    if (_framesLeft <= 0)
        return;
    // Pending input starts the countdown over, so the quit waits for kFramesAfterResult frames in
    // a row without any.
    if (options.inputPending && options.inputPending())
        _framesLeft = kFramesAfterResult;
    else if (--_framesLeft == 0)
        engine.RequestQuit();
}

void BattleLauncher::RecordGrey(int64_t frame) {
    if (!_log)
        return;
    // A missing camera or effect counts as off.
    engine::Camera *camera = engine::Camera::main();
    TestImageEffectGrey *grey = camera ? camera->gameObject()->GetComponent<TestImageEffectGrey>() : nullptr;
    bool on = grey && grey->enabled();
    // The state the run starts in is no change.
    if (_greyOn && *_greyOn != on)
        _log->Write("g " + std::to_string(frame) + (on ? " on" : " off"));
    _greyOn = on;
}

void BattleLauncher::Finish(const std::string &result, int stars) {
    // The first result stands; a defeat notification after a victory or time limit is ignored.
    if (!_result.empty())
        return;
    _result = result;
    lastOutcome.result = result;
    // A negative count means the battle was not won and is stored as 0 stars.
    lastOutcome.victory = stars >= 0;
    lastOutcome.stars = std::max(stars, 0);
    // Must run before _stage becomes Done. A refused level never reached Fighting and keeps
    // battleFrames as Start reset it.
    if (_stage == Stage::Fighting)
        lastOutcome.battleFrames = engine::Engine::Current().time().frameCount() - _startFrame;
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        if (CharacterEntity *crystal = team->shuijingEntity.Get()) {
            lastOutcome.crystalHp = crystal->fightData.hp;
            lastOutcome.crystalMaxHp = crystal->fightData.maxHP;
        }
    _stage = Stage::Done;
    _framesLeft = kFramesAfterResult;
    if (_log) {
        _log->Write("result " + result);
        lastOutcome.logHash = _log->hash();
    }
    std::printf("%s\n", result.c_str());
    if (_log)
        std::printf("battle log hash %s\n", _log->HashText().c_str());
    // Output to a pipe is buffered; flushing hands the result over even if the process ends
    // abruptly.
    std::fflush(stdout);
    _printed = true;
}

void BattleLauncher::OnDestroy() {
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->RemoveSendWatcher(_watcher);
    // A recording run has no result, so it prints the hash alone. Otherwise a launcher destroyed
    // before Finish reports that no result came.
    if (_stage == Stage::Recording) {
        if (_log)
            std::printf("battle log hash %s\n", _log->HashText().c_str());
        std::fflush(stdout);
    } else if (!_printed) {
        if (_log)
            lastOutcome.logHash = _log->hash();
        std::printf("no result\n");
        if (_log)
            std::printf("battle log hash %s\n", _log->HashText().c_str());
        std::fflush(stdout);
    }
}

void BattleLauncher::Autoplay() {
    // What the career panel will do at the start: each slot takes its first (owned) career.
    SelfTeamManager *team = Main::GetSelfTeamManager();
    if (!team)
        return;
    // The hero's career is only noted for the outcome, not changed; an index outside the list adds
    // nothing.
    if (SlotPlayerEntity *hero = team->slotPlayerEntity.Get())
        if (hero->currentGuardIndex >= 0 && hero->currentGuardIndex < static_cast<int>(hero->playerTypeList.size()))
            lastOutcome.team.push_back(hero->playerTypeList[static_cast<size_t>(hero->currentGuardIndex)]);
    // Walks a copy, so a change to slotList during TurnTo cannot break the loop.
    for (const auto &handle : std::vector(team->slotList)) {
        SlotEntity *slot = handle.Get();
        if (!slot)
            continue;
        // With careers 3, 5, 8 and only 5 and 8 owned, the slot turns to 5. An empty owned set
        // allows every career; a slot with none owned is left as it is.
        for (int career : slot->guardTypeList)
            if (options.ownedCareers.empty() || options.ownedCareers.count(career)) {
                slot->TurnTo(career);
                lastOutcome.team.push_back(career);
                break;
            }
    }
}

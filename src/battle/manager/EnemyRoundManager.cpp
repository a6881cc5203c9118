/*
 * Runs one wave of enemies from spawning to clearing. Init stores the wave's data, spawns its
 * enemies through EnemyTeamManager and starts a boss story or a timed tutorial on certain levels.
 * Two lists then track the wave: checkenemyList shrinks when an enemy starts to go and decides the
 * offer of the next wave, while enemyList shrinks on removal and decides the follow-up spawn or
 * the win. Delayed work carries the battle generation, and where needed the round number, instead
 * of a pointer, so it stops once that battle is no longer current.
 */
#include "battle/manager/EnemyRoundManager.h"

#include <algorithm>
#include <functional>
#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "app/ScreenViewAction.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/manager/StoryItem.h"
#include "battle/manager/StoryManager.h"
#include "battle/manager/battleAssets.h"
#include "core/AudioManager.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "data/EnemyModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "progress/LevelManager.h"

namespace {

void Send(std::string_view name, std::optional<NotificationArgs> args = std::nullopt) {
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->SendNotification(name, std::move(args));
}

// Meaningful only after the notification has been sent, so callers send first and ask afterwards.
bool Answered(std::string_view name) {
    return ScreenViewAction::ScreenAnswered(Main::GetNotificationManager(), name);
}

bool Paused() {
    MyGameManager *game = Main::GetGameManager();
    return game && game->isPause();
}

bool StepPassed(NewTeachType step) {
    NewTeachManager *teach = Main::GetNewTeachManager();
    // Without a tutorial manager each step counts as passed, so no tutorial starts.
    return !teach || teach->IsPass(step);
}

void SetTapUI(bool on) {
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        team->tapUI = on;
}

float FrameDelta() {
    engine::Engine *engine = engine::Engine::CurrentOrNull();
    // With no engine the delta is 0, so the timers below do not advance.
    return engine ? engine->time().deltaTime() : 0.0f;
}

// Turns the generation and round number held by a sequence or callback back into a manager. Null
// means the battle has changed or the manager is gone, and the caller must stop.
EnemyRoundManager *FindRound(uint64_t generation, int roundNumber) {
    if (!MyGameManager::IsCurrentBattle(generation))
        return nullptr;
    EnemyTeamManager *team = Main::GetEnemyTeamManager();
    return team ? team->RoundManager(roundNumber) : nullptr;
}

// Pauses the battle for a tutorial step and shows its screen; when no screen answers, the pause
// is lifted at once so the battle goes on.
void ShowTutorial(NewTeachType step, std::string_view notification, bool holdInput) {
    MyGameManager *game = Main::GetGameManager();
    if (!game)
        return;
    if (holdInput)
        SetTapUI(true);
    game->Pause(PauseReason::Tutorial(static_cast<int>(step)));
    Send(notification);
    // When a screen answers, the pause and any input hold are still in force on return. Otherwise
    // both are undone here, with the same pause reason that was used to set it.
    if (!Answered(notification)) {
        // Mended: a tutorial nobody shows no longer holds the battle for good.
        engine::Log::Info(std::string("No screen answered ") + std::string(notification) + "; the battle goes on");
        game->Resume(PauseReason::Tutorial(static_cast<int>(step)));
        if (holdInput)
            SetTapUI(false);
    }
}

// Sequences 6, 9 and 11: after limit seconds of unpaused battle (the first grace seconds also
// after the battle ended), the step's screen, unless the step was passed meanwhile.
engine::Sequence TeachCor(uint64_t generation, float limit, float grace, NewTeachType step, std::string_view name,
                          bool logSniper) {
    if (logSniper)
        engine::Log::Info("枪手教学出场");
    float elapsed = 0.0f;
    while (elapsed < limit) {
        // With limit 7 and grace 4, a battle not running at 3 seconds is tolerated, but at 5
        // seconds it ends the sequence.
        if (!(elapsed <= grace || Main::isFighting))
            co_return;
        co_await engine::NextFrame();
        // Another battle may have begun while this was suspended, so the generation is checked
        // after each wait, before any time is counted.
        if (!MyGameManager::IsCurrentBattle(generation))
            co_return;
        if (!Paused())
            elapsed += FrameDelta();
    }
    // The grace does not apply here: the battle must be running. The step is tested again because
    // it may have been passed during the wait.
    if (!Main::isFighting || StepPassed(step))
        co_return;
    if (logSniper)
        engine::Log::Info("枪手教学正式登陆出场");
    ShowTutorial(step, name, true);
}

// Sequence 7: one unpaused second of battle, then the career-switch tutorial (input stays on).
engine::Sequence Teach7Cor(uint64_t generation) {
    float elapsed = 0.0f;
    while (elapsed < 1.0f) {
        co_await engine::NextFrame();
        if (!MyGameManager::IsCurrentBattle(generation))
            co_return;
        // Tested before isFighting, so a paused frame neither counts nor ends the sequence.
        if (Paused())
            continue;
        if (!Main::isFighting)
            co_return;
        elapsed += FrameDelta();
    }
    if (Main::isFighting)
        ShowTutorial(NewTeachType::Teach_7, GlobalUIVariables::OpenSwitchCareerNewTeachView, false);
}

bool Contains(const std::vector<engine::Handle<CharacterEntity>> &list, const CharacterEntity *entity) {
    return std::any_of(list.begin(), list.end(), [&](const auto &h) { return h.Get() == entity; });
}

// Returns true only when the entity was still listed, which lets a caller ignore a second report
// of the same enemy.
bool Take(std::vector<engine::Handle<CharacterEntity>> &list, const CharacterEntity *entity) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto &h) { return h.Get() == entity; });
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

} // namespace

engine::Vector3 EnemyRoundManager::SpawnPosition(const EnemyModel &model, float topX, float topY, float downY) {
    // The birth height is a percentage of the way from topY to downY: 25 with topY 4 and downY -4
    // gives 4 + (-8) * 0.25 = 2. Values outside 0 to 100 land on the nearer edge.
    float t = std::clamp(model.birthPositionY / 100.0f, 0.0f, 1.0f);
    return engine::Vector3(topX - model.birthPositionDeltaX, topY + (downY - topY) * t, 0.0f);
}

void EnemyRoundManager::Init(const RoundModel &roundModel, int round, int totalRound, float topX, float topY,
                             float downY) {
    _roundModel = roundModel;
    roundNumber = round;
    totalRoundNumber = totalRound;
    _topX = topX;
    _topY = topY;
    _downY = downY;
    // The enemies are spawned first, so they already exist when a boss story pauses the battle
    // below.
    ShowRoundEnemy();
    const int level = LevelManager::currentFightLevel;
    MyGameManager *game = Main::GetGameManager();
    const uint64_t generation = MyGameManager::battleGeneration;
    // Round numbers start at 0, so the last of 3 rounds is number 2. The story thus belongs to the
    // last round of levels 12, 24 and so on.
    if (roundNumber + 1 == totalRoundNumber && level > 0 && level % 12 == 0) {
        ShowBossStory();
    } else if (roundNumber == 0 && level == 1) {
        // A step already passed starts no sequence at all; TeachCor tests it again when its time
        // is up.
        if (!StepPassed(NewTeachType::teach_6) && game)
            _corteach6 = game->StartBattleSequence(
                TeachCor(generation, 7.0f, 4.0f, NewTeachType::teach_6, GlobalUIVariables::ZhujueNewTeach, false));
    } else if (roundNumber == 0 && level == 2) {
        if (!StepPassed(NewTeachType::Teach_9) && game)
            _corteach9 =
                game->StartBattleSequence(TeachCor(generation, 9.0f, 4.0f, NewTeachType::Teach_9,
                                                   GlobalUIVariables::OpenSwitchCareerSniperNewTeachView, true));
    } else if (roundNumber == 1 && level == 9) {
        if (!StepPassed(NewTeachType::Teach_11) && game)
            _corteach11 =
                game->StartBattleSequence(TeachCor(generation, 10.0f, 3.0f, NewTeachType::Teach_11,
                                                   GlobalUIVariables::OpenSwitchCareerLierenNewTeachView, false));
    }
}

void EnemyRoundManager::ShowRoundEnemy() {
    Send(GlobalUIVariables::SetBoValue, NotificationArgs{roundNumber + 1, totalRoundNumber});
    // Starts from the listed enemies and drops by one for each that fails to spawn and, later, for
    // each that turns out not to be attackable. Five listed with one unknown type and one
    // unattackable enemy end at 3.
    _enemyTotalCount = static_cast<int>(_roundModel.enemyList.size());
    EnemyTeamManager *team = Main::GetEnemyTeamManager();
    for (const EnemyModel &model : _roundModel.enemyList) {
        const EnemyLevelPropertyConfig *row = EnemyLevelPropertyConfig::GetConfig(model.enemyType);
        CharacterEntity *enemy = nullptr;
        if (!row || row->path.empty()) {
            // Mended: an enemy type without a row is left out and not waited for.
            engine::Log::Error("Unknown enemy type " + std::to_string(model.enemyType) + " in level " +
                               std::to_string(LevelManager::currentFightLevel) + " round " +
                               std::to_string(roundNumber + 1) + ": skipped");
        } else if (team) {
            enemy = team->SpawnEnemy(model, SpawnPosition(model, _topX, _topY, _downY), roundNumber);
        }
        if (!enemy) {
            --_enemyTotalCount;
            continue;
        }
        // The team needs no check here, because a non-null enemy can only have come from it.
        team->RouteEnemy(enemy, roundNumber);
    }
    Send(GlobalUIVariables::HideNextSpawnBtn);
}

void EnemyRoundManager::AddEnemy(CharacterEntity *enemy) {
    if (!enemy)
        return;
    // Adding the same enemy again changes neither list, and CountAttackable remembers the id, so
    // the total is not lowered twice either.
    if (!Contains(enemyList, enemy))
        enemyList.emplace_back(enemy);
    if (!Contains(checkenemyList, enemy))
        checkenemyList.emplace_back(enemy);
    CountAttackable(enemy);
}

int EnemyRoundManager::enemyTotalCount() {
    // Bodies may have finished loading since the last call, so the flags are brought up to date
    // before the total is read.
    CountKnownFlags();
    return _enemyTotalCount;
}

void EnemyRoundManager::CountKnownFlags() {
    for (const auto &handle : enemyList)
        if (CharacterEntity *enemy = handle.Get())
            CountAttackable(enemy);
}

void EnemyRoundManager::CountAttackable(CharacterEntity *enemy) {
    // Mended: an uncached body's flags are read once it has loaded, not before.
    if (!enemy->IsLoadFinish || std::find(_counted.begin(), _counted.end(), enemy->id()) != _counted.end())
        return;
    // The id is recorded before the flag is read and whatever it says, so each enemy is judged
    // once.
    _counted.push_back(enemy->id());
    if (!enemy->characterInfo.canBeAttack)
        --_enemyTotalCount;
}

void EnemyRoundManager::OnEnemyStartRemove(CharacterEntity *enemy, int currentRound) {
    // Must come before the removal and the ratio below, which divides by the total this may lower.
    CountKnownFlags();
    if (!Take(checkenemyList, enemy) || !Main::isFighting)
        return;
    // No offer is made once a later wave is out, in the last round or after an earlier offer. The
    // last test also keeps the division below from having a zero divisor.
    if (roundNumber + 1 < currentRound || roundNumber + 1 == totalRoundNumber || _isShopNextBtn ||
        _enemyTotalCount <= 0)
        return;
    // With a total of 5, three left give 0.6 and no offer, while two left give 0.4 and the button
    // shows. Exactly half is enough.
    if (static_cast<double>(checkenemyList.size()) / static_cast<double>(_enemyTotalCount) <= 0.5) {
        // Kept: one button offer per round.
        _isShopNextBtn = true;
        Send(GlobalUIVariables::ShowNextSpawnBtn);
    }
}

engine::Sequence EnemyRoundManager::ClearedCheckCor(uint64_t generation, int round) {
    co_await engine::WaitSeconds(2.0f);
    // The manager is looked up only after the wait, since the battle may have changed during those
    // two seconds.
    EnemyRoundManager *manager = FindRound(generation, round);
    if (!manager)
        co_return;
    std::erase_if(manager->enemyList, [](const auto &h) { return !h.Get(); });
    // Judged at the end of the wait, so an enemy still listed, or added meanwhile, holds back the
    // spawn.
    if (manager->enemyList.empty())
        if (EnemyTeamManager *team = Main::GetEnemyTeamManager())
            team->Spawn(round);
}

void EnemyRoundManager::RemoveEnemy(CharacterEntity *enemy, int currentRound) {
    // The lists are tidied before any early return, so removals outside a fight or from an older
    // wave still count. Handles whose enemy is gone are dropped too, or they would keep the wave
    // from ever being empty.
    Take(enemyList, enemy);
    std::erase_if(enemyList, [](const auto &h) { return !h.Get(); });
    if (!Main::isFighting || roundNumber + 1 < currentRound)
        return;
    MyGameManager *game = Main::GetGameManager();
    if (roundNumber + 1 != totalRoundNumber) {
        if (LevelManager::currentFightLevel == 1 && roundNumber == 0 && enemyList.empty() &&
            !StepPassed(NewTeachType::Teach_7) && game)
            game->StartBattleSequence(Teach7Cor(MyGameManager::battleGeneration));
        // Started on each removal, even with enemies left; the sequence itself decides after its
        // wait whether the wave is clear.
        if (game)
            game->StartBattleSequence(ClearedCheckCor(MyGameManager::battleGeneration, roundNumber));
        return;
    }
    // Kept: victory waits only for the last round's own enemies.
    if (!enemyList.empty())
        return;
    SelfTeamManager *team = Main::GetSelfTeamManager();
    if (team) {
        team->StopAI();
        team->tapUI = true;
    }
    // Mended: the win ends the battle; nothing of it runs on or can still break the crystal.
    Main::isFighting = false;
    if (game) {
        game->EndBattleSequences();
        game->ClearPause();
    }
    if (EnemyTeamManager *enemies = Main::GetEnemyTeamManager())
        enemies->EndBattleWon();
    const int level = LevelManager::currentFightLevel;
    CharacterEntity *crystal = team ? team->shuijingEntity.Get() : nullptr;
    // The stars come from the crystal's remaining hp against its maximum. With no crystal the
    // result is 0 and no star is recorded.
    int stars = crystal ? MyGameManager::StarsFor(crystal->fightData.hp, crystal->fightData.maxHP) : 0;
    if (stars > 0)
        LevelManager::SetLevelStar(level, stars);
    Send(GlobalUIVariables::OpenWinView);
    // Progress moves on only for the level right after the stored one: with 4 stored, winning
    // level 5 advances, while replaying level 3 does not.
    if (LevelManager::diffLevelDic[LevelManager::difficulty] + 1 == level && game)
        game->ToNextLevel();
    Send(GlobalUIVariables::RefreshGameView);
}

void EnemyRoundManager::ShowBossStory() {
    SelfTeamManager *team = Main::GetSelfTeamManager();
    MyGameManager *game = Main::GetGameManager();
    if (AudioManager *audio = Main::GetAudioManager()) {
        if (!SelfTeamManager::currentMusic.empty())
            audio->StopAudio(SelfTeamManager::currentMusic);
        engine::Camera *camera = engine::Camera::main();
        audio->PlayAudio(std::string(battleassets::kBossMusic), true, camera ? camera->transform() : nullptr, true);
    }
    if (team)
        team->tapUI = true;
    if (game)
        game->Pause(PauseReason::Story());
    struct Line {
        int type;
        bool enemy;
        int text;
    };
    std::vector<Line> lines;
    // Each line holds a type, the side it belongs to and a text number, in the order they are
    // handed to the story. A value outside 1 to 4 leaves the list empty, which leads to the
    // immediate finish below.
    switch (LevelManager::currentFightCapture) {
    case 1:
        lines = {{200, false, 5005}, {300, false, 5006}, {100, false, 5007}, {15, true, 5008}};
        break;
    case 2:
        lines = {{201, false, 5009}, {301, false, 5010}, {26, true, 5011}};
        break;
    case 3:
        lines = {{301, false, 5012}, {36, true, 5013}};
        break;
    case 4:
        lines = {{500, false, 5014}, {50, true, 5015}};
        break;
    default:
        break;
    }
    std::vector<StoryItem> items;
    if (StoryManager *story = Main::GetStoryManager())
        for (const Line &line : lines)
            items.push_back(story->CreateStoryItem(line.type, line.enemy, line.text));
    const uint64_t generation = MyGameManager::battleGeneration;
    const int round = roundNumber;
    // Captures the generation and round rather than this, so a view that calls back late finds no
    // manager and does nothing.
    std::function<void()> finish = [generation, round] {
        if (EnemyRoundManager *manager = FindRound(generation, round))
            manager->StoryFinish();
    };
    // Must be read before the send below, which moves the items away.
    const bool empty = items.empty();
    Send(GlobalUIVariables::OpenStoryView, NotificationArgs{std::move(items), finish});
    if (empty || !Answered(GlobalUIVariables::OpenStoryView)) {
        // Mended: a story nobody shows (or one without lines) no longer holds the battle for good.
        engine::Log::Info("No story shown for level " + std::to_string(LevelManager::currentFightLevel) +
                          "; the battle goes on");
        StoryFinish();
    }
}

void EnemyRoundManager::StoryFinish() {
    // Both the view's callback and the fallback in ShowBossStory can arrive here; the flag lets
    // the resume and the boss warning happen once per round manager.
    if (_storyFinished)
        return;
    _storyFinished = true;
    SetTapUI(false);
    if (MyGameManager *game = Main::GetGameManager())
        game->Resume(PauseReason::Story());
    Send(GlobalUIVariables::BossWarning);
}

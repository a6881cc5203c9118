/*
 * Drives the enemy rounds of a battle from the start to the win or the return to the main view.
 * The fixture writes a level into the static fields of EnemyTeamManager and replaces the spawner,
 * so that rounds consist of plain test fighters whose deaths the tests trigger themselves. Time is
 * advanced in seconds to check the waits between rounds, and a recorder counts the notifications
 * meant for the screens. Since level, round number, tallies and the fighting flag are static,
 * tests that start several battles return to the main view in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "battle/manager/EnemyRoundManager.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/manager/StoryItem.h"
#include "data/EnemyModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "progress/LevelManager.h"
#include "support/BattleFixture.h"
#include "support/TestFighter.h"
#include "ui/framework/Label3DManager.h"

namespace {

constexpr const char *kEnemyBody = "Character/Enemy/goblin_scout";

// Every notification name sent, in order.
class BusRecorder {
public:
    // Stores one entry in args for every name, an empty one if there is no data, so an index found
    // in names is valid in args too.
    BusRecorder() {
        _id = Main::GetNotificationManager()->AddSendWatcher([this](const NotificationData &n) {
            names.push_back(n.Name());
            if (n.Data())
                args.push_back(*n.Data());
            else
                args.emplace_back();
        });
    }
    ~BusRecorder() { Main::GetNotificationManager()->RemoveSendWatcher(_id); }
    int Count(std::string_view name) const { return static_cast<int>(std::count(names.begin(), names.end(), name)); }
    std::vector<std::string> names;
    std::vector<NotificationArgs> args;

private:
    int _id = 0;
};

// The birth position is a percentage between the upper and lower bound, so 50 puts the enemy
// halfway.
EnemyModel Model(int type, float birthTime = 0.0f) {
    EnemyModel m;
    m.enemyType = type;
    m.birthTime = birthTime;
    m.birthPositionY = 50;
    return m;
}

// The fixture level: two rounds of three enemies each, the third of each not attackable; a
// crystal of 100 hit points; enemies are test fighters of the enemy side.
class RoundsTest : public ::testing::Test {
protected:
    void SetUp() override {
        b.Cache(kEnemyBody);
        b.Cache("Character/shuijing/shuijing_feng");
        Level(2, 3);
        // The spawner ignores the enemy model and uses only position and round, so the enemy type
        // does not change which fighter appears.
        b.enemies().enemySpawner = [this](const EnemyModel &, const engine::Vector3 &position, int round) {
            return SpawnEnemy(position, round);
        };
        crystal = b.Spawn("Character/shuijing/shuijing_feng", {-6.5f, 0, 0});
        ASSERT_NE(crystal, nullptr);
        // With a maximum of 100 the hit points equal the percentage from which the stars are
        // worked out.
        crystal->fightData.hp = 100;
        crystal->fightData.maxHP = 100;
        b.team().shuijingEntity = crystal;
        LevelManager::difficulty = 0;
    }
    // The flag is static and would make the next test's start look like a second start.
    void TearDown() override { Main::isFighting = false; }

    // Fills in the level the way a start expects it: the model, its id as the current level and
    // the flag that a model is there. With 0 rounds or 0 enemies per round it builds the broken
    // levels used further down.
    void Level(int rounds, int perRound, int id = 30) {
        LevelModel level;
        level.levelID = id;
        LevelManager::currentFightLevel = id;
        for (int r = 0; r < rounds; ++r) {
            RoundModel round;
            for (int e = 0; e < perRound; ++e)
                round.enemyList.push_back(Model(1));
            level.roundList.push_back(round);
        }
        EnemyTeamManager::currentLevelModel = level;
        EnemyTeamManager::hasLevelModel = true;
    }

    CharacterEntity *SpawnEnemy(const engine::Vector3 &position, int round) {
        EntityModel model;
        model.id = b.entities().CreateID();
        model.path = uncached ? "Character/Enemy/wind_wolf" : kEnemyBody;
        model.position = position;
        // Counts the spawns of each round from 0. Tests that start another battle clear the map
        // first; otherwise the count would go on at 3 and no enemy would be the third again.
        const int index = spawnedInRound[round]++;
        auto *enemy =
            b.entities().OnSpawn<test::TestFighter>(std::move(model), [](test::TestFighter &f) { f.enemySide = true; });
        if (index == 2)
            unattackable.emplace_back(enemy);
        SettleFlags();
        return enemy;
    }
    // The third enemy of each round cannot be attacked: its body says so once it has loaded.
    void SettleFlags() {
        // The flag is set only after the body has loaded, so this runs on each spawn and again
        // from tests that wait for a load. Enemies that are gone give an empty handle and are
        // skipped.
        for (const auto &h : unattackable)
            if (CharacterEntity *c = h.Get(); c && c->IsLoadFinish)
                c->characterInfo.canBeAttack = false;
    }

    EnemyRoundManager *Round(int r) { return b.enemies().RoundManager(r); }
    CharacterEntity *Enemy(int round, int i) {
        EnemyRoundManager *m = Round(round);
        // Gives null for a round that does not exist or an index past its list, so callers have to
        // check before they use the enemy.
        return m && i < static_cast<int>(m->enemyList.size()) ? m->enemyList[static_cast<size_t>(i)].Get() : nullptr;
    }
    // What the enemy kind does as it dies and is cleared.
    void Kill(int round, int i) {
        CharacterEntity *e = Enemy(round, i);
        ASSERT_NE(e, nullptr);
        // The two steps are separate: the first reports that the enemy is dying, the second takes
        // it off the round. Tests of the button use the first step alone.
        b.enemies().RouteStartRemove(e, round);
        b.enemies().RouteRemove(e, round);
    }
    void KillRound(int round) {
        // The round is looked up again on each pass because the last kill may end the battle and
        // remove it. Index 0 is enough, as each removal moves the rest up.
        while (Round(round) && !Round(round)->enemyList.empty())
            Kill(round, 0);
    }

    test::BattleFixture b;
    test::TestFighter *crystal = nullptr;
    std::vector<engine::Handle<CharacterEntity>> unattackable;
    std::map<int, int> spawnedInRound;
    bool uncached = false;
};

// The threshold is half of the attackable count, here 2 / 2 = 1, while the enemies left include
// the one that cannot be attacked. Of three, the first death leaves 2 and the second leaves 1,
// which triggers the button. The enemies are addressed as 0, 1 and 2 because the first step of a
// death does not yet shorten the list.
TEST_F(RoundsTest, TheButtonIsOfferedOnceAtHalfAndNeverInTheLastRound) {
    BusRecorder bus;
    ASSERT_TRUE(b.enemies().StartGame());
    ASSERT_NE(Round(0), nullptr);
    EXPECT_EQ(Round(0)->enemyTotalCount(), 2) << "one of three cannot be attacked";
    EXPECT_EQ(bus.Count(GlobalUIVariables::SetBoValue), 1);
    b.enemies().RouteStartRemove(Enemy(0, 0), 0);
    EXPECT_EQ(bus.Count(GlobalUIVariables::ShowNextSpawnBtn), 0) << "2 of 2 left";
    b.enemies().RouteStartRemove(Enemy(0, 1), 0);
    EXPECT_EQ(bus.Count(GlobalUIVariables::ShowNextSpawnBtn), 1) << "1 of 2 left is half";
    b.enemies().RouteStartRemove(Enemy(0, 2), 0);
    EXPECT_EQ(bus.Count(GlobalUIVariables::ShowNextSpawnBtn), 1) << "once per round";
    // Starting the second round also makes it the last one, since the level has two.
    b.enemies().SpawnNextRound();
    ASSERT_NE(Round(1), nullptr);
    for (int i = 0; i < 3; ++i)
        b.enemies().RouteStartRemove(Enemy(1, i), 1);
    EXPECT_EQ(bus.Count(GlobalUIVariables::ShowNextSpawnBtn), 1) << "never in the last round";
}

// An uncached body has not loaded when the round is first counted, so its third enemy still passes
// as attackable and the total is 3. Three frames later the flag is set and the total drops to 2.
// Asking twice makes sure that the correction is not subtracted again.
TEST_F(RoundsTest, UncachedBodiesAreCountedOnceTheirFlagsAreKnown) {
    struct Case {
        const char *name;
        bool uncached;
    };
    for (const Case &c : {Case{"cached", false}, Case{"uncached", true}}) {
        SCOPED_TRACE(c.name);
        uncached = c.uncached;
        // Each case starts a battle of its own, so the spawn counter and the fighting flag are
        // reset before it.
        spawnedInRound.clear();
        Main::isFighting = false;
        ASSERT_TRUE(b.enemies().StartGame());
        ASSERT_NE(Round(0), nullptr);
        EXPECT_EQ(Round(0)->enemyTotalCount(), c.uncached ? 3 : 2) << "flags are counted once known";
        b.Frame(3);
        SettleFlags();
        EXPECT_EQ(Round(0)->enemyTotalCount(), 2);
        EXPECT_EQ(Round(0)->enemyTotalCount(), 2) << "each enemy is counted once";
        Main::GetGameManager()->BackToMainView();
    }
}

TEST_F(RoundsTest, RoundPacingTable) {
    struct Case {
        const char *name;
        // Seconds paused while the next round waits; -1: press the button while it waits.
        float pause;
        float startsAfter;
    };
    const Case cases[] = {
        {"2 s check then 4 s", 0.0f, 6.0f},
        {"paused time is not counted", 3.0f, 9.0f},
        {"the button cancels the pending start", -1.0f, 0.0f},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Main::GetGameManager()->BackToMainView();
        spawnedInRound.clear();
        ASSERT_TRUE(b.enemies().StartGame());
        KillRound(0);
        if (c.pause > 0) {
            // 2.5 s lies after the 2 s check and within the 4 s wait, so the pause hits a start
            // that is already pending.
            b.Seconds(2.5f);
            Main::GetGameManager()->Pause(PauseReason::PauseScreen());
            b.Seconds(c.pause);
            Main::GetGameManager()->Resume(PauseReason::PauseScreen());
            // Stops 0.2 s before the expected start. With a pause of 3 s this is 9 - 2.5 - 3 - 0.2
            // = 3.3 s, which makes 5.8 unpaused seconds in all.
            b.Seconds(c.startsAfter - 2.5f - c.pause - 0.2f);
        } else if (c.pause < 0) {
            b.Seconds(2.5f);
            b.enemies().SpawnNextRound();
            EXPECT_EQ(EnemyTeamManager::currentRound, 2);
            // Together with the 2.5 s before, this passes the 6 s mark at which the cancelled
            // start would have come.
            b.Seconds(5.0f);
            EXPECT_EQ(EnemyTeamManager::currentRound, 2) << "started once";
            continue;
        } else {
            b.Seconds(c.startsAfter - 0.2f);
        }
        EXPECT_EQ(EnemyTeamManager::currentRound, 1) << "not yet";
        // Crosses the expected moment by 0.2 s, so the start is pinned to a window of 0.4 s.
        b.Seconds(0.4f);
        EXPECT_EQ(EnemyTeamManager::currentRound, 2);
    }
}

TEST_F(RoundsTest, StaleSpawnAndASecondStartDoNothing) {
    ASSERT_TRUE(b.enemies().StartGame());
    // The second start returns true as well, since a battle is running, so the round number is
    // what shows that nothing was started. That number counts from 1, whereas Round() and Spawn()
    // take an index from 0.
    ASSERT_TRUE(b.enemies().StartGame());
    EXPECT_EQ(EnemyTeamManager::currentRound, 1) << "the second start is refused";
    b.enemies().SpawnNextRound();
    EXPECT_EQ(EnemyTeamManager::currentRound, 2);
    // Clearing the first round after the second has begun must not lead to another start, and
    // neither must a spawn of the old index. The 7 s exceed the 6 s a regular start takes.
    KillRound(0);
    b.enemies().Spawn(0);
    b.Seconds(7);
    EXPECT_EQ(EnemyTeamManager::currentRound, 2);
    Main::GetGameManager()->Pause(PauseReason::PauseScreen());
    b.enemies().SpawnNextRound();
    EXPECT_EQ(EnemyTeamManager::currentRound, 2) << "refused while paused";
}

// Only the last round has to be cleared for the win; the enemies of the first are still alive at
// that point. The reached level is 29 and the level played is 30, so the win also moves the
// progress on by one.
TEST_F(RoundsTest, TheWinEndsTheBattleWithLeftoversOfEarlierRounds) {
    BusRecorder bus;
    LevelManager::diffLevelDic[0] = 29;
    crystal->fightData.hp = 86;
    ASSERT_TRUE(b.enemies().StartGame());
    b.enemies().SpawnNextRound();
    // A handle is used because the enemy is destroyed during the test, and the handle then gives
    // null.
    engine::Handle<CharacterEntity> leftover = Enemy(0, 0);
    ASSERT_TRUE(leftover.Get());
    KillRound(1);
    EXPECT_FALSE(Main::isFighting);
    EXPECT_TRUE(b.team().tapUI);
    EXPECT_EQ(bus.Count(GlobalUIVariables::OpenWinView), 1);
    EXPECT_EQ(LevelManager::GetLevelStar(30), 3);
    EXPECT_EQ(LevelManager::diffLevelDic[0], 30) << "the level right after the reached one advances it";
    // The win is reported at once, but the leftovers need frames to be removed.
    b.Frame(2);
    EXPECT_EQ(leftover.Get(), nullptr) << "the leftover is cleared";
    EXPECT_EQ(Main::GetGameManager()->runningBattleSequences(), 0u);
}

// The rows sit on both sides of each step: more than 85 percent gives three stars, more than 50
// gives two, anything above 0 gives one. A maximum of 0 is answered with 0 stars instead of a
// division.
TEST(BattleStateTest, StarsAndProgress) {
    struct Case {
        int64_t hp;
        int stars;
    };
    for (const Case &c : {Case{86, 3}, Case{85, 2}, Case{51, 2}, Case{50, 1}, Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.hp);
        EXPECT_EQ(MyGameManager::StarsFor(c.hp, 100), c.stars);
    }
    EXPECT_EQ(MyGameManager::StarsFor(5, 0), 0) << "no maximum, no stars";
}

TEST_F(RoundsTest, ToNextLevelOnlyRightAfterTheReachedLevel) {
    struct Case {
        const char *name;
        int reached;
        int expected;
    };
    // The level played is 30 in each row. Only from 29 does a win lead to 30; 35 is not lowered by
    // a replay, and 10 does not jump ahead because 11 would be next.
    for (const Case &c : {Case{"reached + 1", 29, 30}, Case{"a replay", 35, 35}, Case{"far ahead", 10, 10}}) {
        SCOPED_TRACE(c.name);
        Main::GetGameManager()->BackToMainView();
        LevelManager::diffLevelDic[0] = c.reached;
        // One round with one enemy, so a single kill wins the battle.
        Level(1, 1);
        spawnedInRound.clear();
        ASSERT_TRUE(b.enemies().StartGame());
        KillRound(0);
        EXPECT_EQ(LevelManager::diffLevelDic[0], c.expected);
    }
}

// The height runs from the first bound to the second: 50 percent gives 1.5 + 0.5 * (-4 - 1.5) =
// -1.25. Values outside 0 to 100 are held at the nearer bound, so 150 gives -4 and -20 gives 1.5.
// The delta is subtracted from x, 10 - 0.5 = 9.5.
TEST(BattleStateTest, SpawnPlacesFollowThePercentBetweenTheBounds) {
    struct Case {
        float percent;
        float y;
    };
    for (const Case &c : {Case{0, 1.5f}, Case{50, -1.25f}, Case{150, -4.0f}, Case{-20, 1.5f}}) {
        SCOPED_TRACE(c.percent);
        EnemyModel m;
        m.birthPositionY = c.percent;
        m.birthPositionDeltaX = 0.5f;
        engine::Vector3 p = EnemyRoundManager::SpawnPosition(m, 10.0f, 1.5f, -4.0f);
        EXPECT_FLOAT_EQ(p.x, 9.5f);
        EXPECT_FLOAT_EQ(p.y, c.y);
        EXPECT_EQ(p.z, 0.0f);
    }
}

TEST_F(RoundsTest, LeavingAndReplayingSoonAfterAKillStartsNothingStale) {
    ASSERT_TRUE(b.enemies().StartGame());
    KillRound(0);
    // Leaves 1 s after the kill, before the check at 2 s, so the old battle still has something
    // scheduled.
    b.Seconds(1.0f);
    Main::GetGameManager()->BackToMainView();
    EXPECT_EQ(b.entities().count(), 0u) << "the registry is empty";
    EXPECT_FALSE(Main::isFighting);
    spawnedInRound.clear();
    ASSERT_TRUE(b.enemies().StartGame());
    // This is 2.5 s after the kill, past the time of the old check. The 6 s that follow also cover
    // the start that check would have led to.
    b.Seconds(1.5f);
    EXPECT_EQ(EnemyTeamManager::currentRound, 1) << "the old battle's check is gone";
    b.Seconds(6.0f);
    EXPECT_EQ(EnemyTeamManager::currentRound, 1);
    Main::GetGameManager()->BackToMainView();
    // Both calls reach the manager with no battle running and have to be ignored, which the
    // unchanged round number shows after the wait.
    b.enemies().Spawn(0);
    b.enemies().ShowNextRoundEnemy();
    b.Seconds(5.0f);
    EXPECT_EQ(EnemyTeamManager::currentRound, 1) << "nothing starts outside a battle";
}

TEST_F(RoundsTest, LeavingClearsTalliesBarsAndTheBattleState) {
    ASSERT_TRUE(b.enemies().StartGame());
    // Values other than 0 are set by hand, so that the reset at the next start can be told from
    // tallies that were never touched.
    MyGameManager::dropJinbi = 40;
    MyGameManager::dropZuanshi = 2;
    ASSERT_NE(Enemy(0, 0), nullptr);
    Enemy(0, 0)->ShowProgress();
    EXPECT_GT(Label3DManager::progressCount(), 0u);
    // The battle is left while the story holds a pause, and leaving has to release it although the
    // story never resumes.
    Main::GetGameManager()->Pause(PauseReason::Story());
    // Created just before leaving, so the single OpenGameView it counts comes from the return to
    // the main view.
    BusRecorder bus;
    Main::GetGameManager()->BackToMainView();
    EXPECT_EQ(Label3DManager::progressCount(), 0u);
    EXPECT_FALSE(Main::GetGameManager()->isPause());
    EXPECT_EQ(bus.Count(GlobalUIVariables::OpenGameView), 1);
    EXPECT_EQ(b.entities().count(), 0u);
    ASSERT_TRUE(b.enemies().StartGame());
    EXPECT_EQ(MyGameManager::dropJinbi, 0) << "the next battle starts at 0";
    EXPECT_EQ(MyGameManager::dropZuanshi, 0);
}

TEST_F(RoundsTest, MissingLevelDataIsRefusedOrSkippedWithALine) {
    struct Case {
        const char *name;
        int rounds;
        int perRound;
        bool known;
        const char *line;
    };
    const Case cases[] = {
        {"no rounds", 0, 0, true, "has no rounds"},
        {"an empty round", 2, 0, true, "round 1 has no enemy"},
        {"no level", 1, 1, false, "no level 30"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Main::GetGameManager()->BackToMainView();
        Level(c.rounds, c.perRound);
        // The last row keeps a complete level but clears this flag, so the start is refused for
        // the missing level and not for its rounds.
        EnemyTeamManager::hasLevelModel = c.known;
        // A new capture for each row, so a line logged by the row before cannot satisfy the check.
        engine::LogCapture log;
        EXPECT_FALSE(b.enemies().StartGame());
        EXPECT_FALSE(Main::isFighting);
        EXPECT_TRUE(log.Contains(c.line)) << log.Dump();
    }
    // An unknown enemy type is left out of the round and of its count.
    Main::GetGameManager()->BackToMainView();
    Level(2, 3);
    // The spawner would accept this type, so the model has to be dropped before it is called. Two
    // enemies remain, neither is the third, and so both count as attackable.
    EnemyTeamManager::currentLevelModel.roundList[0].enemyList[0].enemyType = 9999;
    engine::LogCapture log;
    ASSERT_TRUE(b.enemies().StartGame());
    EXPECT_TRUE(log.Contains("Unknown enemy type 9999 in level 30 round 1")) << log.Dump();
    EXPECT_EQ(Round(0)->enemyList.size(), 2u);
    EXPECT_EQ(Round(0)->enemyTotalCount(), 2) << "the skipped model is counted out";
}

TEST_F(RoundsTest, TheBossStoryPausesUntilItsDialogueEndsThenWarns) {
    Level(1, 3, 24);
    LevelManager::currentFightCapture = 2;
    BusRecorder bus;
    ASSERT_TRUE(b.enemies().StartGame());
    const auto story = std::find(bus.names.begin(), bus.names.end(), GlobalUIVariables::OpenStoryView);
    ASSERT_NE(story, bus.names.end());
    // The arguments are copied because further notifications are recorded below and may move the
    // entries of bus.args. The first argument holds the lines, the second the handler to call at
    // the end.
    const NotificationArgs args = bus.args[static_cast<size_t>(story - bus.names.begin())];
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(std::any_cast<std::vector<StoryItem>>(args[0]).size(), 3u) << "chapter 2 has three lines";
    MyGameManager &game = *Main::GetGameManager();
    EXPECT_TRUE(game.IsPausedBy(PauseReason::Story()));
    EXPECT_TRUE(b.team().tapUI);
    // A second owner pauses and resumes during the story, which may release its own pause only.
    game.Pause(PauseReason::PauseScreen());
    game.Resume(PauseReason::PauseScreen());
    EXPECT_TRUE(game.isPause()) << "the pause screen's resume leaves the story's pause";
    b.Seconds(2.0f);
    EXPECT_EQ(bus.Count(GlobalUIVariables::BossWarning), 0) << "the dialogue still plays";
    // The story screen calls the handler when its last line is done (once; a second call is
    // ignored).
    auto finish = std::any_cast<std::function<void()>>(args[1]);
    finish();
    finish();
    EXPECT_EQ(bus.Count(GlobalUIVariables::BossWarning), 1);
    EXPECT_FALSE(game.isPause());
    EXPECT_FALSE(b.team().tapUI);
}

// The two stretches around the pause add up to 1 + 5.8 = 6.8 s without the tutorial, and 0.4 s
// more pass the 7 s mark. In the second row the 2 s of pause would bring it too early if they were
// counted.
TEST_F(RoundsTest, TheFirstTutorialWaitsSevenUnpausedSeconds) {
    struct Case {
        const char *name;
        float pause;
    };
    for (const Case &c : {Case{"unpaused", 0.0f}, Case{"paused for 2 s", 2.0f}}) {
        SCOPED_TRACE(c.name);
        Main::GetGameManager()->BackToMainView();
        Level(2, 3, 1);
        BusRecorder bus;
        ASSERT_TRUE(b.enemies().StartGame());
        b.Seconds(1.0f);
        if (c.pause > 0) {
            Main::GetGameManager()->Pause(PauseReason::PauseScreen());
            b.Seconds(c.pause);
            Main::GetGameManager()->Resume(PauseReason::PauseScreen());
        }
        b.Seconds(5.8f);
        EXPECT_EQ(bus.Count(GlobalUIVariables::ZhujueNewTeach), 0) << "not before 7 unpaused seconds";
        b.Seconds(0.4f);
        EXPECT_EQ(bus.Count(GlobalUIVariables::ZhujueNewTeach), 1);
        // No screen shows it yet: the battle goes on rather than staying paused.
        EXPECT_FALSE(Main::GetGameManager()->isPause());
        EXPECT_FALSE(b.team().tapUI);
    }
}

// Pauses are kept per reason, and the fighters stay stopped as long as one reason is left. The
// story pauses first and resumes last, so the pause screen's resume in between must not set the
// fighter free.
TEST(BattleStateTest, PauseReasonsHoldUntilEachOwnerLetsGo) {
    test::BattleFixture b;
    b.Cache(kEnemyBody);
    test::TestFighter *f = b.Spawn(kEnemyBody, {0, 0, 0});
    ASSERT_NE(f, nullptr);
    MyGameManager &game = *Main::GetGameManager();
    game.Pause(PauseReason::Story());
    EXPECT_TRUE(f->IsFrozenBy(FreezeReason::Pause()));
    game.Pause(PauseReason::PauseScreen());
    game.Resume(PauseReason::PauseScreen());
    EXPECT_TRUE(game.isPause()) << "the story's pause survives the pause screen's resume";
    EXPECT_TRUE(f->isStop());
    game.Resume(PauseReason::Story());
    EXPECT_FALSE(game.isPause());
    EXPECT_FALSE(f->isStop());
    game.Resume(PauseReason::Story());
    EXPECT_FALSE(game.isPause()) << "a second resume changes nothing";
}

} // namespace

/*
 * Runs the set-up of a battle through the real launcher and managers, then checks what stands on
 * the field. The fixture advances the game by frames or seconds, which matters because loads,
 * music, hero swaps and countdowns finish some time after the call that starts them. Sent records
 * the notifications, so a test can read the arguments a screen would receive. Several tests go
 * back to the main view and set up a second battle, since the managers and their static fields
 * live on between battles.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/BattleLauncher.h"
#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/PlayerEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/manager/SlotPlayerEntity.h"
#include "core/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "progress/LevelManager.h"
#include "support/BattleFixture.h"

namespace {

// Every notification with its arguments.
class Sent {
public:
    // The watcher holds a pointer to this object, so it has to be removed before the object goes
    // away. A notification without data is stored with empty arguments, which keeps names and args
    // at the same length and index.
    Sent() {
        _id = Main::GetNotificationManager()->AddSendWatcher([this](const NotificationData &n) {
            names.push_back(n.Name());
            args.push_back(n.Data() ? *n.Data() : NotificationArgs{});
        });
    }
    ~Sent() { Main::GetNotificationManager()->RemoveSendWatcher(_id); }
    const NotificationArgs *Last(std::string_view name) const {
        // Searches backwards for the newest match. The test and decrement in one step lets the
        // unsigned index stop at 0, and an empty list is never entered. The returned pointer goes
        // into args, so a later notification may invalidate it.
        for (size_t i = names.size(); i-- > 0;)
            if (names[i] == name)
                return &args[i];
        return nullptr;
    }
    std::vector<std::string> names;
    std::vector<NotificationArgs> args;

private:
    int _id = 0;
};

class BattleSetUpTest : public ::testing::Test {
protected:
    // The set-up of level 13 (chapter 2, scene 2) up to its loads.
    void SetUpScene2() {
        // A failed assertion leaves only this helper and not the calling test, which is why the
        // tests check Slot() or Hero() again before using them.
        ASSERT_TRUE(BattleLauncher::SetUpBattle(13, 0));
        // Waits at most 10 frames, so a load that never finishes fails the assertion below instead
        // of hanging the run.
        for (int i = 0; i < 10 && !BattleLauncher::LoadsDone(); ++i)
            b.Frame(1);
        ASSERT_TRUE(BattleLauncher::LoadsDone());
        // The hero the slot makes loads on a frame of its own.
        b.Frame(3);
    }
    SlotPlayerEntity *Slot() { return b.team().slotPlayerEntity.Get(); }
    CharacterEntity *Hero() { return b.entities().playerEntity.Get(); }

    test::BattleFixture b;
};

TEST_F(BattleSetUpTest, SceneTwoPlacesItsCrystalAndPlaysItsMusicAFrameAfterTheLoad) {
    ASSERT_TRUE(BattleLauncher::SetUpBattle(13, 0));
    EXPECT_EQ(LevelManager::scene, 2);
    ASSERT_NE(b.team().shuijingEntity.Get(), nullptr);
    // The counter of expected loads is already complete when SetUpBattle returns; the number
    // loaded catches up with it over the next frames.
    EXPECT_EQ(MyGameManager::loadingObjectNumberStartFightScene, 3) << "every load is waited for";
    EXPECT_NE(SelfTeamManager::currentMusic, "audio/bg/huo_scene_bg") << "not in the loading frame";
    b.Frame(2);
    EXPECT_EQ(SelfTeamManager::currentMusic, "audio/bg/huo_scene_bg");
    // The crystal is looked up again after the frames, because its position is checked only once
    // the load has had time to finish.
    CharacterEntity *crystal = b.team().shuijingEntity.Get();
    ASSERT_NE(crystal, nullptr);
    EXPECT_EQ(crystal->GetPosition(), engine::Vector3(-6.7f, 0, 0));
    b.Frame(2);
    EXPECT_EQ(MyGameManager::currentLoadedNumberStartFightScene, MyGameManager::loadingObjectNumberStartFightScene)
        << "the share ends at exactly 1";
    ASSERT_NE(Slot(), nullptr) << "the scene's hero slot registered";
    ASSERT_NE(Hero(), nullptr) << "and made the hero of its first career";
    EXPECT_EQ(Hero()->type, 100);
    EXPECT_EQ(b.team().slotList.size(), 4u);
}

// Scene 5 is set directly, without the launcher, to reach the refusal: the call returns false,
// logs the scene and leaves no crystal behind.
TEST_F(BattleSetUpTest, ASceneWithoutACrystalPlaceIsRefused) {
    LevelManager::scene = 5;
    engine::LogCapture log;
    EXPECT_FALSE(b.team().CreateZhujueAndShuijingAndScene());
    EXPECT_TRUE(log.Contains("scene 5 has no crystal place"));
    EXPECT_EQ(b.team().shuijingEntity.Get(), nullptr);
}

TEST_F(BattleSetUpTest, TheHeroSwitchPopupCarriesTheCareers) {
    SetUpScene2();
    ASSERT_NE(Slot(), nullptr);
    struct Case {
        const char *name;
        std::vector<int> careers;
        int second, third;
    };
    // With two careers the popup gets 100, 101 and 0 for the empty third place. With four, more
    // than the three places hold, all of them are 0.
    for (const Case &c : {Case{"two careers", {100, 101}, 101, 0}, Case{"four careers", {100, 101, 102, 100}, 0, 0}}) {
        SCOPED_TRACE(c.name);
        Slot()->playerTypeList = c.careers;
        Sent sent;
        Slot()->ShowSwitchPanel();
        const NotificationArgs *args = sent.Last(GlobalUIVariables::OpenSwitchZhujueViewAction);
        ASSERT_NE(args, nullptr);
        ASSERT_EQ(args->size(), 5u);
        EXPECT_EQ(std::any_cast<int>((*args)[1]), c.careers.size() > 3 ? 0 : 100);
        EXPECT_EQ(std::any_cast<int>((*args)[2]), c.second);
        EXPECT_EQ(std::any_cast<int>((*args)[3]), c.third);
        EXPECT_EQ(std::any_cast<int>((*args)[4]), 0);
    }
    Hero()->fightData.hp = 0;
    // A fresh recorder is needed here, as it must not contain the popups opened in the loop above.
    Sent sent;
    Slot()->ShowSwitchPanel();
    EXPECT_EQ(sent.Last(GlobalUIVariables::OpenSwitchZhujueViewAction), nullptr) << "a dead hero opens nothing";
}

TEST_F(BattleSetUpTest, ASwapBringsBackTheSameHeroAfterTheEffectAndLaterWhileFrozen) {
    SetUpScene2();
    ASSERT_NE(Slot(), nullptr);
    // Handles are kept instead of raw pointers so that the test can ask later whether the hero
    // still exists and whether the same object came back.
    engine::Handle<CharacterEntity> first = Hero();
    ASSERT_TRUE(first.Get());
    EXPECT_FALSE(Slot()->HoldsHero(101));
    EXPECT_EQ(Slot()->TurnTo(101), SlotTurn::NewGuard);
    EXPECT_TRUE(first.Get()->CanBeAttack()) << "a creation leaves the outgoing hero attackable";
    b.Seconds(1.1f);
    engine::Handle<CharacterEntity> second = Hero();
    ASSERT_TRUE(second.Get());
    EXPECT_NE(second.Get(), first.Get());
    EXPECT_EQ(second.Get()->type, 101);

    EXPECT_TRUE(Slot()->HoldsHero(100));
    EXPECT_EQ(Slot()->TurnTo(100), SlotTurn::SwitchedBack);
    EXPECT_FALSE(second.Get()->characterInfo.canBeAttack) << "unattackable during the swap's effect";
    // The pause falls into the middle of the swap. The 0.5 s before it and the 1 s during it
    // exceed the 1.1 s the first swap was given, yet the hero must not change while frozen.
    b.Seconds(0.5f);
    Main::GetGameManager()->Pause(PauseReason::PauseScreen());
    b.Seconds(1.0f);
    EXPECT_EQ(Hero(), second.Get()) << "the frozen hero stays";
    Main::GetGameManager()->Resume(PauseReason::PauseScreen());
    b.Frame(2);
    EXPECT_EQ(Hero(), first.Get()) << "the same object comes back";
    EXPECT_TRUE(second.Get()->characterInfo.canBeAttack);
    EXPECT_EQ(Slot()->TurnTo(999), SlotTurn::NotOffered);
    // Waits longer than the 1.1 s in which the first swap completed, so a swap wrongly started for
    // 999 would show.
    b.Seconds(1.5f);
    EXPECT_EQ(Hero(), first.Get()) << "a career the slot does not offer is ignored";
}

// The second pass runs on the same fixture and the same static state, so anything the first battle
// leaves behind could disturb it. Each pass first makes sure that the field was really populated,
// since empty lists would otherwise prove nothing.
TEST_F(BattleSetUpTest, TwoBattlesInARowLeaveNothingBehind) {
    for (int battle = 0; battle < 2; ++battle) {
        SCOPED_TRACE(battle);
        SetUpScene2();
        ASSERT_TRUE(b.enemies().StartGame());
        b.Seconds(2.0f);
        EXPECT_GT(b.entities().count(), 6u);
        Main::GetGameManager()->BackToMainView();
        b.Frame(1);
        EXPECT_EQ(b.entities().count(), 0u);
        EXPECT_EQ(b.entities().playerEntity.Get(), nullptr);
        EXPECT_TRUE(b.team().teamList.empty());
        EXPECT_TRUE(b.team().slotList.empty());
        EXPECT_TRUE(b.enemies().enemyList.empty());
        EXPECT_EQ(Main::GetGameManager()->runningBattleSequences(), 0u);
    }
}

} // namespace

namespace {

TEST_F(BattleSetUpTest, ARevivalCountdownEndsWithTheBattleItStartedIn) {
    SetUpScene2();
    ASSERT_TRUE(b.enemies().StartGame());
    ASSERT_NE(Hero(), nullptr);
    Sent sent;
    Hero()->Dead();
    // Death is not announced at once, so the loop steps second by second and stops as soon as the
    // notification arrives.
    for (int s = 0; s < 10 && !sent.Last(GlobalUIVariables::ZhujueDead); ++s)
        b.Seconds(1.0f);
    ASSERT_NE(sent.Last(GlobalUIVariables::ZhujueDead), nullptr) << "the free revival countdown started";
    Main::GetGameManager()->BackToMainView();
    SetUpScene2();
    ASSERT_TRUE(b.enemies().StartGame());
    engine::Handle<CharacterEntity> next = Hero();
    ASSERT_TRUE(next.Get());
    // The life generation is noted before the wait, because a revival would change it even if the
    // hero looks the same afterwards.
    const uint32_t lives = next.Get()->lifeGeneration();
    // Only a countdown that ends within these 16 seconds can be caught, so a longer countdown
    // needs a longer wait here.
    b.Seconds(16.0f);
    ASSERT_TRUE(next.Get());
    EXPECT_EQ(next.Get()->lifeGeneration(), lives) << "the old countdown revived nobody";
}

} // namespace

/*
 * Checks what state buffs do to their carrier while they run and after they end, whether by time
 * or by the carrier's death. Records go into the battle first, AddBuff starts one by id, and time
 * then passes either in whole battle frames or through BuffBattle::Tick on one character. Tests
 * that need the animator, effects, skills or dying use battle frames. Those that install a skill
 * clear the static skill data cache before and after, so that no skill carries over into another
 * test.
 */
#include <gtest/gtest.h>

#include "battle/animation/StateController.h"
#include "battle/buff/BuffController.h"
#include "battle/entity/EffectEntity.h"
#include "battle/skill/SkillController.h"
#include "battle/skill/SkillObject.h"
#include "battle/skill/Spotlight.h"
#include "data/BaseSkillEventModel.h"
#include "data/SkillDataReadHelper.h"
#include "data/SocketID.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "support/BuffFixture.h"
#include "support/SkillFixture.h"

namespace {

using test::BuffBattle;
using test::TestFighter;

// The record's effect and the Cache call have to use this same path, since the test expects the
// effect to appear from the cached entry.
constexpr const char *kStunEffect = "Go/state_effect/crit/crit";

// The effect entity shown under one of the character's sockets, or null.
EffectEntity *EffectUnder(const CharacterEntity &c, int socket) {
    // A missing socket gives null just as an empty one does. The non-null check made while the
    // stun runs is therefore what gives the later null check its meaning.
    engine::GameObject *s = c.GetSocket(socket);
    return s ? s->GetComponentInChildren<EffectEntity>() : nullptr;
}

// A control used to be undone at once: the idle state rewrote the state every frame.
TEST(StateBuffTest, AStunHoldsTheCarrierInControlStateForItsWholeDurationAndLeavesItIdle) {
    auto stun = test::StateRecord(901, StateBuffType::Control, 2);
    stun->effect = kStunEffect;
    stun->effectSocketID = SocketID::HeadSocket;
    BuffBattle battle({stun});
    battle.b().Cache(kStunEffect);
    TestFighter *enemy = battle.Enemy({1, 0, 0});
    ASSERT_NE(enemy, nullptr);
    battle.b().Frame();
    enemy->AddBuff(901, nullptr, false);
    ASSERT_EQ(enemy->state, StateType::ControlState);
    EXPECT_NE(EffectUnder(*enemy, SocketID::HeadSocket), nullptr) << "the effect rides on the head socket";
    bool held = true;
    // At 60 frames a second, 115 frames are about 1.92 s, just inside the stun's 2 s. The 0.2 s
    // that follow carry it to about 2.12 s, past the end.
    for (int frame = 0; frame < 115; ++frame) {
        battle.b().Frame();
        // The interruptions come about half a second in, so many frames remain in which a lost
        // control state would show.
        if (frame == 30) {
            // A hit reaction plays its clip and leaves the control alone.
            enemy->PlayBeatenAnimationAndEffect(1, nullptr, nullptr);
            enemy->PlayIdleAnimation(true);
            enemy->PlaySkill(1, false);
        }
        // The result is gathered over the whole loop and tested once after it, so a state that is
        // lost and regained still fails.
        held = held && enemy->state == StateType::ControlState;
    }
    EXPECT_TRUE(held);
    ASSERT_NE(enemy->animator.Get(), nullptr);
    EXPECT_EQ(enemy->animator->speed(), 0.0f) << "the animation stays frozen";
    battle.b().Seconds(0.2f);
    EXPECT_EQ(enemy->state, StateType::IdleState);
    EXPECT_EQ(enemy->animator->speed(), 1.0f);
    EXPECT_EQ(BuffBattle::Running(*enemy), 0);
    // The effect is looked for one frame after the buff count, which leaves a frame for its
    // removal to take effect.
    battle.b().Frame();
    EXPECT_EQ(EffectUnder(*enemy, SocketID::HeadSocket), nullptr) << "the effect went with the buff";
}

TEST(StateBuffTest, AControlEndingInADeathLeavesTheDeathAlone) {
    BuffBattle battle({test::StateRecord(902, StateBuffType::Control, 5)});
    // One hit point against an attack of 30 makes the single hit below deadly.
    TestFighter *enemy = battle.Enemy({1, 0, 0}, [](TestFighter &t) { t.hitPoints = 1; });
    TestFighter *hero = battle.Own({-1, 0, 0});
    ASSERT_TRUE(enemy && hero);
    enemy->AddBuff(902, nullptr, false);
    // No time passes between the stun and the hit, so the stun still has its full 5 s. Only the
    // death can have ended it and set the animator's speed back to 1.
    enemy->BeatenBackClient(hero->fightData, hero, nullptr, nullptr, 1.0f);
    EXPECT_EQ(enemy->state, StateType::DeadState);
    EXPECT_EQ(BuffBattle::Running(*enemy), 0);
    ASSERT_NE(enemy->animator.Get(), nullptr);
    EXPECT_EQ(enemy->animator->speed(), 1.0f) << "the death clip can play";
}

TEST(StateBuffTest, ACharacterDyingUnderAStunStillCastsItsDeathSkill) {
    constexpr int kDeathSkill = 903;
    // The cache is static and outlives a battle, so it is emptied before the skill goes in and
    // again at the end.
    SkillDataReadHelper::ClearCache();
    ASSERT_NE(test::skillfiles::Install(test::skillfiles::Skill(kDeathSkill, 5)), nullptr);
    BuffBattle battle({test::StateRecord(904, StateBuffType::Control, 5)});
    TestFighter *enemy = battle.Enemy({1, 0, 0}, [](TestFighter &t) {
        t.hitPoints = 1;
        // The skill is listed while the fighter is being set up, so that its controller can find
        // it by id later.
        t.skillList = {kDeathSkill};
    });
    TestFighter *hero = battle.Own({-1, 0, 0});
    ASSERT_TRUE(enemy && hero);
    enemy->deadSkill = kDeathSkill;
    enemy->AddBuff(904, nullptr, false);
    // This refusal also proves that the cast has not happened yet, so the cooldown seen at the end
    // must come from the death.
    ASSERT_FALSE(enemy->skillController->PlaySkill(kDeathSkill, false)) << "refused under the stun";
    enemy->BeatenBackClient(hero->fightData, hero, nullptr, nullptr, 1.0f);
    EXPECT_EQ(enemy->state, StateType::DeadState);
    // The cooldown serves as evidence of the cast: a skill object that was found but never played
    // would not have isInCD set.
    SkillObject *death = enemy->skillController->Find(kDeathSkill);
    ASSERT_NE(death, nullptr);
    EXPECT_TRUE(death->isInCD) << "the death released the stun before its death skill";
    SkillDataReadHelper::ClearCache();
}

// A stun that stopped a darkening skill between its dark and bright slots left the field dark
// and frozen for good: an enemy killed in the dark never finished dying, so its round never ended.
TEST(StateBuffTest, AStunThatStopsADarkeningSkillEndsTheDarkAndTheDeadFinishDying) {
    namespace files = test::skillfiles;
    constexpr int kDarkSkill = 905;
    SkillDataReadHelper::ClearCache();
    // The timeline is dark at 0.1 s and bright at 1.0 s, within a 2 s animation. That leaves a
    // window of 0.9 s in which the stun can cut the skill between the two slots.
    SkillResourceModel skill = files::Skill(kDarkSkill, 5.0f);
    skill.animationListModel.skillAnimationModelList.push_back(files::Step("pugong01", 0, 2.0f));
    files::AddSlot(skill, 0.1f, files::One(BaseSkillEventModel::Create(static_cast<int>(SkillEventType::SetDark))));
    files::AddSlot(skill, 1.0f, files::One(BaseSkillEventModel::Create(static_cast<int>(SkillEventType::SetBright))));
    ASSERT_NE(files::Install(skill), nullptr);
    BuffBattle battle({test::StateRecord(906, StateBuffType::Control, 2)});
    TestFighter *hero = battle.Own({-1, 0, 0}, [](TestFighter &t) { t.skillList = {kDarkSkill}; });
    TestFighter *enemy = battle.Enemy({1, 0, 0}, [](TestFighter &t) { t.hitPoints = 1; });
    ASSERT_TRUE(hero && enemy);
    ASSERT_TRUE(hero->skillController->PlaySkill(kDarkSkill, false));
    // At 0.3 s the dark slot has fired and the bright one is still 0.7 s away, so the bright slot
    // can't be what ends the dark below.
    battle.b().Seconds(0.3f);
    ASSERT_TRUE(enemy->isStop()) << "the dark slot fired";
    enemy->BeatenBackClient(hero->fightData, hero, nullptr, nullptr, 1.0f);
    ASSERT_EQ(enemy->state, StateType::DeadState);
    // The id is kept because the enemy is expected to be removed from the battle, after which its
    // pointer must not be used.
    const int64_t enemyId = enemy->id();

    // The order matters: the enemy dies first, while everything is stopped, and then the stun hits
    // the caster. This makes the frozen death the thing that has to resume.
    hero->AddBuff(906, nullptr, false);
    ASSERT_EQ(hero->state, StateType::ControlState);
    EXPECT_FALSE(Spotlight::IsOn(*hero, Spotlight::Kind::Dark));
    EXPECT_FALSE(enemy->isStop());
    battle.b().Seconds(5.5f);
    EXPECT_EQ(battle.b().entities().Find(enemyId), nullptr) << "the death finished and the enemy was cleared";
    SkillDataReadHelper::ClearCache();
}

TEST(StateBuffTest, FlagsFollowTheirBuffsAndShieldBreakingNeedsAShieldBody) {
    struct Row {
        const char *name;
        StateBuffType type;
        // A pointer to member lets one loop body read a different flag for each row.
        bool CharacterInfo::*flag;
        CharacterType body;
        bool set;
    };
    const Row rows[] = {
        {"silence", StateBuffType::Silence, &CharacterInfo::silence, CharacterType::normal, true},
        {"curse", StateBuffType::Curse, &CharacterInfo::curse, CharacterType::normal, true},
        {"damage to blood", StateBuffType::DamageAddBlood, &CharacterInfo::damageChangeToBlood, CharacterType::normal,
         true},
        {"knock-back immunity", StateBuffType::ImmuneBack, &CharacterInfo::immuneBack, CharacterType::normal, true},
        {"shield breaking on a shield bearer", StateBuffType::BreakDun, &CharacterInfo::breakDun, CharacterType::dun,
         true},
        {"shield breaking elsewhere", StateBuffType::BreakDun, &CharacterInfo::breakDun, CharacterType::normal, false},
    };
    test::BuffRecords records;
    // The record ids run from 911 to 916 in row order, and the second loop adds 911 + i, so both
    // loops must cover the same rows.
    for (int i = 0; i < 6; ++i)
        records.push_back(test::StateRecord(911 + i, rows[i].type, 1));
    BuffBattle battle(records);
    for (int i = 0; i < 6; ++i) {
        const Row &row = rows[i];
        SCOPED_TRACE(row.name);
        TestFighter *f = battle.Enemy({-4.0f + i, 0, 0});
        ASSERT_NE(f, nullptr);
        // The body type is set before AddBuff because the flag is read straight after it. The last
        // two rows use the same buff type and differ only in this value.
        f->characterInfo.characterType = row.body;
        f->AddBuff(911 + i, nullptr, false);
        EXPECT_EQ(f->characterInfo.*row.flag, row.set);
        // A tick of 1.5 s is longer than the buffs' duration of 1, so the flags set above have to
        // be cleared again.
        BuffBattle::Tick(*f, 1.5f);
        EXPECT_FALSE(f->characterInfo.*row.flag);
    }
}

} // namespace

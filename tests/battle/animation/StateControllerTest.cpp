/*
 * Checks how clip names become fighter states, and how entering, refusing and leaving those states
 * looks from outside. The first test works on bare names; the others spawn a body in a
 * BattleFixture, whose clips decide which states it has, and then move time forward in seconds or
 * single frames. Death is the path with the most delay: Dead() is called after hp is set to 0, the
 * clip follows a frame later, the fade after about a second and the removal of the entity after
 * about five.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "battle/animation/StateController.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "support/BattleFixture.h"

namespace {

using test::BattleFixture;
using test::TestFighter;
using Role = StateController::ClipRole;

constexpr const char *kHero = "Character/Own/pc";

TEST(StateControllerTest, ClipClassificationTable) {
    // A name is matched by the keywords in it, and some names hold two: attack_move is a skill
    // although it contains move, and shouji_dead is a beaten clip although it contains dead. The
    // order of the keyword checks decides this.
    struct Case {
        const char *clip;
        StateType type;
        Role role;
    } cases[] = {
        {"daiji", StateType::IdleState, Role::Idle},
        {"stand_01", StateType::IdleState, Role::Idle},
        {"zhandoudaiji", StateType::IdleState, Role::Idle},
        {"pugong01", StateType::SkillState, Role::None},
        {"attack_move", StateType::SkillState, Role::None},
        {"skill_gongji", StateType::SkillState, Role::None},
        {"shouji", StateType::BeatenState, Role::Beaten},
        {"shouji_dead", StateType::BeatenState, Role::Beaten},
        {"jitui", StateType::BeatenState, Role::Jitui},
        {"run", StateType::MoveState, Role::Move},
        {"move_fast", StateType::MoveState, Role::Move},
        {"dead01", StateType::DeadState, Role::Dead},
        {"xuanyun", StateType::SkillState, Role::None},
        {"chanrao", StateType::SkillState, Role::None},
        {"tuci", StateType::SkillState, Role::None},
        {"appear", StateType::SkillState, Role::None},
        {"jifei", StateType::BeatenState, Role::Jifei},
        {"ruchang", StateType::RuChangState, Role::RuChang},
        {"walk", StateType::IdleState, Role::Unmatched},
        {"Idle (keywords are case-sensitive)", StateType::IdleState, Role::Unmatched},
    };
    // One controller takes every row through GetStateType, which records names as it classifies,
    // while the static ClassifyClip keeps nothing. The checks after the loop therefore depend on
    // the order of the rows.
    StateController states;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.clip);
        StateController::ClipClass got = StateController::ClassifyClip(c.clip);
        EXPECT_EQ(got.type, c.type);
        EXPECT_EQ(got.role, c.role);
        EXPECT_EQ(states.GetStateType(c.clip), c.type);
    }
    // The recorded names: the last idle and move clip win, the lists hold each name once.
    EXPECT_EQ(states.idleAnimationName, "zhandoudaiji");
    EXPECT_EQ(states.moveAnimationName, "move_fast");
    EXPECT_EQ(states.ruchangAnimationName, "ruchang");
    states.GetStateType("shouji");
    EXPECT_EQ(states.beatenNames(), (std::vector<std::string>{"shouji", "shouji_dead"}));
    EXPECT_EQ(states.jituiNames(), (std::vector<std::string>{"jitui"}));
    EXPECT_EQ(states.jifeiNames(), (std::vector<std::string>{"jifei"}));
    EXPECT_EQ(states.deathNames(), (std::vector<std::string>{"dead01"}));
    // Both unmatched rows also give IdleState, yet they went to this set and did not replace the
    // idle name.
    EXPECT_EQ(states.unmatchedNames().size(), 2u);
    EXPECT_EQ(states.unmatchedNames().count("walk"), 1u);
}

TEST(StateControllerTest, TheHeroEntersWithItsEntranceClipThenStandsIdle) {
    BattleFixture b;
    b.Cache(kHero);
    TestFighter *hero = b.Spawn(kHero, {0, 0, 0});
    std::set<StateType> types;
    for (const auto &[type, state] : hero->stateController->stateMap)
        types.insert(type);
    EXPECT_EQ(types, (std::set<StateType>{StateType::IdleState, StateType::MoveState, StateType::SkillState,
                                          StateType::BeatenState, StateType::DeadState, StateType::RuChangState}));
    EXPECT_EQ(hero->state, StateType::RuChangState);
    // The entrance clip still runs at 0.5 s and has ended by 1.2 s, when the controller moves on
    // to idle by itself.
    b.Seconds(0.5f);
    EXPECT_EQ(hero->animator->currentClipName(), "ruchang");
    EXPECT_EQ(hero->state, StateType::RuChangState);
    b.Seconds(0.7f);
    EXPECT_EQ(hero->animator->currentClipName(), "daiji");
    EXPECT_EQ(hero->state, StateType::IdleState);
}

// A body without an idle clip: playing idle is refused with a log line instead of entering a
// state that does not exist; with no death clip the delayed clear still comes.
TEST(StateControllerTest, ASwitchToAStateTheBodyLacksIsLoggedAndIgnored) {
    // The body is written in place with only a move clip and a skill clip, so neither an idle nor
    // a dead state can be built for it.
    BattleFixture b({
        {"Anim/Test/noidle.json", R"({ "clips": [
            { "name": "run", "length": 0.5, "loop": true, "frames": ["Tex/Character/Own/pc/run_0"] },
            { "name": "pugong01", "length": 0.5, "frames": ["Tex/Character/Own/pc/pugong01_0"] } ] })"},
        {"Character/Test/noidle.json", R"({ "name": "noidle", "children": [
            { "name": "Body", "components": [
                { "type": "SpriteRenderer", "fields": { "sprite": "Tex/Character/Own/pc/run_0" } },
                { "type": "Animator", "fields": { "controller": "Anim/Test/noidle" } },
                { "type": "CharacterResource", "fields": {
                    "socketList": [ {"ref": "Root"}, {"ref": "Bosom"}, {"ref": "Head"}, {"ref": "Weapen"} ] } } ] },
            { "name": "Root" }, { "name": "Bosom" }, { "name": "Head" }, { "name": "Weapen" } ] })"},
    });
    b.Cache("Character/Test/noidle");
    TestFighter *f = b.Spawn<TestFighter>("Character/Test/noidle", {0, 0, 0}, [](TestFighter &t) { t.hitPoints = 1; });
    ASSERT_TRUE(f->IsLoadFinish);
    EXPECT_EQ(f->stateController->currentState(), nullptr) << "nothing to play at load";
    f->PlayMoveAnimation();
    EXPECT_EQ(f->state, StateType::MoveState);
    engine::LogCapture log;
    f->PlayIdleAnimation(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "StateController : no state for the clip"));
    EXPECT_EQ(f->state, StateType::MoveState);
    EXPECT_EQ(f->stateController->currentState()->stateType, StateType::MoveState);

    // The id is kept because the fighter is gone at the end, and the pointer must not be followed
    // then. It is still found 4.9 s after the death and missing at 5.1 s.
    int64_t id = f->id();
    f->fightData.hp = 0;
    f->Dead();
    b.Seconds(4.9f);
    EXPECT_EQ(b.entities().Find(id), f);
    b.Seconds(0.2f);
    EXPECT_EQ(b.entities().Find(id), nullptr);
}

// The death clip waits a frame; a state controller replaced meanwhile (a new body) is the one
// that plays it.
TEST(StateControllerTest, TheDeathClipGoesToTheControllerOfTheFrameAfterTheDeath) {
    BattleFixture b;
    b.Cache(kHero);
    TestFighter *hero = b.Spawn(kHero, {0, 0, 0});
    b.Seconds(1.5f);
    hero->fightData.hp = 0;
    hero->Dead();
    // Assigning the pointer destroys the controller that was current when Dead() ran. The waiting
    // step has to fetch the controller from the hero when it fires, since one remembered from the
    // death would be a dangling pointer.
    hero->stateController = std::make_unique<StateController>();
    hero->stateController->OnInit(hero);
    ASSERT_NE(hero->stateController->currentState(), nullptr);
    // The new controller has a state but not the dead one, so the death clip seen after the frame
    // was not started by OnInit.
    EXPECT_NE(hero->stateController->currentState()->stateType, StateType::DeadState);
    b.Frame();
    ASSERT_NE(hero->stateController->currentState(), nullptr);
    EXPECT_EQ(hero->stateController->currentState()->stateType, StateType::DeadState);
    EXPECT_EQ(hero->animator->currentClipName(), "dead");
}

// The corpse fades from full at 1 s to clear at 2 s (the bodies author missTime 1); a frozen
// corpse does not fade; the renderer is looked up on every death, as a body change replaces it.
TEST(StateControllerTest, TheCorpseFadesOnTheRendererOfEachDeath) {
    BattleFixture b;
    b.Cache(kHero);
    TestFighter *hero = b.Spawn(kHero, {0, 0, 0});
    b.Seconds(1.5f);
    auto alpha = [](engine::SpriteRenderer *r) { return r->material().GetColor("_Color").a; };
    auto die = [&] {
        hero->fightData.hp = 0;
        hero->Dead();
    };
    die();
    // The corpse is frozen at 0.5 s, before the fade begins. Without the freeze, 3 s more would
    // clear it; with it, only the 1 s after the thaw counts, giving 1.5 s in all and an alpha of
    // one half.
    b.Seconds(0.5f);
    hero->Freeze(FreezeReason::Spotlight());
    b.Seconds(3.0f);
    EXPECT_EQ(alpha(hero->spriteRenderer.Get()), 1.0f) << "frozen: no fade";
    hero->Thaw(FreezeReason::Spotlight());
    b.Seconds(1.0f);
    EXPECT_NEAR(alpha(hero->spriteRenderer.Get()), 0.5f, 0.05f);

    hero->Revive();
    EXPECT_EQ(alpha(hero->spriteRenderer.Get()), 1.0f);
    engine::GameObject *visual = hero->spriteRenderer->gameObject();
    b.engine().scene().Destroy(hero->spriteRenderer.Get());
    b.Frame();
    // The test does not hand the new renderer to the hero, so the second death fades it only if it
    // looks the component up again.
    engine::SpriteRenderer *replaced = visual->AddComponent<engine::SpriteRenderer>();
    replaced->sprite = "Tex/Character/Own/pc/daiji_0";
    die();
    b.Seconds(1.5f);
    EXPECT_NEAR(alpha(replaced), 0.5f, 0.05f);
}

} // namespace

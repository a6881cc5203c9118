/*
 * Checks how a missile body flies, by stepping a lone move controller one frame at a time and
 * comparing positions with worked-out paths. Flight builds that body with its controller switched
 * off, so a test sets its fields, calls StartPlay once and then moves it through SetDeltaTime. The
 * cases cover curved flights that follow a moving target, parabolas, a type that stands still, and
 * flights that end early or cannot start. Near the end the tests turn to a whole missile spawned
 * as an entity and to the effect left on the target when a flight finishes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/entity/EffectEntity.h"
#include "battle/entity/MissileEntity.h"
#include "battle/skill/MissileMoveController.h"
#include "data/SocketID.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "support/SkillFixture.h"

namespace {

using test::AttackBattle;
using test::SkillBattle;
using test::TestFighter;

constexpr float kDt = 1.0f / 60;

// Compares by straight-line distance, not per axis, and a distance equal to the tolerance already
// fails.
bool Near(const engine::Vector3 &a, const engine::Vector3 &b, float tolerance = 1e-3f) {
    return (a - b).Magnitude() < tolerance;
}

// A bare flight body at a point: a move controller and nothing else, so a test steps it by hand.
class Flight {
public:
    // Sets the flight up but leaves StartPlay to the test, so the curve, the angle or needToCal
    // can still be set before the flight begins. The start position must be in place by then as
    // well.
    Flight(SkillBattle &s, MissileMoveType type, const engine::Vector3 &at, TestFighter *target, float speed) {
        auto prefab = engine::Template::Parse(nlohmann::json::parse(R"({"name": "flight",
            "components": [{"type": "MissileMoveController"}]})"),
                                              "flight");
        body = s.b().engine().Instantiate(*prefab, nullptr);
        controller = body->GetComponent<MissileMoveController>();
        // Stepped by the test only.
        controller->SetEnabled(false);
        body->transform()->SetPosition(at);
        controller->moveType = type;
        controller->speed = speed;
        controller->entityTarget = target;
    }
    engine::Vector3 at() const { return body->transform()->position(); }

    engine::GameObject *body = nullptr;
    MissileMoveController *controller = nullptr;
};

TEST(MissileMoveControllerTest, ABesselFlightHomesOnItsMovingTargetAndEndsOnIt) {
    SkillBattle s;
    TestFighter *target = s.Caster({4, 0, 0}, {}, true);
    ASSERT_NE(target, nullptr);
    Flight f(s, MissileMoveType::bessel, {0, 0, 0}, target, 4);
    // Each key is time, value, in-slope and out-slope: the curve rises from 0 to 0.5 at half time
    // and falls back to 0, so the bend is gone again at the end.
    f.controller->curveY = engine::AnimationCurve({{0, 0, 2, 2}, {0.5f, 0.5f, 0, 0}, {1, 0, -2, -2}});
    f.controller->StartPlay();
    ASSERT_FALSE(f.controller->IsFinish());
    // A 1 s flight (distance 4 at speed 4) while the target walks up 2 units.
    engine::Vector3 previous = f.at();
    for (int i = 1; i <= 60; ++i) {
        // The target is moved before the step, so the body steers by where the target is now.
        // After step 60 the target stands at height 2, and the last check measures against that
        // point.
        AttackBattle::PlaceBosom(*target, {4, 2.0f * static_cast<float>(i) / 60, 0});
        f.controller->SetDeltaTime(kDt);
        engine::Vector3 step = f.at() - previous;
        // A step shorter than 0.0001 has no usable direction, so the facing is compared only for
        // longer ones.
        if (step.SqrMagnitude() > 1e-8f) {
            EXPECT_TRUE(Near(f.body->transform()->forward(), step.Normalized(), 1e-3f)) << "looks along its path";
        }
        previous = f.at();
        if (i == 30) {
            // At step 30 the target has climbed only 1 unit, so heading straight for it could not
            // lift the body above 1. The rest must come from the curve.
            EXPECT_GT(f.at().y, 1.0f) << "bent by the curve and toward the target";
        }
    }
    EXPECT_TRUE(Near(f.at(), AttackBattle::Bosom(*target), 2e-3f)) << "at the target's bosom now";
}

TEST(MissileMoveControllerTest, ASelfEndingFlightEndsOnArrivalOrWhenItsTimeIsUp) {
    struct Case {
        const char *name;
        // Where the curve leaves the body at the end, sideways, in flight lengths.
        float endOffset;
        // Counts calls of SetDeltaTime, including the one that notices the end. For the arrival,
        // 54 steps cover 2.7 of the 3 units and leave 0.3, inside 0.32, while 53 steps still leave
        // 0.35.
        int framesToFinish;
    } cases[] = {
        // Within 0.32 of the bosom after 54 of its 60 steps.
        {"arrival", 0.0f, 55},
        // Its course ends beside the target, so only the time ends it.
        {"timeout", 0.5f, 61},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkillBattle s;
        TestFighter *target = s.Caster({3, 0, 0}, {}, true);
        ASSERT_NE(target, nullptr);
        Flight f(s, MissileMoveType::bessel, {0, 0, 0}, target, 3);
        f.controller->curveY = engine::AnimationCurve::Linear(0, 0, 1, c.endOffset);
        f.controller->needToCal = true;
        f.controller->StartPlay();
        int frames = 0;
        // The cap keeps a flight that never ends from hanging the run; it then fails on the frame
        // count.
        while (!f.controller->IsFinish() && frames < 200) {
            f.controller->SetDeltaTime(kDt);
            ++frames;
        }
        EXPECT_NEAR(frames, c.framesToFinish, 1);
        EXPECT_EQ(f.body->transform()->localScale(), engine::Vector3::Zero()) << "hidden";
    }
}

TEST(MissileMoveControllerTest, AParabolaFliesLevelAtAngleZeroAndRisesAtTheSpeedAt45) {
    struct Case {
        const char *name;
        float angle;
        // The height after one step. The pull is taken off before the body moves: at 45 degrees
        // that is 0.0833 - 0.0028, about 0.0806.
        float firstRise;
    } cases[] = {
        {"angle 0: straight and level", 0.0f, 0.0f},
        // Vertical speed = speed; the pull that brings it back down after 1 s is -2 x speed.
        {"angle 45", 45.0f, 5.0f * kDt - 2.0f * 5.0f * kDt * kDt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkillBattle s;
        TestFighter *target = s.Caster({5, 0, 0}, {}, true);
        ASSERT_NE(target, nullptr);
        Flight f(s, MissileMoveType::parabola, {0, 0, 0}, target, 5);
        f.controller->angle = c.angle;
        f.controller->StartPlay();
        f.controller->SetDeltaTime(kDt);
        EXPECT_NEAR(f.at().x, 5.0f * kDt, 1e-5f);
        EXPECT_NEAR(f.at().y, c.firstRise, 1e-4f);
        for (int i = 1; i < 60; ++i)
            f.controller->SetDeltaTime(kDt);
        EXPECT_NEAR(f.at().x, 5.0f, 1e-3f);
        // Stepping overshoots the smooth curve slightly: 60 steps with the pull taken first sum to
        // 5 - 10 x 1830 / 3600, about -0.083, hence the wide tolerance of 0.1.
        EXPECT_NEAR(f.at().y, 0.0f, 0.1f) << "back at the aim's height";
        // Kept: no timeout; with the target gone from its path it flies on.
        f.controller->needToCal = true;
        AttackBattle::PlaceBosom(*target, {5, 3, 0});
        for (int i = 0; i < 120; ++i)
            f.controller->SetDeltaTime(kDt);
        EXPECT_FALSE(f.controller->IsFinish());
    }
}

TEST(MissileMoveControllerTest, ALineFlightNeverMoves) {
    SkillBattle s;
    TestFighter *target = s.Caster({5, 0, 0}, {}, true);
    ASSERT_NE(target, nullptr);
    Flight f(s, MissileMoveType::line, {1, 1, 0}, target, 5);
    // Switched back on so that the engine's own frames drive the controller; standing still must
    // hold there too, not just without steps.
    f.controller->SetEnabled(true);
    f.controller->StartPlay();
    s.b().Frame(30);
    EXPECT_EQ(f.at(), engine::Vector3(1, 1, 0));
    EXPECT_FALSE(f.controller->IsFinish());
}

// A flight of zero length or with no speed divided by zero and flew to NaN.
TEST(MissileMoveControllerTest, AZeroLengthFlightArrivesAtOnceAndNoSpeedIsLoggedAndEnds) {
    struct Case {
        const char *name;
        MissileMoveType type;
        engine::Vector3 from;
        float speed;
        // Only a speed of 0 or below is reported. A flight with no distance to cover ends just as
        // early, but silently.
        bool logged;
    } cases[] = {
        {"bessel from the target's bosom", MissileMoveType::bessel, {2, 0, 0}, 4, false},
        {"parabola from straight above the aim", MissileMoveType::parabola, {2, 3, 0}, 4, false},
        {"bessel at speed 0", MissileMoveType::bessel, {0, 0, 0}, 0, true},
        {"parabola at a negative speed", MissileMoveType::parabola, {0, 0, 0}, -1, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkillBattle s;
        TestFighter *target = s.Caster({2, 0, 0}, {}, true);
        ASSERT_NE(target, nullptr);
        Flight f(s, c.type, c.from, target, c.speed);
        engine::LogCapture log;
        f.controller->StartPlay();
        // The flight has to be over when StartPlay returns, before any step.
        EXPECT_TRUE(f.controller->IsFinish());
        EXPECT_EQ(log.Contains("must be above 0), the flight ends : "), c.logged);
        // One more step after the end must still leave a finite position.
        f.controller->SetDeltaTime(kDt);
        engine::Vector3 at = f.at();
        EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(at.z));
    }
}

TEST(MissileMoveControllerTest, AMissileWhoseFlightCannotStartEndsWithoutAHit) {
    SkillBattle s;
    TestFighter *caster = s.Caster({-3, 0, 0}, {});
    TestFighter *target = s.Caster({3, 0, 0}, {}, true);
    ASSERT_NE(caster, nullptr);
    ASSERT_NE(target, nullptr);
    // Neither this event model nor the missile model below is given a speed, which is what keeps
    // the flight from starting.
    auto still = std::make_shared<MissileSkillEventModel>();
    MissileEntityModel model;
    model.id = s.entities().CreateID();
    model.path = test::kBesselBody;
    model.position = {-3, 0, 0};
    model.missileSkillEventModel = still;
    model.owner = caster;
    model.target = target;
    engine::LogCapture log;
    MissileEntity *missile = s.entities().OnSpawn<MissileEntity>(std::move(model));
    ASSERT_NE(missile, nullptr);
    // The id is read while the missile is alive, because after the next frame the pointer must not
    // be used and only a lookup can tell that it is gone.
    int64_t id = missile->id();
    EXPECT_TRUE(log.Contains("Missile speed is 0.000000"));
    s.b().Frame();
    EXPECT_EQ(s.entities().Find(id), nullptr);
    EXPECT_EQ(target->fightData.hp, 100);
}

TEST(MissileMoveControllerTest, TheStopEffectGoesOnTheTargetsSocketOrIsLeftOutForABadOne) {
    struct Case {
        const char *name;
        int socket;
        bool shown;
    } cases[] = {
        {"the head", SocketID::HeadSocket, true},
        {"a socket the target lacks", 6, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SkillBattle s;
        s.b().Cache("Go/state_effect/crit/crit");
        TestFighter *target = s.Caster({3, 0, 0}, {}, true);
        ASSERT_NE(target, nullptr);
        // A line flight stays where it is and does not end by itself, so the Finish call below is
        // the only thing that can bring the effect.
        Flight f(s, MissileMoveType::line, {0, 0, 0}, target, 1);
        f.controller->stopEffect = "Go/state_effect/crit/crit";
        f.controller->socketID = c.socket;
        f.controller->StartPlay();
        // Capturing starts after StartPlay, so the message looked for comes from Finish.
        engine::LogCapture log;
        f.controller->Finish();
        std::vector<EffectEntity *> effects = s.All<EffectEntity>();
        ASSERT_EQ(effects.size(), c.shown ? 1u : 0u);
        if (c.shown) {
            // The effect hangs under the socket itself, so it moves along with the target.
            EXPECT_EQ(effects[0]->transform()->parent(), target->GetSocket(c.socket)->transform());
        } else {
            EXPECT_TRUE(log.Contains("socketList : 4   socketId : 6"));
        }
    }
}

} // namespace

/*
 * Checks lightning at three levels: the shape of a single bolt, a pool of bolts from one holder to
 * its targets, and a battle effect that carries such lightning and is removed when its time is up.
 * Bolts wires a LightController by hand and leaves CreateLightningPool to the tests, while
 * LightningEffect goes through StartLightning and plays frames around it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "battle/entity/EffectEntity.h"
#include "battle/skill/LightController.h"
#include "battle/skill/LightingEffectController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "support/BattleFixture.h"

namespace {

constexpr const char *kEffectPath = "Go/state_effect/revive/revive";

TEST(LightControllerTest, ABoltHasOnePointPerStepWithinThreeToThirtyTwoAndExactEnds) {
    struct Case {
        float length;
        int points;
    };
    // With a step of 1 the count is the length plus one, held between 3 and 32: 10 gives 11, 0.5
    // is raised to 3, and 40 is cut to 32.
    for (const Case &c : {Case{10, 11}, Case{0.5f, 3}, Case{40, 32}}) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(LightController::SegmentCount(c.length, 1.0f), c.points);
    }
    test::BattleFixture b;
    std::vector<engine::Vector3> points(11);
    const engine::Vector3 from(1, 2, 0), to(11, 2, 0);
    LightController::GetBoltsPositions(points, from, to, 3.0f, 0.65f);
    EXPECT_EQ(points.front(), from);
    EXPECT_EQ(points.back(), to);
    // The tent: the middle points may stray, the ends do not; nothing strays beyond jitter and drift.
    for (size_t i = 1; i + 1 < points.size(); ++i) {
        // Eleven points make ten gaps, hence the division by 10: point 5 belongs at x = 6 on the
        // straight line.
        engine::Vector3 straight = from + (to - from) * (static_cast<float>(i) / 10.0f);
        EXPECT_LE((points[i] - straight).Magnitude(), 0.3f + 0.65f + 1e-4f) << i;
    }
}

// Two targets, a template with a line; the pool struck once.
struct Bolts {
    // Declared first, so the battle exists before the scene is used and is destroyed last.
    test::BattleFixture b;
    engine::GameObject *holder = nullptr;
    LightController *lc = nullptr;

    explicit Bolts(int minCount, int maxCount) {
        engine::Scene &s = b.engine().scene();
        holder = s.CreateObject("caster");
        engine::GameObject *prefab = s.CreateObject("bolt");
        // The template's own line is switched off so it isn't drawn; the bolts made from it have
        // to switch theirs on.
        prefab->AddComponent<engine::LineRenderer>()->SetEnabled(false);
        lc = holder->AddComponent<LightController>();
        lc->SetLightningBoltPrefab(prefab);
        lc->SetLightningBoltMaterial(std::make_shared<engine::MaterialProperties>());
        lc->SetFrom(holder->transform());
        // Both targets are sqrt(4 * 4 + 1) = sqrt(17) from the holder at the origin, the length
        // used for the point count later.
        for (float x : {4.0f, -4.0f}) {
            engine::GameObject *t = s.CreateObject("target");
            t->transform()->SetPosition({x, 1, 0});
            lc->AddTarget(t->transform());
        }
        lc->SetBoltsOnTarget(minCount, maxCount);
    }
};

TEST(LightControllerTest, EachStrikeFlashesPerTargetAWholeNumberOfTimesBelowTheUpperBound) {
    std::vector<int> seen;
    Bolts bolts(2, 4);
    // Eight rounds with two targets give 16 draws of 2 or 3. If both are equally likely, one of
    // them stays away about once in 30,000 runs.
    for (int round = 0; round < 8; ++round) {
        // Empties the pool first, so bolts from the round before are not counted again.
        bolts.lc->Clear();
        bolts.lc->CreateLightningPool();
        std::vector<int> counts;
        for (const auto &bolt : bolts.lc->bolts())
            if (bolt.IsActive)
                counts.push_back(bolt.Count);
        ASSERT_EQ(counts.size(), 2u) << "one bolt per target";
        for (int c : counts) {
            EXPECT_GE(c, 2);
            EXPECT_LT(c, 4);
            seen.push_back(c);
        }
    }
    EXPECT_NE(std::find(seen.begin(), seen.end(), 2), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), 3), seen.end());
}

TEST(LightControllerTest, AStrikeFlashesItsCountThenTheBoltRests) {
    // Equal bounds still give one flash, not none; the first frame builds it and takes the count
    // from 1 to 0.
    Bolts bolts(1, 1);
    bolts.lc->CreateLightningPool();
    bolts.b.Frame();
    const auto &pool = bolts.lc->bolts();
    ASSERT_EQ(pool.size(), 32u);
    EXPECT_TRUE(pool[0].IsActive);
    EXPECT_EQ(pool[0].Count, 0) << "built once";
    engine::LineRenderer *line = pool[0].LineRenderer.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->enabled());
    EXPECT_EQ(line->positionCount(), LightController::SegmentCount(std::sqrt(17.0f), 1.0f));
    // Frozen: no strike, no fade.
    bolts.lc->isStop = true;
    // A copy, since pool is a reference and would show a later fade on both sides of the
    // comparison.
    engine::Color tint = pool[0].Tint;
    bolts.b.Frame(30);
    EXPECT_EQ(pool[0].Tint.r, tint.r);
}

// An effect entity carrying the lightning, aimed at a target 3 units away, for duration seconds.
struct LightningEffect {
    test::BattleFixture b;
    EffectEntity *effect = nullptr;
    LightingEffectController *c = nullptr;
    engine::GameObject *target = nullptr;

    explicit LightningEffect(float duration, bool withEndPoint = true) {
        effect = EffectEntity::Spawn(kEffectPath, 100.0f);
        // Leaves c null when the effect can't be spawned, which the tests check before going on.
        if (!effect)
            return;
        // The effect may be destroyed during a test, so Alive looks it up by id and doesn't touch
        // the pointer.
        id = effect->id();
        target = b.engine().scene().CreateObject("struck");
        target->transform()->SetPosition({3, 0, 0});
        c = effect->gameObject()->AddComponent<LightingEffectController>();
        c->target = target->transform();
        c->duration = duration;
        c->material->SetColor("_TintColor", engine::Color(0.6f, 0.9f, 0.3f, 1.0f));
        b.Frame();
        if (withEndPoint)
            c->CreateTargetEmpty();
        c->StartLightning();
        b.Frame(2);
    }
    bool Alive() { return b.entities().Find(id) != nullptr; }
    int64_t id = 0;
};

TEST(LightControllerTest, AFrozenOwnerDimsTheBoltsToAThirdAndStopsTheClock) {
    LightningEffect l(0.5f);
    ASSERT_NE(l.c, nullptr);
    ASSERT_NE(l.c->controller(), nullptr);
    l.effect->Freeze(FreezeReason::Spotlight());
    // Twice the duration of 0.5, so a clock that ran while frozen would have removed the effect.
    l.b.Seconds(1.0f);
    engine::Color tint = l.c->material->GetColor("_TintColor");
    EXPECT_NEAR(tint.r, 0.2f, 1e-5f);
    EXPECT_NEAR(tint.g, 0.3f, 1e-5f);
    EXPECT_NEAR(tint.b, 0.1f, 1e-5f);
    EXPECT_TRUE(l.c->controller()->isStop);
    EXPECT_TRUE(l.Alive()) << "the duration waits while frozen";
    l.effect->Thaw(FreezeReason::Spotlight());
    l.b.Frame();
    // The full colour returns after a single frame, so the dimming works from the original tint
    // and doesn't pile up over the frozen frames.
    EXPECT_NEAR(l.c->material->GetColor("_TintColor").r, 0.6f, 1e-5f);
    l.b.Seconds(0.6f);
    EXPECT_FALSE(l.Alive()) << "the time ran out: the owner is cleared";
}

TEST(LightControllerTest, ATargetWithoutItsEndPointIsLoggedAndTheEffectEnds) {
    // Created before the effect, because the message is logged while LightningEffect is being
    // constructed.
    engine::LogCapture log;
    LightningEffect l(5.0f, false);
    // The controller may already be destroyed here, so the pointer is compared with null and not
    // followed.
    ASSERT_NE(l.c, nullptr);
    EXPECT_EQ(log.CountContaining("Lightning effect without its end point, cleared"), 1);
    // The effect's holder went with it, the lightning's objects before.
    EXPECT_FALSE(l.Alive());
    EXPECT_TRUE(l.b.engine().scene().Find("lightning") == nullptr);
}

} // namespace

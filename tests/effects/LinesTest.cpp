// The chain-lightning bolt (seeded shapes, its distance limit, a still time scale, bad detail)
// and the drag line (show, follow, fade, a dead or destroyed character).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "battle/skill/LaserController.h"
#include "effects/AddBloodCom.h"
#include "effects/LineController.h"
#include "effects/MinMaxPairFloat.h"
#include "effects/MinMaxPairInt.h"
#include "effects/classUVChainLightning.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "support/BattleFixture.h"
#include "support/PresentationFixture.h"

namespace {

using engine::Vector3;

// A bolt between two bare objects, judged by the points in its LineRenderer and not by pixels. The
// bolt's object stays inactive until the line and both ends are in place.
class LightningTest : public ::testing::Test {
protected:
    void SetUp() override {
        from = f.scene().CreateObject("From")->transform();
        to = f.scene().CreateObject("To")->transform();
        to->SetPosition({2, 1, 0});
        engine::GameObject *go = f.scene().CreateObject("Lightning");
        go->SetActive(false);
        line = go->AddComponent<engine::LineRenderer>();
        bolt = go->AddComponent<classUVChainLightning>();
        bolt->start = engine::Handle<engine::Transform>(from);
        bolt->target = engine::Handle<engine::Transform>(to);
        go->SetActive(true);
    }
    // Seeding right before the frame ties the shape to the seed, so two calls with the same seed
    // can be compared. The points come back as a copy that later frames don't touch.
    std::vector<Vector3> Shape(uint64_t seed) {
        f.engine().random().Seed(seed);
        f.Frame();
        return line->positions;
    }
    test::PresentationFixture f{32, 18};
    engine::Transform *from = nullptr;
    engine::Transform *to = nullptr;
    engine::LineRenderer *line = nullptr;
    classUVChainLightning *bolt = nullptr;
};

TEST_F(LightningTest, TheDefaultsSplitThreeTimesIntoNinePointsFromStartToTarget) {
    std::vector<Vector3> a = Shape(7);
    ASSERT_EQ(a.size(), 9u);
    EXPECT_EQ(a.front(), Vector3(0, 0, 0));
    EXPECT_EQ(a.back(), Vector3(2, 1, 0));
    EXPECT_EQ(Shape(7), a) << "the same seed gives the same bolt";
    EXPECT_NE(Shape(8), a) << "and it flickers from frame to frame";
    // The target end is raised by the offset, from 1 to 1.5.
    bolt->yOffset = 0.5f;
    EXPECT_EQ(Shape(7).back(), Vector3(2, 1.5f, 0));
}

TEST_F(LightningTest, DistanceDetailAndAStillClockShapeTheBolt) {
    // The limit of 5 is inclusive: (3, 4) is exactly 5 away and still drawn, while 5.1 empties the
    // line. Halving 15 gives 7.5, 3.75 and 1.875, and the last is below the detail of 3, so three
    // splits make 8 segments and 9 points. A detail of 20 stops the splitting at once, a NaN fails
    // the comparison, and infinity never shrinks, which leaves kMaxDepth as the bound.
    struct Row {
        const char *name;
        std::function<void()> set;
        size_t points;
    } rows[] = {
        {"ends more than 5 apart",
         [this] {
             to->SetPosition({5.1f, 0, 0});
         },
         0},
        {"ends exactly 5 apart",
         [this] {
             to->SetPosition({3, 4, 0});
         },
         9},
        {"detail above displacement", [this] { bolt->detail = 20.0f; }, 2},
        {"displacement not a number", [this] { bolt->displacement = std::nanf(""); }, 2},
        {"displacement endless", [this] { bolt->displacement = std::numeric_limits<float>::infinity(); },
         (1u << classUVChainLightning::kMaxDepth) + 1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        to->SetPosition({2, 1, 0});
        bolt->detail = 3.0f;
        bolt->displacement = 15.0f;
        row.set();
        EXPECT_EQ(Shape(3).size(), row.points);
    }
}

TEST_F(LightningTest, AStillClockKeepsTheLastShapeAndSwitchingEmptiesTheLine) {
    std::vector<Vector3> shape = Shape(11);
    f.engine().time().SetTimeScale(0.0f);
    // A new seed and another frame change nothing, because no shape is drawn while time stands
    // still.
    EXPECT_EQ(Shape(12), shape);
    f.engine().time().SetTimeScale(1.0f);
    bolt->SetEnabled(false);
    EXPECT_EQ(line->positionCount(), 0);
    bolt->SetEnabled(true);
    // Switching on again doesn't bring the old shape back; the line is still empty before the next
    // frame.
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(LightningTest, ADetailOfZeroOrLessIsLoggedOnceAndDrawsABoundedBolt) {
    for (float detail : {0.0f, -1.0f, std::nanf("")}) {
        SCOPED_TRACE(detail);
        // A new capture for each value, so the count below starts from zero every time.
        engine::LogCapture log;
        engine::GameObject *go = f.scene().CreateObject("BadBolt");
        auto *line2 = go->AddComponent<engine::LineRenderer>();
        auto *bad = go->AddComponent<classUVChainLightning>();
        bad->detail = detail;
        bad->target = engine::Handle<engine::Transform>(to);
        // Three frames tell a message logged once from one logged each frame.
        f.Frame(3);
        EXPECT_EQ(line2->positionCount(), 9) << "split as with the default detail of 3";
        EXPECT_EQ(log.CountContaining("BadBolt"), 1) << log.Dump();
        f.scene().Destroy(go);
    }
}

TEST_F(LightningTest, TheHealingBeamRunsFromItsObjectToItsTarget) {
    engine::GameObject *go = f.scene().CreateObject("Heal");
    go->SetActive(false);
    go->transform()->SetPosition({-1, 0.5f, 0});
    auto *beamLine = go->AddComponent<engine::LineRenderer>();
    auto *laser = go->AddComponent<LaserController>();
    // The healing component is given only a target; the line it moves is the one listed in the
    // LaserController on the same object.
    laser->lineRendererList.emplace_back(beamLine);
    auto *heal = go->AddComponent<AddBloodCom>();
    go->SetActive(true);
    f.Frame();
    EXPECT_EQ(beamLine->positionCount(), 0) << "no target: the beam is left alone";
    heal->target = engine::Handle<engine::Transform>(to);
    f.Frame();
    ASSERT_GE(beamLine->positionCount(), 2);
    EXPECT_EQ(beamLine->GetPosition(0), Vector3(-1, 0.5f, 0));
    EXPECT_EQ(beamLine->GetPosition(1), Vector3(2, 1, 0));
}

TEST(MinMaxPairTest, PairsStartAtZeroAndReadFromTemplates) {
    MinMaxPairFloat f;
    MinMaxPairInt i;
    EXPECT_EQ(f.Min, 0.0f);
    EXPECT_EQ(i.Max, 0);
    // The pairs hold plain numbers, so no object has to be found, and errors may be dropped
    // because the result of Read tells the outcome. A missing key still counts as success, a value
    // of the wrong kind does not.
    struct NoRefs : engine::FieldReadContext {
        engine::GameObject *ResolveObject(std::string_view) const override { return nullptr; }
        void Error(std::string_view) const override {}
    } ctx;
    ASSERT_TRUE(engine::FieldTraits<MinMaxPairFloat>::Read(nlohmann::json::parse(R"({"Max": 0.5})"), f, ctx));
    ASSERT_TRUE(engine::FieldTraits<MinMaxPairInt>::Read(nlohmann::json::parse(R"({"Min": 1, "Max": 1})"), i, ctx));
    EXPECT_EQ(f.Max, 0.5f);
    EXPECT_EQ(i.Min, 1);
    EXPECT_FALSE(engine::FieldTraits<MinMaxPairInt>::Read(nlohmann::json::parse(R"({"Min": "x"})"), i, ctx));
}

// The line runs from a marker to a character. SetUp ends with a frame of its own so that the
// marker's components have had one before a test calls Show.
class DragLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        hero = b.Spawn<test::TestFighter>("Character/Own/pc", {-2, -1, 0}, [](test::TestFighter &t) { t.type = 100; });
        b.Frame();
        ASSERT_TRUE(hero->IsLoadFinish);
        engine::GameObject *marker = b.engine().scene().CreateObject("Marker");
        marker->transform()->SetPosition({1, 0, 0});
        line = marker->AddComponent<engine::LineRenderer>();
        drag = marker->AddComponent<LineController>();
        b.Frame();
    }
    // The alpha the material draws with, as opposed to the one the controller reports.
    float Tint() const { return line->material().GetColor("_TintColor").a; }

    test::BattleFixture b;
    test::TestFighter *hero = nullptr;
    engine::LineRenderer *line = nullptr;
    LineController *drag = nullptr;
};

TEST_F(DragLineTest, ShownItFollowsBothEndsHiddenItFadesOutInOneSecond) {
    drag->Show(hero);
    b.Frame();
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), Vector3(1, 0, 0));
    EXPECT_EQ(line->GetPosition(1), hero->GetPosition());
    drag->Hide();
    // The fade is even over one second, so half a second leaves about 0.5, and 1.1 s in all is
    // past the end.
    b.Seconds(0.5f);
    EXPECT_EQ(drag->lineState, LineState::Hiding);
    EXPECT_NEAR(Tint(), 0.5f, 0.05f);
    b.Seconds(0.6f);
    EXPECT_EQ(drag->lineState, LineState::Hide);
    EXPECT_FALSE(line->enabled());
}

TEST_F(DragLineTest, AShowWhileFadingStartsOverOpaqueWithBothEndsAtTheMarker) {
    drag->Show(hero);
    drag->Hide();
    b.Seconds(0.5f);
    drag->Show(hero);
    // Checked before a frame runs: Show itself resets the alpha and pulls both ends to the marker,
    // so no end is left where an earlier show put it. The hero's position comes in with the next
    // frame.
    EXPECT_EQ(drag->lineState, LineState::Show);
    EXPECT_EQ(Tint(), 1.0f);
    EXPECT_EQ(drag->alpha(), 1.0f);
    EXPECT_EQ(line->GetPosition(0), Vector3(1, 0, 0));
    EXPECT_EQ(line->GetPosition(1), Vector3(1, 0, 0));
    b.Frame();
    EXPECT_EQ(line->GetPosition(1), hero->GetPosition());
}

TEST_F(DragLineTest, ADeadOrDestroyedCharacterHoldsTheLineAndPausesTheFade) {
    drag->Show(hero);
    b.Frame();
    hero->fightData.hp = 0;
    // Moved after dying, so that a line still following the character would give itself away.
    hero->transform()->SetPosition({-3, -1, 0});
    b.Frame();
    EXPECT_NE(line->GetPosition(1), hero->GetPosition()) << "shown: the line stays where it was";
    drag->Hide();
    b.Seconds(0.5f);
    // Kept: the fade pauses while the character is dead.
    EXPECT_EQ(drag->alpha(), 1.0f);
    // From here on hero must not be used; the controller's own handle turns to null. The 1.5 s
    // that follow are longer than a whole fade, yet the state stays Hiding.
    b.entities().RemoveEntity(hero->id());
    b.Seconds(1.5f);
    EXPECT_EQ(drag->choseEntity.Get(), nullptr);
    EXPECT_EQ(drag->lineState, LineState::Hiding) << "a destroyed character counts as missing";
}

} // namespace

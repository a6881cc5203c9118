// The small UI and scene behaviours: flying coins, floating and pulsing scales, fades, the UI
// mesh effects, the sound trigger, the animation-state speed controller and the effect tools;
// and every template value they would divide by, which must give no NaN.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "effects/AnimationSpeedController.h"
#include "effects/EffectTools.h"
#include "effects/FeiJinbiCom.h"
#include "effects/FloatCom.h"
#include "effects/GradientController.h"
#include "effects/LineState.h"
#include "effects/ScaleController.h"
#include "effects/TextCurveController.h"
#include "effects/TransparentCom.h"
#include "effects/effectComponents.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMesh.h"
#include "support/PresentationFixture.h"

namespace {

using engine::Color;
using engine::Vector3;

// Keeps the last mesh the canvas built, after the effects before it.
class MeshTap : public engine::BaseMeshEffect {
public:
    // Empty until the canvas has built the object's mesh once, so a test runs a frame before it
    // reads this.
    engine::UIMesh mesh;
    void ModifyMesh(engine::UIMesh &m) override { mesh = m; }
};

// An image whose mesh is one triangle, for a gradient over fewer than four corners.
class TriangleImage : public engine::Image {
public:
    // Ignores the rect and the draw context: the same three white corners come out whatever size
    // the object has.
    bool PopulateMesh(engine::UIMesh &mesh, engine::UIDrawContext &) override {
        mesh.vertices = {
            {{0, 0, 0}, Color::White(), {}}, {{10, 0, 0}, Color::White(), {}}, {{0, 10, 0}, Color::White(), {}}};
        mesh.indices = {0, 1, 2};
        return true;
    }
};

// isfinite turns down infinities as well as NaN, so a division by zero is caught whether its
// numerator was zero or not.
bool Finite(const Vector3 &v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const Color &c) {
    return std::isfinite(c.r) && std::isfinite(c.g) && std::isfinite(c.b) && std::isfinite(c.a);
}

class SmallBehavioursTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The coins draw their waits at random. A fixed seed makes them repeatable, and the coin
        // test needs one that lasts longer than two frames.
        f.engine().random().Seed(3);
        canvas = f.MakeCanvas();
    }
    // Rounds to the nearest frame, so 0.6 s gives 36 frames even if the float product falls
    // slightly short.
    void Seconds(float s) { f.Frame(static_cast<int>(std::lround(s * 60.0f))); }
    // A canvas object with a widget and, after it, the effect and a tap that keeps the mesh.
    template <class Widget, class Effect>
    std::pair<Effect *, MeshTap *> MeshOf(float w, float h, const std::function<void(Widget &, Effect &)> &setup) {
        // The order of the components matters: the tap sees only what the effects added before it
        // have done, so it has to come last. setup runs before a frame is drawn, and the first
        // mesh is therefore built with the test's values.
        engine::GameObject *go =
            f.scene().CreateObjectWithTransform<engine::RectTransform>("Widget", canvas->transform());
        static_cast<engine::RectTransform *>(go->transform())->sizeDelta = {w, h};
        Widget *widget = go->AddComponent<Widget>();
        Effect *effect = go->AddComponent<Effect>();
        setup(*widget, *effect);
        MeshTap *tap = go->AddComponent<MeshTap>();
        return {effect, tap};
    }

    test::PresentationFixture f{160, 90};
    engine::Canvas *canvas = nullptr;
};

TEST_F(SmallBehavioursTest, ACoinWaitsInvisibleThenFliesAndStopsAtItsFirstTargetWithoutFlyBack) {
    engine::Transform *counter = f.scene().CreateObject("Counter")->transform();
    counter->SetPosition({4, 2, 0});
    engine::GameObject *go = f.scene().CreateObject("Coin");
    // Switched off while the fields are set, because enabling the coin is what starts its wait and
    // its flight.
    go->SetActive(false);
    auto *coin = go->AddComponent<FeiJinbiCom>();
    coin->target = engine::Handle<engine::Transform>(counter);
    coin->curve1 = engine::AnimationCurve::Linear();
    coin->flyDuration1 = 1.0f;
    coin->flyDuration2 = 2.0f;
    coin->flyBack = false;
    go->SetActive(true);
    EXPECT_GE(coin->wait(), 0.0f);
    EXPECT_LE(coin->wait(), 0.5f);
    float wait = coin->wait();
    f.Frame();
    // Guards the next check: with a wait of a frame or so the coin could already be flying, and
    // the scale of zero would prove nothing.
    ASSERT_GT(wait, 2.0f / 60.0f) << "the seed gives a wait of some frames";
    EXPECT_EQ(go->transform()->localScale(), Vector3::Zero());
    // 61 frames have now passed, about 1.017 s. With a wait between 0.033 s and 0.5 s the coin has
    // flown for 0.52 s to 0.98 s of its one second, so it is visible and on its way but has not
    // arrived.
    Seconds(0.5f + 0.5f);
    EXPECT_TRUE(go->activeSelf());
    EXPECT_EQ(go->transform()->localScale(), Vector3::One());
    EXPECT_GT(go->transform()->position().x, 0.5f);
    // The total is now 97 frames, about 1.62 s. The latest end of the first leg is 0.5 + 1 = 1.5
    // s, while flyDuration2 is still ahead at 2 s, so being off here shows that the first duration
    // ended the flight.
    Seconds(0.6f);
    EXPECT_FALSE(go->activeSelf()) << "without flyBack it ends at flyDuration1";
    EXPECT_EQ(go->transform()->position(), Vector3::Zero()) << "disabled, it goes back";
}

TEST_F(SmallBehavioursTest, FloatingAndPulsingScalesRestAtMinForTheNegativeHalf) {
    engine::GameObject *icon = f.scene().CreateObject("Icon");
    icon->SetActive(false);
    auto *floating = icon->AddComponent<FloatCom>();
    // With the scale change off, the size must stay at one while the position still moves, which
    // separates the two motions in the loop below.
    floating->scaleChange = false;
    icon->SetActive(true);
    engine::GameObject *pulse = f.scene().CreateObject("Pulse");
    auto *scale = pulse->AddComponent<ScaleController>();
    scale->min = 0.5f;
    scale->max = 2.0f;
    scale->speed = 3.0f;
    Vector3 start = icon->transform()->localPosition();
    bool moved = false;
    int atMin = 0, frames = 0;
    for (int i = 0; i < 240; ++i, ++frames) {
        f.Frame();
        moved = moved || icon->transform()->localPosition() != start;
        EXPECT_EQ(icon->transform()->localScale(), Vector3::One()) << "scaleChange off: it only drifts";
        float s = pulse->transform()->localScale().x;
        ASSERT_GE(s, 0.5f);
        ASSERT_LE(s, 2.0f);
        // An exact comparison works because the scale rests on min itself for the negative half of
        // its wave and does not just come close. Over 240 frames that should be about 120, give or
        // take 24.
        atMin += s == 0.5f ? 1 : 0;
    }
    EXPECT_TRUE(moved);
    EXPECT_NEAR(atMin, frames / 2, frames / 10);
}

TEST_F(SmallBehavioursTest, AGradientCutsAnImageIntoAGridAndColoursATextByHeight) {
    auto [gradient, tap] =
        MeshOf<engine::Image, GradientController>(40, 20, [](engine::Image &, GradientController &g) {
            g.gradient = engine::Gradient({{Color::Red(), 0}, {Color::Blue(), 1}}, {});
        });
    f.Frame();
    // A grid of 5 by 5 points, so 4 * 4 = 16 cells of two triangles each make the 32.
    ASSERT_EQ(tap->mesh.vertices.size(), 25u);
    EXPECT_EQ(tap->mesh.triangleCount(), 32);
    // Both refer into the tap's mesh, which a later frame may overwrite, so they are used up
    // before the next f.Frame().
    const engine::UIVertex &bottom = tap->mesh.vertices.front(), &top = tap->mesh.vertices.back();
    EXPECT_EQ(bottom.color, Color::Red());
    EXPECT_EQ(top.color, Color::Blue());
    EXPECT_EQ(top.uv, engine::Vector2(1, 1));

    auto [onText, textTap] =
        MeshOf<engine::Text, GradientController>(100, 30, [](engine::Text &t, GradientController &g) {
            t.text = "Hi";
            t.fontSize = 20;
            g.angle = 90.0f;
            g.gradient = engine::Gradient({{Color::Green(), 0}, {Color::Black(), 1}}, {});
        });
    f.Frame();
    // Each glyph brings two triangles whose corners are not shared, 2 * 6 = 12 vertices for "Hi".
    ASSERT_EQ(textTap->mesh.vertices.size(), 12u) << "two glyph quads, as triangles";
    float leftmost = 1e9f;
    Color leftColour;
    // Looks for the vertex with the smallest x. Several corners can share it and the first one
    // found is kept, which does no harm: with the gradient running along x they have the same
    // colour.
    for (const engine::UIVertex &v : textTap->mesh.vertices)
        if (v.position.x < leftmost)
            leftmost = v.position.x, leftColour = v.color;
    EXPECT_EQ(leftColour, Color::Green()) << "at 90 degrees the gradient runs along x";
}

TEST_F(SmallBehavioursTest, AGradientOnNeitherTextNorImageLeavesNoGeometry) {
    engine::GameObject *go = f.scene().CreateObjectWithTransform<engine::RectTransform>("Bare", canvas->transform());
    go->AddComponent<TriangleImage>();
    // The effect looks for a text or an image on its object: a raw image is neither until found.
    engine::GameObject *other =
        f.scene().CreateObjectWithTransform<engine::RectTransform>("Other", canvas->transform());
    auto *g = other->AddComponent<GradientController>();
    engine::UIMesh mesh;
    mesh.vertices = {{{0, 0, 0}, Color::White(), {}}, {{1, 0, 0}, Color::White(), {}}, {{0, 1, 0}, Color::White(), {}}};
    mesh.indices = {0, 1, 2};
    // Called directly, since this object has no widget whose mesh the canvas could build and pass
    // on.
    g->ModifyMesh(mesh);
    EXPECT_TRUE(mesh.vertices.empty());
    // The indices have to go together with the vertices; left behind, they would point past the
    // end of an empty list.
    EXPECT_TRUE(mesh.indices.empty());
}

TEST_F(SmallBehavioursTest, TheCurveBendsATextByItsWidth) {
    auto [curve, tap] = MeshOf<engine::Text, TextCurveController>(200, 40, [](engine::Text &t, TextCurveController &c) {
        t.text = "WAVE";
        t.fontSize = 20;
        // The curve climbs from 0 at the left end of the text to 0.5 at the right, and its value
        // is multiplied by the width. A text 60 wide is thus lifted by about 30 at its right end.
        c.curve = engine::AnimationCurve::Linear(0, 0, 1, 0.5f);
    });
    f.Frame();
    ASSERT_FALSE(tap->mesh.vertices.empty());
    float x0 = 1e9f, x1 = -1e9f, yLeft = 0, yRight = 0;
    // Finds the outermost vertices on both sides. Either may be a top or a bottom corner of its
    // glyph, which shifts the difference in height by up to a glyph; asking for 0.3 of the width
    // where 0.5 is expected leaves room for that.
    for (const engine::UIVertex &v : tap->mesh.vertices) {
        if (v.position.x < x0)
            x0 = v.position.x, yLeft = v.position.y;
        if (v.position.x > x1)
            x1 = v.position.x, yRight = v.position.y;
    }
    EXPECT_GT(yRight - yLeft, (x1 - x0) * 0.3f) << "the right end is lifted by about half the width";
}

TEST_F(SmallBehavioursTest, TemplateValuesThatWouldDivideByZeroAreLoggedOnceAndGiveNoNaN) {
    // make fills the object and returns a check to be run after a second of frames. The checks
    // hold raw pointers and references to the object and its components, so they are valid only
    // until the loop destroys it.
    struct Row {
        const char *name;
        std::function<std::function<bool()>(engine::GameObject &)> make; // returns "all finite"
    } rows[] = {
        {"gradient with line 1",
         [this](engine::GameObject &go) {
             go.AddComponent<engine::Image>();
             go.AddComponent<GradientController>()->line = 1;
             auto *tap = go.AddComponent<MeshTap>();
             return std::function<bool()>([tap] {
                 // The mesh must not be empty: a loop over no vertices would find nothing wrong
                 // and let a lost mesh pass. The corners must also keep the image's own white,
                 // since no gradient can be laid over them.
                 bool ok = !tap->mesh.vertices.empty();
                 for (const auto &v : tap->mesh.vertices)
                     ok = ok && Finite(v.position) && Finite(v.color) && v.color == Color::White();
                 return ok;
             });
         }},
        {"gradient over a flat image",
         [](engine::GameObject &go) {
             // Replaces the 40 by 20 set by the loop. The gradient runs along the height, which is
             // now zero, so there is no range to place a vertex in and each one takes the first
             // key, red.
             static_cast<engine::RectTransform *>(go.transform())->sizeDelta = {40, 0};
             go.AddComponent<engine::Image>();
             auto *g = go.AddComponent<GradientController>();
             g->gradient = engine::Gradient({{Color::Red(), 0}, {Color::Blue(), 1}}, {});
             auto *tap = go.AddComponent<MeshTap>();
             return std::function<bool()>([tap] {
                 bool ok = !tap->mesh.vertices.empty();
                 for (const auto &v : tap->mesh.vertices)
                     ok = ok && Finite(v.position) && v.color == Color::Red();
                 return ok;
             });
         }},
        {"gradient over three corners",
         [](engine::GameObject &go) {
             go.AddComponent<TriangleImage>();
             go.AddComponent<GradientController>();
             auto *tap = go.AddComponent<MeshTap>();
             // Three corners are too few to build a grid from, so the mesh has to come through
             // with the count it had.
             return std::function<bool()>([tap] { return tap->mesh.vertices.size() == 3; });
         }},
        {"curve over no width",
         [](engine::GameObject &go) {
             // The lift is the curve's value times the width, here 5 * 0 = 0. The corners
             // therefore stay within 10 of the middle, half of the height of 20.
             static_cast<engine::RectTransform *>(go.transform())->sizeDelta = {0, 20};
             go.AddComponent<engine::Image>();
             go.AddComponent<TextCurveController>()->curve = engine::AnimationCurve::Constant(0, 1, 5);
             auto *tap = go.AddComponent<MeshTap>();
             return std::function<bool()>([tap] {
                 bool ok = tap->mesh.vertices.size() == 4;
                 for (const auto &v : tap->mesh.vertices)
                     ok = ok && Finite(v.position) && std::fabs(v.position.y) <= 10.0f;
                 return ok;
             });
         }},
        {"fade of duration 0",
         [](engine::GameObject &go) {
             auto *image = go.AddComponent<engine::Image>();
             // Switched off before the fade is added, so the enable that starts it already sees
             // the odd duration. A fade with no length has to end at once, fully opaque.
             go.SetActive(false);
             go.AddComponent<TransparentCom>()->duration = 0.0f;
             go.SetActive(true);
             return std::function<bool()>([image] { return image->color.a == 1.0f; });
         }},
        {"fade of negative duration",
         [](engine::GameObject &go) {
             auto *image = go.AddComponent<engine::Image>();
             go.SetActive(false);
             // A negative duration counts as no length too and must not run the fade backwards or
             // leave the alpha outside its range.
             go.AddComponent<TransparentCom>()->duration = -2.0f;
             go.SetActive(true);
             return std::function<bool()>([image] { return image->color.a == 1.0f; });
         }},
        {"coin with flyDuration1 0",
         [this](engine::GameObject &go) {
             engine::Transform *a = f.scene().CreateObject("A")->transform();
             engine::Transform *b = f.scene().CreateObject("B")->transform();
             a->SetPosition({1, 1, 0});
             b->SetPosition({3, 0, 0});
             go.SetActive(false);
             auto *coin = go.AddComponent<FeiJinbiCom>();
             coin->target = engine::Handle<engine::Transform>(a);
             coin->target2 = engine::Handle<engine::Transform>(b);
             // The first leg has no length, so the coin goes straight on to the second. That one
             // lasts until 5 s, which is why the coin must still be active after the single second
             // of the loop.
             coin->flyDuration1 = 0.0f;
             coin->flyDuration2 = 5.0f;
             go.SetActive(true);
             return std::function<bool()>([&go] { return go.activeSelf() && Finite(go.transform()->position()); });
         }},
        {"coin with flyDuration1 not a number",
         [](engine::GameObject &go) {
             go.SetActive(false);
             auto *coin = go.AddComponent<FeiJinbiCom>();
             // Comparisons with NaN come out false, so a test for the end of the flight would
             // never succeed on its own. The coin has to notice the value and switch itself off,
             // with its position still finite.
             coin->flyDuration1 = std::nanf("");
             coin->flyDuration2 = 5.0f;
             go.SetActive(true);
             return std::function<bool()>([&go] { return !go.activeSelf() && Finite(go.transform()->position()); });
         }},
        {"coin with flyDuration2 below flyDuration1",
         [this](engine::GameObject &go) {
             engine::Transform *a = f.scene().CreateObject("A")->transform();
             go.SetActive(false);
             auto *coin = go.AddComponent<FeiJinbiCom>();
             coin->target = engine::Handle<engine::Transform>(a);
             coin->flyDuration1 = 0.1f;
             // The second leg would last 0.05 - 0.1 = -0.05 s. The coin must end instead of
             // dividing by that, and even the longest wait of 0.5 s leaves it time to do so within
             // the second.
             coin->flyDuration2 = 0.05f;
             go.SetActive(true);
             return std::function<bool()>([&go] { return !go.activeSelf() && Finite(go.transform()->position()); });
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Opened before make() runs, because some of these values are already met while the object
        // is being enabled.
        engine::LogCapture log;
        // The row's name is part of the object's name, so the count of messages below picks out
        // this object alone.
        engine::GameObject *go = f.scene().CreateObjectWithTransform<engine::RectTransform>(
            std::string("Odd ") + row.name, canvas->transform());
        static_cast<engine::RectTransform *>(go->transform())->sizeDelta = {40, 20};
        std::function<bool()> finite = row.make(*go);
        Seconds(1.0f);
        EXPECT_TRUE(finite());
        // Sixty updates have run by now and still exactly one message may name the object: the odd
        // value is reported, but not again in each frame.
        EXPECT_EQ(log.CountContaining(go->name()), 1) << log.Dump();
        f.scene().Destroy(go);
        f.Frame();
    }
}

TEST(AnimationSpeedControllerTest, ASecondEntryCountsAsFinishedAtOnce) {
    test::TestEngine t;
    // The controller file names its behaviour by type, so the types have to be registered before
    // the controller is loaded.
    RegisterEffectComponents(t.engine());
    t.assetDir().Write("Anim/speedy.json", R"({"clips": [
        {"name": "daiji", "loop": true},
        {"name": "skill", "length": 0.5, "loop": true, "behaviours": [{"type": "AnimationSpeedController",
            "fields": {"speed": 2, "finishToDaiji": true}}]}]})");
    engine::GameObject *body = t.scene().CreateObject("Body");
    body->AddComponent<engine::SpriteRenderer>();
    auto *animator = body->AddComponent<engine::Animator>();
    animator->SetController(t.engine().assets().Load<engine::AnimatorController>("Anim/speedy"));
    t.Frame();
    animator->SetTrigger("skill");
    // Three frames are enough to enter the clip and well short of the 15 it lasts at double speed.
    t.Frame(3);
    EXPECT_EQ(animator->currentClipName(), "skill");
    EXPECT_EQ(animator->speed(), 2.0f);
    // 23 frames since the trigger, past the 15 that 0.25 s takes. The clip loops and would not end
    // by itself, so it is the behaviour that goes back to "daiji" and restores the speed to 1.
    t.Frame(20);
    EXPECT_EQ(animator->currentClipName(), "daiji") << "0.5 s at speed 2 is a quarter second";
    EXPECT_EQ(animator->speed(), 1.0f);
    // Kept: the tick is never reset, so the next entry goes back at its first update.
    animator->SetTrigger("skill");
    // After the same three frames the first entry was still playing "skill"; this time the
    // animator is already back.
    t.Frame(3);
    EXPECT_EQ(animator->currentClipName(), "daiji");
}

TEST(EffectToolsTest, ListsDepthFirstNamesEnumeratorsAndCopiesUnderTheSameName) {
    test::TestEngine t;
    engine::GameObject *root = t.scene().CreateObject("Boom");
    engine::GameObject *a = t.scene().CreateObject("A", root->transform());
    engine::GameObject *a1 = t.scene().CreateObject("A1", a->transform());
    engine::GameObject *b = t.scene().CreateObject("B", root->transform());
    // An inactive child has to be listed too: b is part of the expected list below.
    b->SetActive(false);
    std::vector<engine::ParticleSystem *> expected;
    // The order is the one expected from the search: A1 lies under A and so comes before B, its
    // parent's sibling. A itself has no particle system and leaves no gap in the list.
    for (engine::GameObject *go : {root, a1, b})
        expected.push_back(go->AddComponent<engine::ParticleSystem>());
    EXPECT_EQ(EffectTools::GetParticalSystems(root->transform()), expected);
    EXPECT_TRUE(EffectTools::GetAnimators(root->transform()).empty());
    EXPECT_EQ(EffectTools::GetEnumDesc(LineState::Hiding), "Hiding");
    // A number that belongs to no enumerator gives an empty string and not a neighbouring name.
    EXPECT_EQ(EffectTools::GetEnumDesc(static_cast<LineState>(7)), "");
    engine::GameObject *copy = EffectTools::Instantiate(*root);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Boom");
}

} // namespace

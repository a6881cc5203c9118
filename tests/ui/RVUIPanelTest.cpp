// The panel's sequences and the switch-animation pieces, on an engine with tweens and a fixed
// step, without the game around them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "support/PresentationFixture.h"
#include "ui/framework/NoneRotateViewAnim.h"
#include "ui/framework/NoneSwitchViewAnim.h"
#include "ui/framework/NormalAlphaViewAnim.h"
#include "ui/framework/NormalSwitchViewAnim.h"
#include "ui/framework/PopupViewBaseAnim.h"
#include "ui/framework/PopupViewSpringAnim.h"
#include "ui/framework/QuickUseViewAnim.h"
#include "ui/framework/RVUIPanel.h"
#include "ui/framework/ViewTweenAnimation.h"

namespace {

using engine::Vector3;

// The members are public because the rows' functions reach them through an RVUIPanelTest
// reference, which code in a derived test class may not do with protected members.
class RVUIPanelTest : public testing::Test {
public:
    // Advances by seconds in frames of at most 1/60 s.
    void Run(float seconds) {
        // Repeated subtraction can leave a tiny rest, and the limit keeps that from becoming one
        // more frame. Run(0.06f) makes three steps of 1/60 s and one of about 0.01 s.
        while (seconds > 1e-6f) {
            float step = std::min(seconds, 1.0f / 60.0f);
            f.engine().Step(step);
            seconds -= step;
        }
    }
    // The direction is set after the component is added, so pieces must be in place before BringIn
    // or BringBack is called, not before the panel exists.
    template <class T> T *Add(KMViewAnimType type) {
        T *anim = obj->AddComponent<T>();
        anim->_KMViewAnimType = type;
        return anim;
    }
    // Both callbacks write to the same list as those of BringBack, so one comparison checks which
    // of them ran and in what order.
    void BringIn(float delay = 0.0f) {
        panel->PlayBringIn(
            delay, [this] { events.push_back("in start"); }, [this] { events.push_back("in end"); });
    }
    void BringBack() {
        panel->PlayBringBack([this] { events.push_back("back start"); }, [this] { events.push_back("back end"); });
    }
    Vector3 scale() const { return obj->transform()->localScale(); }

    test::PresentationFixture f;
    // The order of these members matters: the object is made in the fixture's scene and the panel
    // on the object, so f has to come first. The table test points obj and panel at a new object
    // for each row, and the helpers follow.
    engine::GameObject *obj = f.scene().CreateObject("View");
    RVUIPanel *panel = obj->AddComponent<RVUIPanel>();
    std::vector<std::string> events;
};

TEST_F(RVUIPanelTest, EachSwitchAnimationPlaysItsPieceForItsOwnDirection) {
    // The lengths are how long each direction must take, and the checks run at the start and end
    // of the bring-in and at the end of the bring-back. The component types differ at compile
    // time, so a row holds a function that adds them.
    struct Row {
        const char *name;
        std::function<void(RVUIPanelTest &)> add;
        float inLength;
        std::function<void(RVUIPanelTest &)> checkInStart;
        std::function<void(RVUIPanelTest &)> checkInEnd;
        float backLength;
        std::function<void(RVUIPanelTest &)> checkBackEnd;
    };
    // The tag carries only a type: std::type_identity<T>{} lets a plain function argument choose T
    // without constructing a component. The returned function adds one T for each direction.
    auto both = [](auto tag) {
        using T = typename decltype(tag)::type;
        return [](RVUIPanelTest &t) {
            t.Add<T>(KMViewAnimType::BringIn);
            t.Add<T>(KMViewAnimType::BringBack);
        };
    };
    // Captures the vector by value, because the returned check runs long after this call has
    // ended.
    auto scaleIs = [](Vector3 s) {
        return [s](RVUIPanelTest &t) {
            EXPECT_NEAR(t.scale().x, s.x, 1e-5f);
            EXPECT_NEAR(t.scale().y, s.y, 1e-5f);
            EXPECT_NEAR(t.scale().z, s.z, 1e-5f);
        };
    };
    auto nothing = [](RVUIPanelTest &) {};
    const std::vector<Row> rows = {
        {"PopupViewSpringAnim", both(std::type_identity<PopupViewSpringAnim>{}), 0.3f, scaleIs(Vector3::Zero()),
         scaleIs(Vector3::One()), 0.3f, scaleIs(Vector3::Zero())},
        {"PopupViewBaseAnim", both(std::type_identity<PopupViewBaseAnim>{}), 1.0f, scaleIs({0, 0.8f, 1}),
         scaleIs(Vector3::One()), 0.5f, scaleIs(Vector3::Zero())},
        {"QuickUseViewAnim", both(std::type_identity<QuickUseViewAnim>{}), 1.0f, scaleIs({0, 0.8f, 1}),
         scaleIs(Vector3::One()), 1.0f, scaleIs(Vector3::Zero())},
        {"NoneRotateViewAnim", both(std::type_identity<NoneRotateViewAnim>{}), 0.5f, nothing,
         [](RVUIPanelTest &t) {
             Vector3 e = t.obj->transform()->localEulerAngles();
             EXPECT_NEAR(e.x, 1.0f, 1e-3f);
             EXPECT_NEAR(e.y, 1.0f, 1e-3f);
             EXPECT_NEAR(e.z, 1.0f, 1e-3f);
         },
         0.5f, nothing},
        {"NormalAlphaViewAnim with a canvas group",
         [](RVUIPanelTest &t) {
             t.obj->AddComponent<engine::CanvasGroup>()->alpha = 0.0f;
             t.Add<NormalAlphaViewAnim>(KMViewAnimType::BringIn);
             t.Add<NormalAlphaViewAnim>(KMViewAnimType::BringBack);
         },
         0.08f, nothing,
         [](RVUIPanelTest &t) { EXPECT_FLOAT_EQ(t.obj->GetComponent<engine::CanvasGroup>()->alpha, 1.0f); }, 0.08f,
         [](RVUIPanelTest &t) { EXPECT_FLOAT_EQ(t.obj->GetComponent<engine::CanvasGroup>()->alpha, 0.0f); }},
        {"NormalAlphaViewAnim without a canvas group: a piece of no length",
         both(std::type_identity<NormalAlphaViewAnim>{}), 0.0f, nothing, scaleIs(Vector3::One()), 0.0f,
         scaleIs(Vector3::One())},
        {"NormalSwitchViewAnim: a pause", both(std::type_identity<NormalSwitchViewAnim>{}), 0.3f, nothing,
         scaleIs(Vector3::One()), 0.3f, scaleIs(Vector3::One())},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        RVUIPanelTest &t = *this;
        // A new object for each row keeps the pieces of earlier rows from playing along.
        obj = f.scene().CreateObject(row.name);
        panel = obj->AddComponent<RVUIPanel>();
        row.add(t);
        events.clear();
        BringIn();
        // No frame has run yet, so this sees what PlayBringIn sets at once, such as scale 0 for
        // the spring.
        row.checkInStart(t);
        // Brackets the length from both sides. For 0.3 s, the end must be missing after 0.25 s and
        // present after 0.31 s. A piece of no length skips the first half, since there is no time
        // before its end to look at.
        if (row.inLength > 0.05f) {
            Run(row.inLength - 0.05f);
            EXPECT_EQ(events, (std::vector<std::string>{"in start"})) << "not finished before its length";
        }
        Run(0.06f);
        EXPECT_EQ(events, (std::vector<std::string>{"in start", "in end"}));
        row.checkInEnd(t);
        events.clear();
        BringBack();
        // The way back has its own length: PopupViewBaseAnim takes 1.0 s in but only 0.5 s out.
        if (row.backLength > 0.05f) {
            Run(row.backLength - 0.05f);
            EXPECT_EQ(events, (std::vector<std::string>{"back start"}));
        }
        Run(0.06f);
        EXPECT_EQ(events, (std::vector<std::string>{"back start", "back end"}));
        row.checkBackEnd(t);
    }
}

TEST_F(RVUIPanelTest, NoneSwitchRestoresTheScaleItsBringBackStored) {
    auto *in = Add<NoneSwitchViewAnim>(KMViewAnimType::BringIn);
    auto *back = Add<NoneSwitchViewAnim>(KMViewAnimType::BringBack);
    in->Duration = back->Duration = 0.2f;
    auto *group = obj->AddComponent<engine::CanvasGroup>();
    // The value 0.5 is what the bring-back has to remember. It is neither the usual 1 nor the 2
    // set later, so finding it at the end proves that it was stored and restored.
    obj->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
    BringBack();
    Run(0.3f);
    EXPECT_FLOAT_EQ(back->fromScale.x, 0.5f);
    EXPECT_FLOAT_EQ(scale().x, 0.5f) << "the bring-back keeps the scale";
    obj->transform()->SetLocalScale({2, 2, 2});
    group->alpha = 0.0f;
    BringIn();
    // Checked before any frame: the bring-in makes the group opaque at once, while the scale is
    // checked only after its 0.2 s.
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(scale().x, 0.5f);
}

TEST_F(RVUIPanelTest, ThePiecesStartAfterTheDelayAndRunOnUnscaledTime) {
    Add<PopupViewSpringAnim>(KMViewAnimType::BringIn);
    f.engine().time().SetTimeScale(0.0f);
    BringIn(0.5f);
    // Game time stands still, yet the animation must move. At 0.45 s the 0.5 s delay still holds;
    // at 0.85 s both the delay and the 0.3 s spring are over.
    Run(0.45f);
    EXPECT_FLOAT_EQ(scale().x, 0.0f);
    Run(0.4f);
    EXPECT_FLOAT_EQ(scale().x, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"in start", "in end"}));
    EXPECT_TRUE(panel->IsShow());
    // _endShowingTime stays 0: "in the showing animation" only while no game time has passed.
    EXPECT_TRUE(panel->IsInShowingAnim());
    // One frame of running game time is enough to move past an end time of 0.
    f.engine().time().SetTimeScale(1.0f);
    Run(1.0f / 60.0f);
    EXPECT_FALSE(panel->IsInShowingAnim());
}

TEST_F(RVUIPanelTest, ShowingAgainStopsTheBringBackWithoutItsEndAndHidingCompletesTheBringIn) {
    BringIn();
    Run(1.0f);
    BringBack();
    EXPECT_FALSE(panel->IsShow()) << "hidden from the start of the bring-back";
    // No piece was added, so the default animation plays, and 0.2 s falls inside its 0.5 s
    // bring-back. The new bring-in stops it there, which is why "back end" is missing from the
    // list below.
    Run(0.2f);
    BringIn();
    EXPECT_TRUE(panel->IsShow());
    Run(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"in start", "in end", "back start", "in start", "in end"}));
    EXPECT_FLOAT_EQ(scale().x, 1.0f);

    events.clear();
    BringIn();
    Run(0.1f);
    // The unfinished bring-in must fire its end inside this call, so it is checked before the next
    // frame, when "back start" has not run yet either.
    BringBack();
    EXPECT_EQ(events, (std::vector<std::string>{"in start", "in end"})) << "completed inside the hide";
    Run(1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"in start", "in end", "back start", "back end"}));

    events.clear();
    BringIn();
    // No frame has run since BringIn, so its start callback is still waiting and must never come.
    panel->Init();
    Run(1.0f);
    EXPECT_TRUE(events.empty()) << "Init kills both without completing";
}

TEST_F(RVUIPanelTest, OnlyABringBackPieceMeansAnEmptyBringInAndAnAuthoredTweenIsFreshEachTime) {
    Add<PopupViewSpringAnim>(KMViewAnimType::BringBack);
    BringIn();
    EXPECT_FLOAT_EQ(scale().x, 1.0f) << "no default pop";
    EXPECT_TRUE(events.empty());
    Run(1.0f / 60.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"in start", "in end"}));

    auto *move = obj->AddComponent<ViewTweenAnimation>();
    move->property = engine::TweenProperty::LocalMove;
    move->to = {0, 50, 0};
    move->duration = 0.2f;
    BringIn();
    // Keeps the first tween to compare with. It ends at 0.2 s, and the next bring-in must build
    // another one from the same component.
    engine::TweenHandle first = move->tween();
    Run(0.3f);
    EXPECT_FLOAT_EQ(obj->transform()->localPosition().y, 50.0f);
    // Without this reset the object would already be at 50, and the last check would pass even if
    // nothing played.
    obj->transform()->SetLocalPosition({0, 0, 0});
    BringIn();
    EXPECT_NE(move->tween().tween(), first.tween()) << "the finished tween is replaced";
    Run(0.3f);
    EXPECT_FLOAT_EQ(obj->transform()->localPosition().y, 50.0f) << "and plays again";
}

TEST(PopupViewSpringAnimTest, TheSpringCurveRunsFromZeroToOneAndClampsItsTime) {
    EXPECT_FLOAT_EQ(PopupViewSpringAnim::spring(0.0f, 1.0f, 0, 0), 0.0f);
    EXPECT_FLOAT_EQ(PopupViewSpringAnim::spring(1.0f, 1.0f, 0, 0), 1.0f);
    EXPECT_FLOAT_EQ(PopupViewSpringAnim::spring(3.0f, 1.0f, 0, 0), 1.0f);
    EXPECT_FLOAT_EQ(PopupViewSpringAnim::spring(-1.0f, 1.0f, 0, 0), 0.0f);
    // Both calls are half-way, 0.15 / 0.3 and 0.5 / 1.0, so the last two arguments, 5 and 9
    // against 0 and 0, must make no difference. The calls above show the clamp: 3 counts as 1 and
    // -1 as 0.
    EXPECT_FLOAT_EQ(PopupViewSpringAnim::spring(0.15f, 0.3f, 5, 9), PopupViewSpringAnim::spring(0.5f, 1.0f, 0, 0))
        << "only time / duration counts";
}

} // namespace

// HButton's event order and primary-button rule, HLongButton's long press, the feedback components' target.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/PresentationFixture.h"
#include "ui/framework/ButtonPosition.h"
#include "ui/framework/ButtonScale.h"
#include "ui/framework/HButton.h"
#include "ui/framework/HLongButton.h"

namespace {

// A screen position. The test buttons are placed at offset 0, 0 on the canvas, so a pointer event
// here lands in the middle of them.
constexpr engine::Vector2 kCentre{160, 90};

class HButtonTest : public ::testing::Test {
protected:
    // Stops short of adding a button, because the tests choose between HButton and HLongButton on
    // the same image.
    void SetUp() override {
        canvas = f.MakeCanvas();
        image = f.MakeImage(canvas->transform(), "Button", 0, 0, 80, 40);
    }
    // Records every callback of the button in order.
    HButton *MakeButton() {
        auto *button = image->gameObject()->AddComponent<HButton>();
        // Handed to the pointer callbacks as a std::any. It must hold an int, since any_cast<int>
        // throws on any other type.
        button->Data = 7;
        button->onPointDown = [this](const std::any &d) {
            events.push_back("down:" + std::to_string(std::any_cast<int>(d)));
        };
        button->onPointUp = [this](const std::any &d) {
            events.push_back("up:" + std::to_string(std::any_cast<int>(d)));
        };
        // Both click hooks are set so that their order shows: onClick listeners run before
        // onClickAction.
        button->onClick.AddListener([this] { events.push_back("onClick"); });
        button->onClickAction = [this](HButton *) { events.push_back("action"); };
        return button;
    }
    test::PresentationFixture f;
    engine::Canvas *canvas = nullptr;
    engine::Image *image = nullptr;
    std::vector<std::string> events;
};

TEST_F(HButtonTest, PointerEventsArriveInOrderAndOnlyThePrimaryButtonCounts) {
    struct Row {
        const char *name;
        bool interactable;
        int mouseButton;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"left click", true, 0, {"down:7", "up:7", "onClick", "action"}},
        {"not interactable: down and up only", false, 0, {"down:7", "up:7"}},
        {"right click: nothing", true, 1, {}},
    };
    // One button serves all the rows, so each pass has to clear the events and set interactable
    // again.
    HButton *button = MakeButton();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        events.clear();
        button->interactable = row.interactable;
        // Input is scheduled by frame number: down in the next frame, up in the one after. The
        // three frames run below cover both and leave one spare.
        int64_t at = f.nextFrame();
        f.input().PointerDown(at, kCentre, row.mouseButton).PointerUp(at + 1, kCentre, row.mouseButton);
        f.Frame(3);
        EXPECT_EQ(events, row.expected);
    }
}

TEST_F(HButtonTest, LongPressFiresOnceAfterMoreThanHalfASecondOfGameTime) {
    auto *button = image->gameObject()->AddComponent<HLongButton>();
    engine::Time &time = f.engine().time();
    // Both moments are read from the engine's own clock inside the callbacks, so the measured hold
    // is game time and does not depend on how fast the test runs.
    float pressTime = -1.0f;
    std::vector<float> longAt;
    int clicks = 0;
    float previousFrameTime = 0.0f;
    button->onPointDown = [&](const std::any &) { pressTime = time.time(); };
    button->onLongTimeClickAction = [&](HLongButton *) { longAt.push_back(time.time()); };
    button->onClickAction = [&](HLongButton *) { ++clicks; };

    int64_t at = f.nextFrame();
    // With the press in the first frame, the release falls in the 61st, and the loop's 62 frames
    // leave one more after it.
    f.input().PointerDown(at, kCentre).PointerUp(at + 60, kCentre);
    for (int i = 0; i < 62; ++i) {
        previousFrameTime = time.time();
        // A list that grows during this frame means the long press fired in it.
        size_t before = longAt.size();
        f.Frame();
        if (longAt.size() != before) {
            // The two checks pin down the frame: its time is past the limit, while the time of the
            // frame before was not.
            EXPECT_GT(longAt.back() - pressTime, HLongButton::duration);
            EXPECT_LE(previousFrameTime - pressTime, HLongButton::duration) << "fired in the first frame past 0.5 s";
        }
    }
    EXPECT_EQ(longAt.size(), 1u) << "one long press however long it is held";
    EXPECT_EQ(clicks, 1) << "the release after a long press still clicks";
    EXPECT_FALSE(button->isLongClick) << "the click clears the long-click flag";

    // A short press: only the click.
    at = f.nextFrame();
    // A hold of ten frames is too short to fire. Running 40 frames, far more than the press needs,
    // would show a timer that went on counting after the release.
    f.input().PointerDown(at, kCentre).PointerUp(at + 10, kCentre);
    f.Frame(40);
    EXPECT_EQ(longAt.size(), 1u);
    EXPECT_EQ(clicks, 2);

    // The long-press callback may swallow the click that follows.
    button->onLongTimeClickAction = [&](HLongButton *b) { b->isTempStopNormalClick = true; };
    at = f.nextFrame();
    f.input().PointerDown(at, kCentre).PointerUp(at + 40, kCentre);
    f.Frame(45);
    EXPECT_EQ(clicks, 2);
}

// A hook that rebinds the button's hooks (a "Buy" click turning the button into "Confirm")
// replaces the closure that is running; it must keep its captures (the sanitizer build reports a
// freed closure, the normal one usually crashes).
TEST_F(HButtonTest, HooksMayRebindTheButtonWhileTheyRun) {
    // Too large for std::function's inline buffer, so the closures live on the heap.
    const std::string buy = "buy, with a label long enough that the closure is kept on the heap";
    const std::string down = "down, with a label long enough that the closure is kept on the heap";
    // The frame number is taken anew on each call, and the press and release are both over on
    // return, so calls can follow one another.
    auto click = [&] {
        int64_t at = f.nextFrame();
        f.input().PointerDown(at, kCentre).PointerUp(at + 1, kCentre);
        f.Frame(3);
    };

    auto *button = image->gameObject()->AddComponent<HButton>();
    button->onClickAction = [this, buy](HButton *b) {
        // Assigning here destroys the stored function whose body is running, unless the button
        // keeps a copy of it for the call.
        b->onClickAction = [this](HButton *) { events.push_back("confirm"); };
        // Reads the capture after the rebinding on purpose; this is the access that fails if the
        // closure has been freed.
        events.push_back(buy);
    };
    // This hook receives only the button's data, so the button itself has to be captured.
    button->onPointDown = [this, down, button](const std::any &) {
        // Clearing the hook also checks that a later press copes with an empty one.
        button->onPointDown = nullptr;
        events.push_back(down);
    };
    click();
    click();
    // The first click gives down and buy. The second gives only "confirm", since the down hook is
    // gone and the click hook has been replaced.
    EXPECT_EQ(events, (std::vector<std::string>{down, buy, "confirm"}));

    events.clear();
    // The old button is removed and a frame run before the next is added, so that a single
    // component answers the clicks on this object.
    image->scene().Destroy(button);
    f.Frame();
    auto *longButton = image->gameObject()->AddComponent<HLongButton>();
    // Repeats the check on HLongButton, whose click hook has its own type and takes an HLongButton
    // pointer.
    longButton->onClickAction = [this, buy](HLongButton *b) {
        b->onClickAction = [this](HLongButton *) { events.push_back("confirm"); };
        events.push_back(buy);
    };
    click();
    click();
    EXPECT_EQ(events, (std::vector<std::string>{buy, "confirm"}));
}

TEST(ButtonFeedbackTest, TweensItsScaleTargetAndSnapsBackWhenDisabled) {
    // Both read their start value from scaleTarget, so scaleTarget is what must move.
    struct Row {
        const char *name;
        // Adds the component and returns it as the common base, so the loop can disable either
        // kind. The value function next to it reads the one number that kind moves.
        std::function<ButtonFeedback *(engine::GameObject *, engine::Transform *)> add;
        std::function<float(const engine::Transform *)> value;
        float pressed;
        float start;
    };
    // ButtonScale takes the target's x scale from 1 to 0.9 while pressed, and ButtonPosition takes
    // its local z from 0 to -30.
    const Row rows[] = {
        {"ButtonScale",
         [](engine::GameObject *go, engine::Transform *target) {
             auto *c = go->AddComponent<ButtonScale>();
             c->scaleTarget = target;
             return static_cast<ButtonFeedback *>(c);
         },
         [](const engine::Transform *t) { return t->localScale().x; }, 0.9f, 1.0f},
        {"ButtonPosition",
         [](engine::GameObject *go, engine::Transform *target) {
             auto *c = go->AddComponent<ButtonPosition>();
             c->scaleTarget = target;
             return static_cast<ButtonFeedback *>(c);
         },
         [](const engine::Transform *t) { return t->localPosition().z; }, -30.0f, 0.0f},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A new fixture for each row, so no held pointer or running tween carries over from the
        // row before.
        test::PresentationFixture p;
        engine::Image *button = p.MakeImage(p.MakeCanvas()->transform(), "Button", 0, 0, 80, 40);
        button->gameObject()->AddComponent<HButton>();
        // The target is a child of the button, and local values are compared, so the movement of
        // one cannot show up in the other.
        engine::GameObject *visual = p.scene().CreateObject("Visual", button->transform());
        // Set up the way a template is: fields bound before the object wakes.
        button->gameObject()->SetActive(false);
        // The object is inactive while scaleTarget is set, so the component already has its target
        // when it wakes and reads the start value.
        ButtonFeedback *feedback = row.add(button->gameObject(), visual->transform());
        button->gameObject()->SetActive(true);
        int64_t at = p.nextFrame();
        // The pointer arrives one frame before it presses. No release is scheduled, so the button
        // stays held to the end of the row.
        p.input().PointerMove(at, kCentre).PointerDown(at + 1, kCentre);
        // Has to outlast the press tween, because the value is then compared with its end point.
        p.Frame(30);
        EXPECT_NEAR(row.value(visual->transform()), row.pressed, 1e-4f) << "the target is what moves";
        EXPECT_FLOAT_EQ(row.value(button->transform()), row.start) << "the own node stays";
        // With the pointer still down, only the disabling can bring the value back. One frame is
        // enough for an exact match, so it is a jump and not a tween.
        feedback->SetEnabled(false);
        p.Frame();
        EXPECT_FLOAT_EQ(row.value(visual->transform()), row.start) << "disabled mid-press: back to the start";
    }
}

} // namespace

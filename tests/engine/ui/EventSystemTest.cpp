// Pointer events from scripted input: order, targets, bubbling, raycast filtering and drags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "support/PresentationFixture.h"

namespace {

using engine::Vector2;

// Shared by all recorders and button listeners, so one list holds the order of events across
// objects. It outlives each test and has to be cleared before use.
std::vector<std::string> g_log;

// Logs the pointer events its object receives as "Name:event".
class Recorder : public engine::Component,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
public:
    // Off by default because any pointer that reaches an object also enters it, and those lines
    // would clutter the logs of tests about presses.
    bool logHover = false;
    void OnPointerDown(engine::PointerEventData &) override { g_log.push_back(name() + ":down"); }
    void OnPointerUp(engine::PointerEventData &) override { g_log.push_back(name() + ":up"); }
    void OnPointerClick(engine::PointerEventData &) override { g_log.push_back(name() + ":click"); }
    void OnPointerEnter(engine::PointerEventData &) override {
        if (logHover)
            g_log.push_back(name() + ":enter");
    }
    void OnPointerExit(engine::PointerEventData &) override {
        if (logHover)
            g_log.push_back(name() + ":exit");
    }
};

// Reads in Update what the UI events of the same frame did.
class FrameWatcher : public engine::Component {
public:
    // Must be set before the first Update, which reads through it without a check.
    bool *clicked = nullptr;
    bool sawClickInUpdate = false;
    void Update() override {
        if (*clicked)
            sawClickInUpdate = true;
    }
};

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list is global, so lines from an earlier test would still be in it.
        g_log.clear();
        canvas = f.MakeCanvas();
    }
    // A button at (x, y) from the canvas centre (screen 160 + x, 90 + y).
    engine::Button *MakeButton(const std::string &name, float x, float y, engine::Transform *parent = nullptr) {
        engine::Image *img = f.MakeImage(parent ? parent : canvas->transform(), name, x, y, 60, 30);
        // The recorder is added ahead of the button, and the tests expect its ":click" line before
        // the button's ":onClick".
        img->gameObject()->AddComponent<Recorder>();
        auto *button = img->gameObject()->AddComponent<engine::Button>();
        button->onClick.AddListener([name] { g_log.push_back(name + ":onClick"); });
        return button;
    }
    std::vector<std::string> Log() const { return g_log; }

    test::PresentationFixture f;
    engine::Canvas *canvas = nullptr;
};

using Lines = std::vector<std::string>;

TEST_F(EventSystemTest, ScriptedClickFiresDownUpClickInOrderOnlyOnThatButton) {
    MakeButton("A", -60, 0);
    MakeButton("B", 60, 0);
    // Screen x 100 is the centre of A, which spans 70 to 130; B spans 190 to 250, so the tap can't
    // touch it.
    f.input().Tap(f.nextFrame(), {100, 90});
    f.Frame(3);
    EXPECT_EQ(Log(), (Lines{"A:down", "A:up", "A:click", "A:onClick"}));
}

TEST_F(EventSystemTest, ReleaseAwayFromThePressedWidget) {
    struct Row {
        const char *name;
        Vector2 release;
    };
    // The first point is the centre of B, the second is clear of both buttons. The outcome must be
    // the same for both.
    const Row rows[] = {{"over another button", {220, 90}}, {"over no UI at all", {10, 10}}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // Each row gets a scene of its own, so no pointer state is carried over from the row
        // before.
        test::PresentationFixture local;
        engine::Canvas *c = local.MakeCanvas();
        for (auto [n, x] : {std::pair{"A", -60.0f}, std::pair{"B", 60.0f}}) {
            engine::Image *img = local.MakeImage(c->transform(), n, x, 0, 60, 30);
            img->gameObject()->AddComponent<Recorder>();
            img->gameObject()->AddComponent<engine::Button>()->onClick.AddListener(
                [n] { g_log.push_back(std::string(n) + ":onClick"); });
        }
        g_log.clear();
        int64_t at = local.nextFrame();
        // The pointer first leaves A, whose right edge is at 130, and is then released elsewhere.
        local.input().PointerDown(at, {100, 90}).PointerMove(at + 1, {150, 90}).PointerUp(at + 2, r.release);
        local.Frame(4);
        // The release still goes to the object that was pressed, so A hears its up and B hears
        // nothing, even when the pointer is over B. A click needs press and release on the same
        // object.
        EXPECT_EQ(g_log, (Lines{"A:down", "A:up"}));
    }
}

TEST_F(EventSystemTest, SecondaryButtonAndNonInteractableButtonDoNotClick) {
    engine::Button *a = MakeButton("A", -60, 0);
    MakeButton("B", 60, 0);
    a->interactable = false;
    int64_t at = f.nextFrame();
    // The last argument selects the pointer button, 1 being a secondary one. It is pressed only
    // after the first tap has ended, so the two sequences don't mix in the log.
    f.input().Tap(at, {100, 90}).PointerDown(at + 3, {220, 90}, 1).PointerUp(at + 4, {220, 90}, 1);
    f.Frame(6);
    // Both still hear down and up; the toolkit click handler runs but the click list stays silent.
    EXPECT_EQ(Log(), (Lines{"A:down", "A:up", "A:click", "B:down", "B:up", "B:click"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAndRaycastsSkipFilteredGraphics) {
    // Parent handles the events; its child image is what the pointer hits.
    engine::Image *parent = f.MakeImage(canvas->transform(), "Panel", 0, 0, 200, 100);
    parent->gameObject()->AddComponent<Recorder>();
    // Has no handler of its own, so an event that hits it climbs to the panel.
    engine::Image *child = f.MakeImage(parent->transform(), "Icon", 0, 0, 40, 40);
    // A front image that ignores raycasts, and a group that lets them through.
    engine::Image *glass = f.MakeImage(canvas->transform(), "Glass", 0, 0, 300, 150);
    // Glass and Veil are created after the panel and lie in front of it. Both carry recorders, so
    // if either caught the tap it would show in the log.
    glass->raycastTarget = false;
    glass->gameObject()->AddComponent<Recorder>();
    engine::Image *veil = f.MakeImage(canvas->transform(), "Veil", 0, 0, 300, 150);
    veil->gameObject()->AddComponent<Recorder>();
    // The group lifts raycast blocking for the image although the image's own raycastTarget is
    // left alone.
    veil->gameObject()->AddComponent<engine::CanvasGroup>()->blocksRaycasts = false;
    (void)child;
    // The raycast returns the graphic that was hit, not the ancestor that ends up handling the
    // event.
    EXPECT_EQ(f.presentation().events->RaycastTop({160, 90}), child->gameObject());
    f.input().Tap(f.nextFrame(), {160, 90});
    f.Frame(3);
    EXPECT_EQ(Log(), (Lines{"Panel:down", "Panel:up", "Panel:click"}));
    // The two front images cover x from 10 to 310 and y from 15 to 165, so this point lies outside
    // every graphic.
    EXPECT_TRUE(f.presentation().events->RaycastTop({5, 5}) == nullptr);
}

TEST_F(EventSystemTest, FrontMostGraphicGetsThePointer) {
    MakeButton("Back", 0, 0);
    MakeButton("Front", 10, 0);
    // Back covers x from 130 to 190 and Front from 140 to 200. The tap lies in both, and the later
    // sibling wins.
    f.input().Tap(f.nextFrame(), {165, 90});
    f.Frame(3);
    EXPECT_EQ(Log(), (Lines{"Front:down", "Front:up", "Front:click", "Front:onClick"}));
}

TEST_F(EventSystemTest, HoverEntersAndExitsAlongTheHierarchy) {
    engine::Button *a = MakeButton("A", -60, 0);
    a->GetComponent<Recorder>()->logHover = true;
    int64_t at = f.nextFrame();
    // The second move stays inside A and must not enter it again; the third leaves it and gives
    // the single exit.
    f.input().PointerMove(at, {100, 90}).PointerMove(at + 1, {102, 90}).PointerMove(at + 2, {10, 10});
    f.Frame(4);
    EXPECT_EQ(Log(), (Lines{"A:enter", "A:exit"}));
}

TEST_F(EventSystemTest, DragTakenOverByScrollViewSendsUpAtDragStartAndNoClick) {
    engine::Image *view = f.MakeImage(canvas->transform(), "View", 0, 0, 200, 100);
    engine::GameObject *contentObject =
        f.scene().CreateObjectWithTransform<engine::RectTransform>("Content", view->transform());
    auto *content = static_cast<engine::RectTransform *>(contentObject->transform());
    content->sizeDelta = {600, 100};
    auto *scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    // Without limits or inertia the content follows the pointer exactly and stops with it, so the
    // final offset can be predicted.
    scroll->movementType = engine::MovementType::Unrestricted;
    scroll->inertia = false;
    MakeButton("Item", 0, 0, content);
    int64_t at = f.nextFrame();
    // The press lands on Item, but the drag belongs to the scroll view above it. The pointer
    // travels 40 pixels left in four steps of 10.
    f.input().Drag(at, {160, 90}, {120, 90}, 4);
    f.Frame(7);
    // Item moves along with the content and is still under the pointer at release, so the missing
    // click comes from the drag and not from where the pointer ended.
    EXPECT_EQ(Log(), (Lines{"Item:down", "Item:up"}));
    EXPECT_NEAR(content->anchoredPosition().x, -40.0f, 0.5f);
}

TEST_F(EventSystemTest, MaskedChildrenAreClippedForDrawingAndRaycasts) {
    engine::Image *view = f.MakeImage(canvas->transform(), "View", 0, 0, 100, 40, engine::Color::Black());
    view->gameObject()->AddComponent<engine::RectMask2D>();
    engine::Image *inside = f.MakeImage(view->transform(), "Inside", 0, 0, 20, 20, engine::Color::Red());
    // The view covers x from 110 to 210. This image is centred on its right edge and covers 200 to
    // 220, so x = 205 is inside the mask and x = 215 is cut off.
    engine::Image *half = f.MakeImage(view->transform(), "Half", 50, 0, 20, 20, engine::Color::Green());
    f.Frame();
    engine::PixelBuffer img = f.presentation().render->CaptureFrame();
    EXPECT_EQ(img.GetPixel(160, 90) & 0xffffffu, 0xff0000u);
    EXPECT_EQ(img.GetPixel(160 + 45, 90) & 0xffffffu, 0x00ff00u) << "the part inside the view";
    EXPECT_EQ(img.GetPixel(160 + 55, 90) & 0xffffffu, 0u) << "the part outside is cut";
    EXPECT_EQ(f.presentation().events->RaycastTop({160 + 45, 90}), half->gameObject());
    // The raycast must agree with the drawing: the hidden half can't be hit, though the image's
    // rect still extends there.
    EXPECT_EQ(f.presentation().events->RaycastTop({160 + 55, 90}), nullptr);
    (void)inside;
}

TEST_F(EventSystemTest, UiEventsComeBeforeUpdatesOfTheSameFrame) {
    bool clicked = false;
    engine::Button *a = MakeButton("A", 0, 0);
    a->onClick.AddListener([&clicked] { clicked = true; });
    auto *watcher = f.scene().CreateObject("Watcher")->AddComponent<FrameWatcher>();
    watcher->clicked = &clicked;
    int64_t at = f.nextFrame();
    f.input().Tap(at, {160, 90});
    // The tap is released in the second of these frames and none follows, so the watcher can only
    // have seen the flag if the click ran before its Update in that same frame.
    f.Frame(2);
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(watcher->sawClickInUpdate) << "the click of frame " << at + 1 << " was visible to Update in that frame";
}

TEST_F(EventSystemTest, TouchesAreTheirOwnPointers) {
    MakeButton("A", -60, 0);
    MakeButton("B", 60, 0);
    int64_t at = f.nextFrame();
    // Two fingers with different ids press and release in the same frames, so neither may replace
    // the other's pressed object.
    f.input().TouchTap(at, 3, {100, 90}).TouchTap(at, 4, {220, 90});
    f.Frame(3);
    // Both presses come in the first frame. In the next one, each finger's release is handled
    // completely, up, click and onClick, before the other finger's begins.
    EXPECT_EQ(Log(), (Lines{"A:down", "B:down", "A:up", "A:click", "A:onClick", "B:up", "B:click", "B:onClick"}));
}

} // namespace

// The persistent views through the whole manager, on the booted game with a fixed-step clock:
// the hooks in order per lifecycle path, reuse, the reopening during a bring-back, failures.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "app/NotificationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "support/ViewFixture.h"
#include "support/testViews.h"
#include "ui/framework/RVUIPanel.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/ViewInfo.h"

namespace {

using Hooks = std::vector<std::string>;

class UIManagerLifecycleTest : public testing::Test {
protected:
    test::ViewFixture f;
    // The list is static and shared by the recording views, so hooks of different views appear in
    // one common order. The tests rely on a new ViewFixture starting with an empty list.
    Hooks &all = test::RecordingView::AllHooks();
};

// A plain TEST, because each case needs a manager of its own: the loop builds a ViewFixture per
// case, and no cached view or registration carries over to the next.
TEST(UIManagerLifecyclePathsTest, HooksRunInOrderOnEveryLifecyclePath) {
    struct Case {
        const char *name;
        bool unloadOnClose;
        std::function<void(test::ViewFixture &)> steps;
        Hooks expected;
    };
    auto show = [](test::ViewFixture &v) { v.ui().ShowPersistentView("Probe", false); };
    auto hide = [](test::ViewFixture &v) { v.ui().HidePersistentView("Probe"); };
    // One whole showing: created, opened with its bring-in, closed with its bring-back.
    const Hooks shownAndHidden = {"OnCreateView",     "ViewBind",       "OnOpen",  "OnOpenAnimStart", "OnOpenAnimEnd",
                                  "OnCloseAnimStart", "OnCloseAnimEnd", "OnClose", "OnRemove"};
    // Takes the first list by value, so shownAndHidden is copied and stays unchanged for the cases
    // that follow.
    auto then = [](Hooks first, const Hooks &more) {
        first.insert(first.end(), more.begin(), more.end());
        return first;
    };
    std::vector<Case> cases = {
        {"shown, then hidden after both animations", false,
         [&](test::ViewFixture &v) {
             show(v);
             v.Run(1.0f);
             hide(v);
             v.Run(1.0f);
         },
         shownAndHidden},
        {"shown twice: the second show only reopens",
         false,
         [&](test::ViewFixture &v) {
             show(v);
             // No frame lies between the two calls, so ReOpen lands between OnOpen and
             // OnOpenAnimStart, whose callback waits for the next frame.
             show(v);
             v.Run(1.0f);
         },
         {"OnCreateView", "ViewBind", "OnOpen", "ReOpen", "OnOpenAnimStart", "OnOpenAnimEnd"}},
        {"hidden during the bring-in: the bring-in completes first", false,
         [&](test::ViewFixture &v) {
             show(v);
             v.Run(0.1f);
             // After 0.1 s the default pop is still running. Hiding completes it instead of
             // dropping it, so OnOpenAnimEnd comes before OnCloseAnimStart and the list equals
             // that of a full showing.
             hide(v);
             v.Run(1.0f);
         },
         shownAndHidden},
        {"hidden before the bring-in ever ran", false,
         [&](test::ViewFixture &v) {
             show(v);
             // Even without a single frame in between, the hide makes the bring-in fire its start
             // and its end. A view can thus count on the two open hooks before the close hooks.
             hide(v);
             v.Run(1.0f);
         },
         shownAndHidden},
        {"shown again after the bring-back: created again from the cache", false,
         [&](test::ViewFixture &v) {
             show(v);
             v.Run(1.0f);
             hide(v);
             v.Run(1.0f);
             // The object comes back from the closed-view cache, yet OnCreateView and ViewBind run
             // again: these hooks mark a new registration, not a new object.
             show(v);
             v.Run(1.0f);
         },
         then(shownAndHidden, {"OnCreateView", "ViewBind", "OnOpen", "OnOpenAnimStart", "OnOpenAnimEnd"})},
        {"unloaded on close", true,
         [&](test::ViewFixture &v) {
             show(v);
             v.Run(1.0f);
             // OnUnload comes last, after OnRemove, so a view that is destroyed on close first
             // goes through the same steps as one that is kept.
             hide(v);
             v.Run(1.0f);
         },
         then(shownAndHidden, {"OnUnload"})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::ViewFixture v;
        v.AddView("Probe",
                  test::ViewFixture::ViewJson("Probe", {}, "{}", c.unloadOnClose ? "\"_isUnloadOnClose\": true" : ""));
        c.steps(v);
        EXPECT_EQ(test::RecordingView::AllHooks(), c.expected);
    }
}

TEST_F(UIManagerLifecycleTest, OnOpenRunsBeforeTheBringInStartsAndTheStartWaitsForTheNextFrame) {
    f.AddView("Probe", test::ViewFixture::ViewJson("Probe"));
    f.ui().ShowPersistentView("Probe", false);
    // These three hooks run inside the show call itself, so whatever OnOpen changes is in place
    // before the animation's first callback.
    EXPECT_EQ(all, (Hooks{"OnCreateView", "ViewBind", "OnOpen"}));
    f.Step(1.0f / 60.0f);
    EXPECT_EQ(all.back(), "OnOpenAnimStart");
}

TEST_F(UIManagerLifecycleTest, TheDefaultPopScalesFromZeroAfterTheDelayPlusAFifthOfASecond) {
    // Delay 0.25 s: nothing shows before 0.45 s, full size at 0.95 s; unscaled time, so a paused
    // game does not hold it. The bring-back shrinks it to nothing in 0.5 s.
    f.AddView("Probe", test::ViewFixture::ViewJson("Probe", {}, "{\"_ShowViewDelay\": 0.25}"));
    f.engine().time().SetTimeScale(0.0f);
    engine::GameObject *obj = f.ui().ShowPersistentView("Probe", false);
    ASSERT_NE(obj, nullptr);
    engine::Transform *t = obj->transform();
    EXPECT_EQ(t->localScale().x, 0.0f) << "scale 0 from the show on";
    f.Step(0.2f);
    // The steps add up to 0.44 s, just short of the 0.45 s at which the growth starts.
    f.Step(0.24f);
    EXPECT_EQ(t->localScale().x, 0.0f) << "still 0 just before delay + 0.2 s";
    f.Step(0.26f); // 0.70 s: half-way through the growth
    // The growth eases out along a sine, so half-way the scale is about sin(pi / 4) = 0.71. Linear
    // growth would be at exactly 0.5 and fail this check.
    EXPECT_GT(t->localScale().x, 0.5f);
    EXPECT_LT(t->localScale().x, 1.0f);
    EXPECT_NEAR(t->localScale().y, t->localScale().x, 1e-6f);
    f.Step(0.25f); // 0.95 s
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
    EXPECT_EQ(all.back(), "OnOpenAnimEnd");

    f.ui().HidePersistentView("Probe");
    // The delay applies to the bring-in only. The bring-back starts at once, so 0.25 s is its
    // middle and 0.5 s its end.
    f.Step(0.25f);
    EXPECT_GT(t->localScale().x, 0.0f);
    EXPECT_LT(t->localScale().x, 1.0f);
    f.Step(0.25f);
    EXPECT_FLOAT_EQ(t->localScale().x, 0.0f);
    EXPECT_FALSE(obj->activeSelf()) << "parked once the bring-back ends";
}

TEST_F(UIManagerLifecycleTest, AnEmptyBringInFiresItsCallbacksOnTheNextFrame) {
    // Only a bring-back piece: the bring-in sequence is empty, not the default pop.
    f.AddView("Probe",
              test::ViewFixture::ViewJson(
                  "Probe", "{\"type\": \"PopupViewSpringAnim\", \"fields\": {\"_KMViewAnimType\": \"BringBack\"}}"));
    engine::GameObject *obj = f.ui().ShowPersistentView("Probe", false);
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(all, (Hooks{"OnCreateView", "ViewBind", "OnOpen"}));
    EXPECT_EQ(obj->transform()->localScale().x, 1.0f) << "no pop without a bring-in piece";
    // Nothing fills the time between start and end, so both callbacks arrive in this one frame,
    // though not inside the show call.
    f.Step(1.0f / 60.0f);
    EXPECT_EQ(all, (Hooks{"OnCreateView", "ViewBind", "OnOpen", "OnOpenAnimStart", "OnOpenAnimEnd"}));
}

TEST_F(UIManagerLifecycleTest, ReuseAfterTheBringBackKeepsTheObjectAndTakesANewId) {
    f.AddView("Probe", test::ViewFixture::ViewJson("Probe"));
    engine::GameObject *first = f.ui().ShowPersistentView("Probe", false);
    // Copies the number out, because the entry leaves the dictionary as soon as the view is
    // hidden.
    int firstId = f.ui().persistentDict().at("Probe")->viewId;
    f.Run(1.0f);
    f.ui().HidePersistentView("Probe");
    EXPECT_FALSE(f.ui().CheckPersistViewExist("Probe")) << "unregistered at once";
    EXPECT_TRUE(first->activeSelf()) << "still animating";
    // Longer than the 0.5 s bring-back. Only when that ends does the object become inactive and
    // enter the cache.
    f.Run(0.6f);
    EXPECT_FALSE(first->activeSelf());
    ASSERT_EQ(f.ui().closeViewObjCachePoolList().size(), 1u);

    engine::GameObject *second = f.ui().ShowPersistentView("Probe", false);
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->activeSelf());
    EXPECT_NE(f.ui().persistentDict().at("Probe")->viewId, firstId);
    EXPECT_TRUE(f.ui().closeViewObjCachePoolList().empty()) << "taken out of the closed-view cache";
    // The list belongs to the component and survives the reuse: nine hooks from the first whole
    // showing, plus OnCreateView, ViewBind and OnOpen from the second. The animation hooks are
    // still to come, as no frame has run.
    EXPECT_EQ(f.ViewOn(second)->hooks.size(), 12u);
}

TEST(UIManagerReopenTest, AReopeningWithinTheBringBackDrivesTheNewObject) {
    // Half a second of bring-back: a reopening after 0.2 s makes a second object. The action must
    // follow it, also when the first one is destroyed on close.
    for (bool unloadOnClose : {false, true}) {
        SCOPED_TRACE(unloadOnClose ? "unloaded on close" : "kept on close");
        test::ViewFixture v;
        v.AddView("Probe",
                  test::ViewFixture::ViewJson("Probe", {}, "{}", unloadOnClose ? "\"_isUnloadOnClose\": true" : ""));
        v.bus().SendNotification("OpenProbe", NotificationArgs{std::string("first")});
        v.Run(1.0f);
        // A handle instead of a plain pointer, because with unloading on close this object is
        // destroyed during the test. The handle then yields null, where a pointer would dangle.
        engine::Handle<engine::GameObject> first(v.ui().GetPersistentView("Probe"));
        v.bus().SendNotification("CloseProbe");
        v.Run(0.2f);
        // The first object is still shrinking: it is no longer registered and not yet in the
        // cache, so the manager has to make another one under the same name.
        v.bus().SendNotification("OpenProbe", NotificationArgs{std::string("second")});
        engine::Handle<engine::GameObject> second(v.ui().GetPersistentView("Probe"));
        ASSERT_NE(second.Get(), nullptr);
        EXPECT_NE(second.Get(), first.Get()) << "the hiding object is not reused";
        EXPECT_EQ(v.ViewOn(second.Get())->lastTitle, "second");

        // Long enough for both animations: the first object finishes its bring-back while the
        // second one is brought in. The late close of the first must not undo the second one's
        // registration.
        v.Run(1.0f);
        if (unloadOnClose) {
            EXPECT_EQ(first.Get(), nullptr) << "the first object was destroyed after its close";
        } else {
            ASSERT_NE(first.Get(), nullptr);
            EXPECT_FALSE(first.Get()->activeSelf());
            EXPECT_EQ(v.ViewOn(first.Get())->hooks.back(), "OnClose") << "no OnRemove: the name is registered again";
        }
        // The first object's close came after the action was bound to the second. The ping shows
        // that this close did not cut the new binding.
        v.bus().SendNotification("PingProbe");
        EXPECT_EQ(v.ViewOn(second.Get())->pings, 1) << "the action drives the view on screen";
        EXPECT_TRUE(second.Get()->activeSelf());
        EXPECT_TRUE(v.ui().persistentDict().at("Probe")->viewPanel.Get()->IsShow());
    }
}

TEST_F(UIManagerLifecycleTest, ShowingAHidingViewAgainStopsItsBringBackWithoutClosingIt) {
    // A view hidden but kept registered, shown again mid bring-back: the same object comes back,
    // and the bring-back's close handling must not park it, nor put it in the cache.
    f.AddView("Probe", test::ViewFixture::ViewJson("Probe"));
    engine::GameObject *obj = f.ui().ShowPersistentView("Probe", false);
    f.Run(1.0f);
    // Returns the name and leaves the entry in the dictionary. That is the difference from the
    // case above: the next show finds the registered object and does not create a second one.
    EXPECT_EQ(f.ui().HidePersistentViewWithoutRemove("Probe"), "Probe");
    f.Run(0.2f);
    EXPECT_EQ(f.ui().ShowPersistentView("Probe", false), obj);
    f.Run(1.0f);
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_FLOAT_EQ(obj->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(f.ui().closeViewObjCachePoolList().empty());
    // The list goes from OnCloseAnimStart straight to OnOpen. The stopped bring-back fires neither
    // its end nor OnClose, and since the registration never ended, OnCreateView does not run
    // again.
    EXPECT_EQ(all, (Hooks{"OnCreateView", "ViewBind", "OnOpen", "OnOpenAnimStart", "OnOpenAnimEnd", "OnCloseAnimStart",
                          "OnOpen", "OnOpenAnimStart", "OnOpenAnimEnd"}));

    // The finished bring-in, killed and completed by the next hide, fires nothing again.
    f.ui().HidePersistentView("Probe");
    f.Run(1.0f);
    // One end for each of the two bring-ins. The hide must not add a third by completing a
    // sequence that has already finished.
    EXPECT_EQ(std::count(all.begin(), all.end(), "OnOpenAnimEnd"), 2);
    EXPECT_EQ(f.ui().closeViewObjCachePoolList().size(), 1u);
}

TEST_F(UIManagerLifecycleTest, AMissingTemplateIsLoggedInOrderAndTriedAgainOnTheNextShow) {
    engine::LogCapture log;
    EXPECT_EQ(f.ui().ShowPersistentView("Ghost", false), nullptr);
    std::vector<std::string> expected = {
        "_uiRootPanel or prefab is null",
        "Create ViewName : Ghostis not exist in Hierarchy or Bundle, or Resources/UI !",
        "viewObj is null : ",
        "Persistent name is not exist in prefab or bundle : Ghost",
    };
    std::vector<std::string> found;
    // Keeps the matching entries in the order they were logged, repeats included, and passes over
    // other lines. Comparing with the expected list therefore checks order and number together.
    // The texts must match exactly, down to the missing space in "Ghostis".
    for (const engine::LogEntry &e : log.Entries())
        for (const std::string &line : expected)
            if (e.message == line)
                found.push_back(e.message);
    EXPECT_EQ(found, expected) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "_uiRootPanel or prefab is null"));
    EXPECT_FALSE(f.ui().CheckPersistViewExist("Ghost"));

    // The template is added only after the failed show, so the second attempt succeeds only if the
    // failure was not remembered.
    f.AddView("Ghost", test::ViewFixture::ViewJson("Ghost"));
    engine::GameObject *obj = f.ui().ShowPersistentView("Ghost", false);
    ASSERT_NE(obj, nullptr) << "the asset store is asked again";
    EXPECT_EQ(obj->name(), "Ghost");
}

TEST_F(UIManagerLifecycleTest, ViewsWithoutAPanelOrAViewComponentAreRefusedOrLeftWithoutHooks) {
    f.AddView("NoPanel", "{\"name\": \"NoPanel\", \"transform\": {\"type\": \"RectTransform\"}}", false);
    f.AddView("NoView",
              "{\"name\": \"NoView\", \"transform\": {\"type\": \"RectTransform\"}, "
              "\"components\": [{\"type\": \"RVUIPanel\"}]}",
              false);
    engine::LogCapture log;
    EXPECT_EQ(f.ui().ShowPersistentView("NoPanel", false), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "viewPanel name : NoPanel need RVUIPanel Script!"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "viewObj : 'NoPanel' not contain BaseView Script"));
    engine::GameObject *noView = f.ui().ShowPersistentView("NoView", false);
    ASSERT_NE(noView, nullptr) << "still created, registered and animated";
    f.Run(1.0f);
    EXPECT_FLOAT_EQ(noView->transform()->localScale().x, 1.0f);
    // Checked before the empty name is shown, so that the same message further down can only come
    // from that call.
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "The name is null "));
    EXPECT_EQ(f.ui().ShowPersistentView("", false), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The name is null "));
}

TEST_F(UIManagerLifecycleTest, BackViewsGoFirstAndOthersLast) {
    for (const char *name : {"A", "B", "C"})
        f.AddView(name, test::ViewFixture::ViewJson(name));
    engine::Transform *root = f.ui().CanvasRoot()->transform();
    f.ui().ShowPersistentView("A", false);
    f.ui().ShowPersistentView("B", true);
    f.ui().ShowPersistentView("C", false);
    // The root also holds the screen shatter's pieces, which are no views.
    std::vector<std::string> views;
    // A show with true puts the view in front of its siblings, one with false puts it behind them:
    // A, then B before A, then C at the end gives B, A, C. Filtering by name keeps that order.
    for (int i = 0; i < root->childCount(); ++i)
        if (root->GetChild(i)->name() != "UIFragment" && root->GetChild(i)->name() != "Quad")
            views.push_back(root->GetChild(i)->name());
    ASSERT_EQ(views.size(), 3u);
    EXPECT_EQ(views[0], "B");
    EXPECT_EQ(views[1], "A");
    EXPECT_EQ(views[2], "C");
    // Looks at the unfiltered children, so B must also stand before the pieces that the loop
    // leaves out.
    EXPECT_EQ(root->GetChild(0)->name(), "B") << "a back view goes before everything";
}

TEST_F(UIManagerLifecycleTest, HidingTwiceOrHidingAnUnknownNameDoesNothing) {
    f.AddView("Probe", test::ViewFixture::ViewJson("Probe"));
    f.ui().ShowPersistentView("Probe", false);
    f.ui().HidePersistentView("Probe");
    // The first hide removes the name at once, so this call finds as little as the one for
    // "Nobody". A second pass through the close handling would show as another OnCloseAnimStart or
    // a second cache entry.
    f.ui().HidePersistentView("Probe");
    f.ui().HidePersistentView("Nobody");
    f.Run(1.0f);
    EXPECT_EQ(std::count(all.begin(), all.end(), "OnCloseAnimStart"), 1);
    EXPECT_EQ(f.ui().closeViewObjCachePoolList().size(), 1u);
}

TEST_F(UIManagerLifecycleTest, ANamesakeInsideAnotherViewIsNotTakenForTheView) {
    f.AddView("Host", test::ViewFixture::ViewJson("Host"));
    engine::GameObject *host = f.ui().ShowPersistentView("Host", false);
    // An inactive child with the very name of the view, inside another view under the canvas root.
    // Showing the view must neither take this object nor move or activate it.
    engine::GameObject *namesake = f.engine().scene().CreateObject("TestPopView", host->transform());
    namesake->SetActive(false);
    engine::GameObject *view = f.ui().ShowPersistentView("TestPopView", false);
    ASSERT_NE(view, nullptr);
    EXPECT_NE(view, namesake);
    EXPECT_EQ(namesake->parent(), host);
    EXPECT_FALSE(namesake->activeSelf());
}

TEST_F(UIManagerLifecycleTest, ViewIdsCountUpAndWrapToZeroAtTheLargestInt) {
    // The counter is static, so the test sets it to have known numbers. A new ViewInfo takes the
    // current value and moves the counter on: 5 and 6 are handed out and 7 would be next.
    UIManager::viewIdTicks = 5;
    EXPECT_EQ(ViewInfo("a", nullptr).viewId, 5);
    EXPECT_EQ(ViewInfo("b", nullptr).viewId, 6);
    UIManager::viewIdTicks = INT_MAX;
    // At the largest int the counter restarts: this entry gets 0, the next one 1. ViewIdIncrease
    // then takes 2 for the existing entry and leaves the counter at 3. Counting on past INT_MAX
    // would overflow a signed int, which is undefined.
    EXPECT_EQ(ViewInfo("c", nullptr).viewId, 0);
    ViewInfo d("d", nullptr);
    EXPECT_EQ(d.viewId, 1);
    d.ViewIdIncrease();
    EXPECT_EQ(d.viewId, 2);
    EXPECT_EQ(UIManager::viewIdTicks, 3);
}

TEST_F(UIManagerLifecycleTest, TheCreationStepFindsTheCanvasesOfTheScene) {
    UIManager &ui = f.ui();
    ASSERT_NE(ui.CanvasRoot(), nullptr);
    // The two roots are different objects: views are placed under "Root" inside "MainCanvas",
    // while UI_Root is the separate "WorldLabelCanvas".
    EXPECT_EQ(ui.CanvasRoot()->name(), "Root");
    EXPECT_EQ(ui.CanvasRoot()->parent()->name(), "MainCanvas");
    ASSERT_NE(ui.FrontCanvas(), nullptr);
    EXPECT_TRUE(ui.FrontCanvas()->gameObject()->activeSelf()) << "activated by the creation step";
    EXPECT_NE(ui.UICamera(), nullptr);
    ASSERT_NE(ui.UI_Root(), nullptr);
    EXPECT_EQ(ui.UI_Root()->name(), "WorldLabelCanvas");
}

} // namespace

namespace {

TEST(UIManagerTemplateTest, ALiveViewIsNeverCopiedAsTheTemplateButAPlacedSceneObjectIs) {
    test::ViewFixture f;
    engine::GameObject *live = f.ui().ShowPersistentView("TestPopView", false);
    f.Run(1.0f);
    // Marks the live object. The asset is red, so a green image on the second object would mean
    // that it was copied from the one on screen.
    live->GetComponent<engine::Image>()->color = engine::Color::Green();
    f.ui().ReInit(); // forgets the registrations and the templates, not the objects
    EXPECT_FALSE(f.ui().HasCachedTemplate("TestPopView"));
    engine::GameObject *second = f.ui().ShowPersistentView("TestPopView", false);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, live) << "the shown object is not reused";
    EXPECT_EQ(second->GetComponent<engine::Image>()->color, engine::Color::Red()) << "made from the asset";

    // A view placed in the scene outside the canvas root serves as the template; once it is gone,
    // the asset is looked up instead.
    engine::GameObject *placed = f.engine().scene().CreateObject("Placed");
    placed->AddComponent<RVUIPanel>();
    // The action name ties the view to the action added on the next line, so the object built in
    // code has the parts of a view from an asset: a panel, a view component and an action.
    placed->AddComponent<test::RecordingView>()->actionName = "PlacedAction";
    f.AddAction("Placed");
    engine::GameObject *copy = f.ui().ShowPersistentView("Placed", false);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, placed);
    EXPECT_EQ(copy->parent(), f.ui().CanvasRoot());
    EXPECT_TRUE(f.ui().HasCachedTemplate("Placed"));
    f.ui().HidePersistentView("Placed");
    // The copy has to finish closing and be parked first. Then both the template's source and the
    // parked copy are destroyed, and the short frame lets that take effect, so neither can serve
    // the next show.
    f.Run(1.0f);
    f.engine().scene().Destroy(placed);
    f.engine().scene().Destroy(copy);
    f.Run(1.0f / 60.0f);
    f.AddView("Placed", test::ViewFixture::ViewJson("Placed"), false);
    // A template had been cached under this name, but its object is gone. The show must notice
    // that and turn to the asset added just above.
    EXPECT_NE(f.ui().ShowPersistentView("Placed", false), nullptr);
}

} // namespace

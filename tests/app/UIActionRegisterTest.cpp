/*
 * Drives a NotificationCenter with three small actions that append their name and the
 * notification's to one log, so a test can compare who heard what and in which order. Family
 * builds the class registry, the bus is constructed from it, and OnInit has to run before
 * UIRegister returns anything or a send reaches an action. The log is global and outlives each
 * test, so the fixture empties it first. The last test adds a UIManager and a view component, and
 * follows an opening from the notification to the view and back to "missing" once the view is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BaseViewAction.h"
#include "app/NotificationCenter.h"
#include "app/UIActionRegister.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"
#include "ui/framework/UIManager.h"

namespace {

std::vector<std::string> g_log;

// A screen's view as the actions see it.
class ProbeView : public engine::Component {
public:
    // Keeps the values in call order, which shows the branch that reached the view: the argument
    // itself, -1 for an opening without an int, 0 for a ping.
    std::vector<int> values;
    void InitValue(int value) { values.push_back(value); }
};

// Opens "AlphaView" on "OpenAlphaView", hides it on "CloseAlphaView", and also observes "Shared".
class AlphaViewAction : public BaseViewAction {
public:
    // The name is logged before any branch runs, so a notification counts as heard even if its
    // view is then missing. "Shared" matches no branch and leaves only the log entry.
    void HandleNotification(const NotificationData &n) override {
        g_log.push_back("Alpha:" + n.Name());
        if (n.Name() == "OpenAlphaView") {
            if (ProbeView *view = OpenView<ProbeView>("AlphaView", n.Name()))
                view->InitValue(n.Arg<int>(0) ? *n.Arg<int>(0) : -1);
        } else if (n.Name() == "CloseAlphaView") {
            CloseView("AlphaView");
        } else if (n.Name() == "AlphaPing") {
            // Unlike the opening, a ping uses only a view that is already bound, so without one it
            // does nothing.
            if (ProbeView *view = BoundView<ProbeView>())
                view->InitValue(0);
        }
    }
    // These are the names the action is sent. One handled above but left out here would never
    // arrive.
    std::vector<std::string> ListNotificationString() override {
        return {"OpenAlphaView", "CloseAlphaView", "AlphaPing", "Shared"};
    }
};

class BetaViewAction : public BaseViewAction {
public:
    // "BetaPing" has this action as its single observer, which lets the tests show that a
    // notification skips those that did not list it.
    void HandleNotification(const NotificationData &n) override { g_log.push_back("Beta:" + n.Name()); }
    std::vector<std::string> ListNotificationString() override { return {"Shared", "BetaPing"}; }
};

class GammaViewAction : public BaseViewAction {
public:
    void HandleNotification(const NotificationData &n) override { g_log.push_back("Gamma:" + n.Name()); }
    std::vector<std::string> ListNotificationString() override { return {"Shared"}; }
};

// Registration follows the order given, and that becomes the delivery order. Any name other than
// the first two registers GammaViewAction under that name, so a misspelt one is not reported here.
engine::ClassRegistry<BaseViewAction> Family(const std::vector<std::string> &order) {
    engine::ClassRegistry<BaseViewAction> types;
    for (const std::string &name : order) {
        if (name == "AlphaViewAction")
            types.Register<AlphaViewAction>(name);
        else if (name == "BetaViewAction")
            types.Register<BetaViewAction>(name);
        else
            types.Register<GammaViewAction>(name);
    }
    return types;
}

class UIActionRegisterTest : public testing::Test {
protected:
    void SetUp() override { g_log.clear(); }
};

TEST_F(UIActionRegisterTest, ActionsRegisterTheirNamesInTheFinderOrder) {
    struct Case {
        const char *name;
        std::vector<std::string> order;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"alpha first", {"AlphaViewAction", "BetaViewAction", "GammaViewAction"},
         {"Alpha:Shared", "Beta:Shared", "Gamma:Shared"}},
        {"gamma first", {"GammaViewAction", "AlphaViewAction", "BetaViewAction"},
         {"Gamma:Shared", "Alpha:Shared", "Beta:Shared"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // SetUp runs once per test, not once per case, so the entries of the previous case have to
        // go here.
        g_log.clear();
        auto types = Family(c.order);
        NotificationCenter bus(types, {});
        bus.OnInit();
        ASSERT_NE(bus.UIRegister(), nullptr);
        EXPECT_EQ(bus.UIRegister()->Count(), 3u);
        for (const std::string &name : c.order)
            EXPECT_NE(bus.UIRegister()->GetAction(name), nullptr) << name;
        bus.SendNotification("Shared");
        bus.SendNotification("BetaPing");
        std::vector<std::string> expected = c.expected;
        // Sent last and heard by one action, so it adds a single entry at the end whatever the
        // order of the case.
        expected.push_back("Beta:BetaPing");
        EXPECT_EQ(g_log, expected);
    }
}

TEST_F(UIActionRegisterTest, SendsBeforeTheBusIsInitialisedAreLoggedAndDropped) {
    auto types = Family({"AlphaViewAction", "BetaViewAction"});
    NotificationCenter bus(types, {});
    EXPECT_EQ(bus.UIRegister(), nullptr);
    {
        engine::LogCapture capture;
        bus.SendNotification("Shared");
        bus.SendNotification("BetaPing", NotificationArgs{1});
        // Both sends above count, the one without arguments and the one with.
        EXPECT_EQ(capture.CountContaining("is not exist in GlobalUIVariable or ListNotificationString"), 2);
        EXPECT_TRUE(capture.Contains("GlobalUIVariable : 'BetaPing' is not exist"));
    }
    EXPECT_TRUE(g_log.empty());
    bus.OnInit();
    bus.SendNotification("BetaPing");
    // A single entry also shows that the early sends were not kept and replayed by OnInit, which
    // would have put "Alpha:Shared" and "Beta:Shared" in front.
    EXPECT_EQ(g_log, (std::vector<std::string>{"Beta:BetaPing"}));
}

TEST_F(UIActionRegisterTest, DuplicatesAreRefusedAndObserveNothing) {
    // Opened before the registry is built, because the first refusal is logged while the classes
    // are being registered.
    engine::LogCapture capture;
    auto types = Family({"AlphaViewAction", "BetaViewAction", "AlphaViewAction"});
    EXPECT_EQ(types.size(), 2u);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Class registered twice: AlphaViewAction"));

    NotificationCenter bus(types, {});
    bus.OnInit();
    // This duplicate bypasses the class registry and goes straight to the live register, which has
    // to refuse it by itself.
    bus.UIRegister()->BaseActionListAdd(std::make_unique<BetaViewAction>(), "BetaViewAction");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "View action registered twice: BetaViewAction"));
    bus.OnInit();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "NotificationCenter initialised twice"));
    EXPECT_EQ(bus.UIRegister()->Count(), 2u);

    bus.SendNotification("Shared");
    // One entry per action: a duplicate that was refused but still observing would show up here as
    // a second "Beta:Shared".
    EXPECT_EQ(g_log, (std::vector<std::string>{"Alpha:Shared", "Beta:Shared"}));
}

TEST_F(UIActionRegisterTest, BindingAnUnknownActionNameIsLogged) {
    auto types = Family({"AlphaViewAction", "BetaViewAction", "GammaViewAction"});
    NotificationCenter bus(types, {});
    bus.OnInit();
    engine::LogCapture capture;
    EXPECT_EQ(bus.UIRegister()->RegisterViewComponent("NoSuchViewAction", nullptr), nullptr);
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Error, "The BaseAction is not exist! ---------baseActionList.Count: 3"));
}

TEST_F(UIActionRegisterTest, AnOpeningWhoseViewCannotBeCreatedIsLoggedAndSkipped) {
    test::TestEngine t;
    engine::GameObject *root = t.scene().CreateObject("UIMainRoot");
    engine::Handle<UIManager> ui = root->AddComponent<UIManager>();
    auto types = Family({"AlphaViewAction", "BetaViewAction"});
    // The bus gets a getter rather than a pointer, so the handle is resolved at each call.
    NotificationCenter bus(types, [ui] { return ui.Get(); });
    bus.OnInit();
    UIActionRegister &reg = *bus.UIRegister();

    // The view is in the scene but has not been bound to its action, so the first opening must not
    // reach it.
    engine::GameObject *viewObject = t.scene().CreateObject("AlphaView");
    ProbeView *view = viewObject->AddComponent<ProbeView>();

    // Before any view exists, an opening is logged and skipped; a non-opening name is ignored.
    {
        engine::LogCapture capture;
        bus.SendNotification("AlphaPing");
        bus.SendNotification("OpenAlphaView", NotificationArgs{5});
        bus.SendNotification("Shared");
        // The scene has no "MainCanvas/Root", so the view manager cannot create the view.
        EXPECT_TRUE(
            capture.Contains(engine::LogLevel::Error, "Persistent name is not exist in prefab or bundle : AlphaView"));
        EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                                     "View could not be created: AlphaView (notification OpenAlphaView skipped)"));
        EXPECT_TRUE(view->values.empty());
    }
    EXPECT_EQ(g_log, (std::vector<std::string>{"Alpha:AlphaPing", "Alpha:OpenAlphaView", "Alpha:Shared",
                                               "Beta:Shared"}));

    // Once the view has bound itself, the opening reaches it with its argument.
    EXPECT_EQ(reg.RegisterViewComponent("AlphaViewAction", view), reg.GetAction("AlphaViewAction"));
    bus.SendNotification("OpenAlphaView", NotificationArgs{5});
    // A string in the first place gives no int, so the action passes its fallback of -1. The three
    // sends therefore record 5, -1 and 0.
    bus.SendNotification("OpenAlphaView", NotificationArgs{std::string("not an int")});
    bus.SendNotification("AlphaPing");
    EXPECT_EQ(view->values, (std::vector<int>{5, -1, 0}));

    // A view destroyed later reads as missing again.
    t.scene().Destroy(viewObject);
    t.Frame();
    // A fresh capture, so the messages of the first failed opening cannot satisfy the check below.
    engine::LogCapture capture;
    bus.SendNotification("OpenAlphaView", NotificationArgs{6});
    bus.SendNotification("AlphaPing");
    bus.SendNotification("CloseAlphaView");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "View could not be created: AlphaView"));
    EXPECT_FALSE(ui->CheckPersistViewExist("AlphaView")) << "closing a view that never showed registers nothing";
    EXPECT_EQ(reg.GetAction("AlphaViewAction")->ViewComponent(), nullptr);
}

}  // namespace

// The view manager's view and popup stacks, section views and the rest of the framework that the
// game does not reach.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/IBaseEventAction.h"
#include "app/NotificationData.h"
#include "app/NotificationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "support/ViewFixture.h"
#include "support/testViews.h"
#include "ui/framework/BindSectionViewContainer.h"
#include "ui/framework/RVUIPanel.h"
#include "ui/framework/UIManager.h"

namespace {

// Records the notifications of the names it was registered for, with a bool or int argument.
class Recorder : public IBaseEventAction {
public:
    // One entry per notification, in order of arrival: the name, a space and the first argument as
    // text, for example "Request 5".
    std::vector<std::string> received;
    void HandleNotification(const NotificationData &n) override {
        std::string value;
        // The bool lookup comes first and the int lookup runs only when it gives null. With
        // neither type, value stays empty and the entry ends in the space after the name.
        if (const bool *b = n.Arg<bool>(0))
            value = *b ? "true" : "false";
        else if (const int *i = n.Arg<int>(0))
            value = std::to_string(*i);
        received.push_back(n.Name() + " " + value);
    }
    // Empty because SetUp registers the recorder on the bus by name, without going through this
    // list.
    std::vector<std::string> ListNotificationString() override { return {}; }
};

class UIManagerStacksTest : public testing::Test {
protected:
    void SetUp() override {
        // A view has to be added here before a test can open it. "Ghost" and "Missing" are left
        // out on purpose, as the names that cannot be found.
        for (const char *name : {"A", "B", "C", "Host", "S1", "S2", "P", "LoadingView", "KnapsackView"})
            f.AddView(name, test::ViewFixture::ViewJson(name));
        f.bus().RegisterObserver("SetJoystickActiveState", &recorder);
        f.bus().RegisterObserver("Request", &recorder);
    }
    void TearDown() override {
        // The bus was given a raw pointer, and recorder is declared after f, so it is destroyed
        // first. Removing it here keeps the bus from holding a dangling observer while f is torn
        // down.
        f.bus().RemoveObserver("SetJoystickActiveState", &recorder);
        f.bus().RemoveObserver("Request", &recorder);
    }
    // Names run from the bottom of the stack to the top: B opened over A gives {"A", "B"}.
    std::vector<std::string> StackNames() const {
        std::vector<std::string> names;
        for (const auto &r : ui().views())
            names.push_back(r->viewName);
        return names;
    }
    // A null record and a record whose panel is gone both count as not shown. A panel that is
    // still closing counts as not shown too, so tests can check this right after a call, before
    // any frame runs.
    bool Shown(const UIManager::ViewInfoPtr &r) const {
        return r && r->viewPanel.Get() && r->viewPanel.Get()->IsShow();
    }
    // Lets the const helpers above reach the manager. The cast is legal because f itself is not a
    // const object.
    UIManager &ui() const { return const_cast<test::ViewFixture &>(f).ui(); }

    test::ViewFixture f;
    Recorder recorder;
};

using Names = std::vector<std::string>;

TEST_F(UIManagerStacksTest, OpeningAViewClosesThePreviousAndClosingItReopensThePrevious) {
    ui().ShowPersistentView("P", false);
    auto a = ui().OpenView("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(ui().OpenView("A"), a) << "the shown top is returned as it is";
    EXPECT_FALSE(ui().CheckPersistViewExist("P")) << "a view without companions hides the persistent views";
    EXPECT_EQ(a->viewObj()->GetComponent<test::RecordingView>()->CurrentViewOnfo(), a);
    auto b = ui().OpenView("B");
    EXPECT_FALSE(Shown(a)) << "A is closing";
    EXPECT_EQ(StackNames(), (Names{"A", "B"}));
    EXPECT_EQ(ui().GetTopViewId(), b->viewId);
    // Lets A's closing run out, so that the CloseView below has to bring A back from a closed
    // state.
    f.Run(1.0f);

    ui().CloseView();
    EXPECT_EQ(StackNames(), (Names{"A"}));
    EXPECT_TRUE(Shown(ui().GetTopStackView())) << "A is shown again";
    EXPECT_NE(ui().GetTopStackView(), a) << "under a new record";
    EXPECT_FALSE(Shown(b));
    EXPECT_TRUE(ui().IsViewShow("A"));
    EXPECT_FALSE(ui().IsViewShow("B"));
    // The recorder has not been cleared since SetUp, so these two entries are the total for
    // opening A, asking for it again, opening B and closing B.
    EXPECT_EQ(recorder.received, (Names{"SetJoystickActiveState false", "SetJoystickActiveState false"}));

    ui().CloseView();
    EXPECT_FALSE(ui().HasViewOpen());
    EXPECT_EQ(ui().GetTopViewId(), -1);
    // Cleared so that the last check sees only what a CloseView on an empty stack sends.
    recorder.received.clear();
    ui().CloseView();
    EXPECT_EQ(recorder.received, (Names{"SetJoystickActiveState true"})) << "only when both stacks were empty";
}

TEST_F(UIManagerStacksTest, CloseAllViewsStopsAtTheFirstRecordThatIsNotShown) {
    ui().OpenView("A");
    ui().OpenView("B"); // closes A
    // The third argument keeps the view below shown. So C and B are both shown when CloseAllViews
    // walks down from the top, and A, closed by B, is where it stops.
    ui().OpenView("C", {}, true);
    EXPECT_EQ(StackNames(), (Names{"A", "B", "C"}));
    ui().CloseAllViews();
    EXPECT_EQ(StackNames(), (Names{"A"}));
    f.Run(1.0f);
    // A's record stays on the stack, yet its object is inactive once its own closing has run out.
    EXPECT_FALSE(ui().GetInSceneView("A")->gameObject()->activeSelf());
}

TEST_F(UIManagerStacksTest, CloseToViewClosesWhatIsAboveAndKeepsTheRecordBelow) {
    ui().OpenView("A");
    ui().OpenView("B", {}, true);
    auto c = ui().OpenView("C", {}, true);
    // Fetched before the close, so that the object can still be checked after its record has left
    // the stack.
    engine::GameObject *cObj = c->viewObj();
    ui().CloseToView("B");
    EXPECT_FALSE(cObj->activeSelf()) << "closed at once";
    EXPECT_EQ(StackNames(), (Names{"A", "B"}));
    EXPECT_TRUE(Shown(ui().GetTopStackView()));

    // Capturing starts after the successful CloseToView, so the error can only come from the
    // missing name. With no match to stop at, the walk empties the stack.
    engine::LogCapture log;
    ui().CloseToView("Missing");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Warning: View Missing is not in the view stack!!!!"));
    EXPECT_TRUE(ui().views().empty()) << "every record was closed on the way";
}

TEST_F(UIManagerStacksTest, RequestsAreSentAgainWhenAViewComesBackOrItsSuccessorFails) {
    auto a = ui().OpenView("A");
    // The int 5 reaches the recorder as "Request 5" whenever the request is sent.
    a->SetBindRequestData(5, "Request", false, false);
    ui().OpenView("B");
    // A is on the stack but not on top: {"A", "B"} becomes {"A"}, with B dropped and a new record
    // for A that takes over the bound request.
    auto again = ui().OpenView("A");
    EXPECT_EQ(StackNames(), (Names{"A"})) << "the stack is cut back to the earlier A";
    ASSERT_EQ(again->viewBindRequestDataList.size(), 1u) << "the requests travel to the new record";
    // Only the last entry is checked, because joystick notifications are recorded in the same
    // list.
    EXPECT_EQ(recorder.received.back(), "Request 5");

    recorder.received.clear();
    engine::LogCapture log;
    // The failed open costs A its place: its record is removed, and its request is sent once more
    // on the way out.
    EXPECT_EQ(ui().OpenView("Ghost"), nullptr);
    EXPECT_TRUE(ui().views().empty()) << "the top record is dropped";
    EXPECT_EQ(recorder.received, (Names{"Request 5"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "----Bind Data : A ViewBindData - Request, Data-5"));
    EXPECT_EQ(ui().OpenView("Ghost"), nullptr) << "on an empty stack nothing else happens";
}

TEST_F(UIManagerStacksTest, SectionViewsLiveInsideTheirHostAndGoBackToTheRootWhenHiddenAndKept) {
    auto host = ui().OpenView("Host");
    engine::GameObject *hostObj = host->viewObj();
    engine::GameObject *s1 = ui().ShowSectionView(hostObj, "S1");
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->parent(), hostObj);
    EXPECT_TRUE(ui().IsSectionViewShow("S1"));
    f.Run(1.0f);
    // The call returns the hidden section's name, but the move to the root is checked only after
    // the hide has had time to finish.
    EXPECT_EQ(ui().HideSectionViewWithoutRemove("S1"), "S1");
    f.Run(1.0f);
    EXPECT_EQ(s1->parent(), ui().CanvasRoot());
    EXPECT_FALSE(s1->activeSelf());
    EXPECT_TRUE(ui().CheckSectionViewExist("S1"));
    // The same pointer shows that the kept object was reused and not built again.
    EXPECT_EQ(ui().ShowSectionView(hostObj, "S1"), s1);
    EXPECT_TRUE(s1->activeSelf());
    EXPECT_EQ(s1->parent(), hostObj);
    for (const auto &cached : ui().closeViewObjCachePoolList())
        EXPECT_NE(cached.Get(), s1) << "a shown section is not in the closed-view cache";

    // A mutex switch replaces S1 by S2 in the host's temporary list.
    ui().HideSectionView("S1");
    // The first name is shown and the second hidden, inside the named host. This call puts S1 in
    // place, and the next one swaps it for S2.
    ui().ShowMutexSectionView("S1", "S2", "Host");
    ui().ShowMutexSectionView("S2", "S1", "Host");
    auto *container = hostObj->GetComponent<BindSectionViewContainer>();
    ASSERT_NE(container, nullptr);
    // S1 must have left the list when S2 entered it, or the names would pile up with each switch.
    EXPECT_EQ(container->BindTempSectionViewList(), (Names{"S2"}));
    EXPECT_TRUE(ui().IsSectionViewShow("S2"));
    EXPECT_FALSE(ui().IsSectionViewShow("S1"));
}

TEST_F(UIManagerStacksTest, ClearingTheSceneViewsSparesTheLoadingAndKnapsackViews) {
    for (const char *name : {"LoadingView", "KnapsackView", "P"})
        ui().ShowPersistentView(name, false);
    // No frame runs before the checks, so P must be inactive as soon as this returns. Its object
    // can still be looked up, but its template is gone from the cache.
    ui().ClearAllSceneView();
    EXPECT_TRUE(ui().GetPersistentView("LoadingView")->activeSelf());
    EXPECT_TRUE(ui().GetPersistentView("KnapsackView")->activeSelf());
    EXPECT_FALSE(ui().GetPersistentView("P")->activeSelf());
    EXPECT_FALSE(ui().HasCachedTemplate("P"));

    engine::GameObject *loading = ui().ShowLoadingUI();
    ASSERT_NE(loading, nullptr);
    ui().HideLoadingUI();
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(ui().ShowLoadingUI(), loading);
    EXPECT_TRUE(loading->activeSelf());
}

} // namespace

// The handling rules every screen's action shares, on the framework's recording test view: an
// opening shows and runs the entry operation each time, a closing hides, another name acts on the
// bound view and is ignored before there is one, and a placeholder only logs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/NotificationCenter.h"
#include "app/NotificationVocabulary.h"
#include "app/ScreenViewAction.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/ViewFixture.h"
#include "support/testViews.h"
#include "ui/framework/RVUIPanel.h"
#include "ui/framework/UIManager.h"

namespace {

using test::RecordingView;

// The final true makes the argument optional: an opening without one is accepted, while an
// argument of another type is still refused.
PayloadSlot OptionalString() {
    return PayloadSlot{PayloadType::String, {}, nullptr, true};
}

// Built at the first call and kept for the rest of the run, so the returned reference stays valid
// for each action made with it. Each name here has its counterpart in RowsViewAction: this table
// gives the kind and the payload, the row gives the handling.
const NotificationVocabulary &RowsVocabulary() {
    static const NotificationVocabulary vocabulary({
        {"OpenRowsView", "RowsViewAction", NotificationKind::Open, {OptionalString()}},
        {"CloseRowsView", "RowsViewAction", NotificationKind::Close, {}},
        {"HideRowsView", "RowsViewAction", NotificationKind::Close, {}},
        {"PingRowsView", "RowsViewAction", NotificationKind::Other, {}},
        {"StubRowsView", "RowsViewAction", NotificationKind::Other, {}},
    });
    return vocabulary;
}

// A screen written as rows: the entry operation takes the optional title, the closing name calls
// a Close of its own after the hide, one name is still a placeholder.
class RowsViewAction : public ScreenViewAction {
public:
    // Rows has to be static, since it runs as an argument of the base constructor, before this
    // object exists. The counter is kept by reference in the closing row and must outlive any
    // closing that is sent.
    explicit RowsViewAction(int &closes) : ScreenViewAction("RowsView", Rows(closes), RowsVocabulary()) {}

private:
    static std::vector<Row> Rows(int &closes) {
        std::vector<Row> rows = {
            Open<RecordingView>("OpenRowsView",
                                [](RecordingView &view, const NotificationData &n) {
                                    // Without an argument the title becomes "untitled". An empty
                                    // result leaves lastTitle as it was.
                                    if (std::optional<std::string> title = n.ReadOr<std::string>(0, "untitled"))
                                        view.lastTitle = title;
                                }),
            Close<RecordingView>("CloseRowsView", [&closes](RecordingView &, const NotificationData &) { ++closes; }),
            Close("HideRowsView"),
            Other<RecordingView>("PingRowsView", [](RecordingView &view, const NotificationData &) { view.Ping(); }),
        };
        // Placeholder turns a list of names into a list of rows, so its result is appended instead
        // of standing in the initializer above.
        for (Row &row : Placeholder({"StubRowsView"}))
            rows.push_back(row);
        return rows;
    }
};

class ScreenViewActionTest : public testing::Test {
protected:
    void SetUp() override {
        f.AddView("RowsView", test::ViewFixture::ViewJson("RowsView"), false);
        // The fixture hands out the bus under a more general type, and the register is reached
        // through NotificationCenter. If the cast fails, the fatal assertion keeps the test body
        // from running with a null action.
        auto *center = dynamic_cast<NotificationCenter *>(&f.bus());
        ASSERT_NE(center, nullptr);
        auto owned = std::make_unique<RowsViewAction>(closes);
        // The plain pointer is taken before the move, because ownership then passes to the
        // register. The key must match the action name in the vocabulary.
        action = owned.get();
        center->UIRegister()->BaseActionListAdd(std::move(owned), "RowsViewAction");
    }
    // Finds the view only while it is registered. After a closing this lookup no longer leads to
    // it, so the tests keep the pointer they got while it was open.
    RecordingView *View() { return f.ViewOn(f.ui().GetPersistentView("RowsView")); }
    static int Count(const std::vector<std::string> &hooks, const char *hook) {
        return static_cast<int>(std::count(hooks.begin(), hooks.end(), hook));
    }

    test::ViewFixture f;
    RowsViewAction *action = nullptr;
    int closes = 0;
};

TEST_F(ScreenViewActionTest, AnOpeningRerunsTheEntryOperationWithoutASecondBringIn) {
    engine::LogCapture log;
    f.bus().SendNotification("PingRowsView");
    // The log capture is already running here, so the last check of this test also proves that an
    // ignored name gives neither a warning nor an error.
    EXPECT_FALSE(action->Answered("PingRowsView")) << "ignored: the view was never created";
    EXPECT_EQ(f.ui().GetPersistentView("RowsView"), nullptr);

    f.bus().SendNotification("OpenRowsView");
    RecordingView *view = View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->lastTitle, std::optional<std::string>("untitled")) << "the optional title's default";
    EXPECT_TRUE(action->Answered("OpenRowsView"));
    // The bring-in has to be over first, so that the second opening meets a view that is fully
    // shown. It then runs ReOpen and the entry operation, but neither OnOpen nor the animation
    // again.
    f.Run(1.0f);
    f.bus().SendNotification("OpenRowsView", NotificationArgs{std::string("Again")});
    f.Run(1.0f);
    EXPECT_EQ(View(), view);
    EXPECT_EQ(view->lastTitle, std::optional<std::string>("Again")) << "the entry operation ran again";
    EXPECT_EQ(Count(view->hooks, "OnOpen"), 1);
    EXPECT_EQ(Count(view->hooks, "ReOpen"), 1);
    EXPECT_EQ(Count(view->hooks, "OnOpenAnimStart"), 1) << "no second bring-in";
    EXPECT_EQ(log.Count(engine::LogLevel::Error) + log.Count(engine::LogLevel::Warning), 0) << log.Dump();
}

TEST_F(ScreenViewActionTest, AClosingHidesAndOtherNamesStillReachTheHiddenView) {
    f.bus().SendNotification("OpenRowsView");
    RecordingView *view = View();
    ASSERT_NE(view, nullptr);
    f.Run(1.0f);
    f.bus().SendNotification("PingRowsView");
    EXPECT_EQ(view->pings, 1);

    f.bus().SendNotification("CloseRowsView");
    EXPECT_EQ(closes, 1) << "the row's Close runs after the hide";
    EXPECT_EQ(f.ui().GetPersistentView("RowsView"), nullptr);
    f.Run(1.0f);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    // The action holds on to the view it bound at the opening and does not look the name up again,
    // so the ping arrives although the view is unregistered and inactive.
    f.bus().SendNotification("PingRowsView");
    EXPECT_EQ(view->pings, 2) << "the parked view is still bound";

    // The name has a closing row without an operation of its own, so closes stays at 1, while the
    // name still counts as answered.
    f.bus().SendNotification("HideRowsView");
    EXPECT_TRUE(action->Answered("HideRowsView")) << "hiding a hidden view does nothing, and is no failure";
    EXPECT_EQ(closes, 1);
}

TEST_F(ScreenViewActionTest, APlaceholderNameLogsOneWarningAndTouchesNothing) {
    f.bus().SendNotification("OpenRowsView");
    RecordingView *view = View();
    ASSERT_NE(view, nullptr);
    // A copy, since the view's own list would grow along with any hook that ran. The log capture
    // starts after the opening for the same reason: it must hold only what the placeholder writes.
    const std::vector<std::string> hooks = view->hooks;
    engine::LogCapture log;
    f.bus().SendNotification("StubRowsView");
    ASSERT_EQ(log.Entries().size(), 1u) << log.Dump();
    EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
    EXPECT_EQ(log.Entries()[0].message, "RowsViewAction: screen not built yet, StubRowsView dropped");
    EXPECT_FALSE(action->Answered("StubRowsView"));
    EXPECT_FALSE(action->IsBuilt("StubRowsView"));
    EXPECT_TRUE(action->IsBuilt("PingRowsView"));
    EXPECT_EQ(view->hooks, hooks);
    EXPECT_EQ(view->pings, 0);
}

TEST_F(ScreenViewActionTest, ABadPayloadSkipsTheOpeningAltogether) {
    engine::LogCapture log;
    // The slot expects a string and gets an int. The check comes before the view is made, so no
    // object appears, and the single log entry names the argument by its index, counted from 0.
    f.bus().SendNotification("OpenRowsView", NotificationArgs{42});
    EXPECT_EQ(f.ui().GetPersistentView("RowsView"), nullptr) << "nothing shown for a payload that does not fit";
    EXPECT_FALSE(action->Answered("OpenRowsView"));
    ASSERT_EQ(log.Entries().size(), 1u) << log.Dump();
    EXPECT_EQ(log.Entries()[0].message, "OpenRowsView: argument 0 is int, expected string");
}

} // namespace

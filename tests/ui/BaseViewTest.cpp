// The view base's helpers: labels, images, button wiring, child lookup and the action binding.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/BaseViewAction.h"
#include "app/IBaseEventAction.h"
#include "app/NotificationData.h"
#include "app/NotificationManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "support/TestEngine.h"
#include "support/ViewFixture.h"
#include "support/testViews.h"
#include "ui/framework/BaseView.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"

namespace {

class BaseViewTest : public testing::Test {
protected:
    engine::GameObject *Child(engine::GameObject *parent, const std::string &name) {
        return t.scene().CreateObject(name, parent->transform());
    }
    // The order of these members matters, since initialisers run in declaration order: the engine
    // must exist before its scene can create the root, and the root before the view is added to
    // it. Each test gets a fresh set.
    test::TestEngine t;
    engine::GameObject *root = t.scene().CreateObject("SomeView");
    BaseView *view = root->AddComponent<BaseView>();
};

// A limit counts characters, and text beyond it is cut there and given two dots, which are not
// counted. A limit of -1 means no cut, and missing content shows as an empty string whatever the
// limit.
TEST_F(BaseViewTest, SetLabelHandlesNullFirstThenCutsAtTheLimitInCharacters) {
    engine::GameObject *panel = Child(root, "Panel");
    auto *label = Child(panel, "Label")->AddComponent<engine::Text>();
    struct Row {
        const char *name;
        std::optional<std::string> content;
        int limit;
        std::string shown;
    };
    // The non-ASCII rows tell characters from bytes: "你好" is 2 characters but 6 bytes in UTF-8, so
    // it fits a limit of 4 that a byte count would exceed. With a limit of 0, "abc" leaves just
    // the dots, while empty text is not over the limit and gets none.
    const std::vector<Row> rows = {
        {"ASCII longer than the limit", "abcdefgh", 5, "abcde.."},
        {"exactly the limit", "abcde", 5, "abcde"},
        {"no limit", "abcdefgh", -1, "abcdefgh"},
        {"null content with a limit", std::nullopt, 3, ""},
        {"null content without a limit", std::nullopt, -1, ""},
        {"Chinese, cut by characters not bytes", "你好世界朋友", 4, "你好世界.."},
        {"Chinese within the limit (more bytes than the limit)", "你好", 4, "你好"},
        {"Cyrillic", "Привет мир", 6, "Привет.."},
        {"a limit of 0", "abc", 0, ".."},
        {"empty text with a limit of 0", "", 0, ""},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(view->SetLabel(root, "Panel/Label", row.content, row.limit), label);
        EXPECT_EQ(label->text, row.shown);
    }
}

TEST_F(BaseViewTest, SetLabelLogsAndReturnsNullForMissingPieces) {
    Child(root, "Plain");
    struct Row {
        const char *name;
        engine::GameObject *parent;
        const char *control;
        const char *log;
    };
    // The texts are matched as written, odd spelling included. A child that is missing and a child
    // without a text component give the same message, so the log does not tell them apart.
    const std::vector<Row> rows = {
        {"no control name", root, "", "labelName or parentObj can't be null or empty"},
        {"no parent", nullptr, "Plain", "labelName or parentObj can't be null or empty"},
        {"no text component", root, "Plain",
         "Dont't contain Text Component! parent Name = SomeView, controlName :Plain"},
        {"no such child", root, "Missing",
         "Dont't contain Text Component! parent Name = SomeView, controlName :Missing"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // A new capture for each row keeps one row's message from satisfying the next.
        engine::LogCapture log;
        EXPECT_EQ(view->SetLabel(row.parent, row.control, "x", -1), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, row.log)) << log.Dump();
    }
}

// The walk goes down only through objects that carry a graphic themselves, so one without a
// graphic shields everything below it.
TEST_F(BaseViewTest, SetImageStateStopsAtAnObjectWithoutAGraphic) {
    engine::GameObject *plain = Child(root, "Plain");
    auto *belowPlain = Child(plain, "Image")->AddComponent<engine::Image>();
    BaseView::SetImageState(plain, false);
    EXPECT_TRUE(belowPlain->enabled()) << "children of an object without a graphic are not visited";

    engine::GameObject *top = Child(root, "Top");
    auto *topImage = top->AddComponent<engine::Image>();
    auto *childImage = Child(top, "Child")->AddComponent<engine::Image>();
    // Top and Child are switched, but the walk ends at Gap, which has no image, and Deep keeps its
    // state although it has one.
    engine::GameObject *gap = Child(top, "Gap");
    auto *belowGap = Child(gap, "Deep")->AddComponent<engine::Image>();
    BaseView::SetImageState(top, false);
    EXPECT_FALSE(topImage->enabled());
    EXPECT_FALSE(childImage->enabled());
    EXPECT_TRUE(belowGap->enabled());
    BaseView::SetImageState(top, true);
    EXPECT_TRUE(childImage->enabled());
    // There is nothing to check afterwards: a null object must simply be accepted.
    BaseView::SetImageState(nullptr, true);
}

TEST_F(BaseViewTest, ButtonWiringReplacesTheClickListenersAndSetsThePayload) {
    engine::GameObject *btnObj = Child(root, "OkBtn");
    auto *button = btnObj->AddComponent<HButton>();
    int earlier = 0, calls = 0;
    button->onClick.AddListener([&] { ++earlier; });
    // This form finds the button by name below the parent. Wiring replaces the listeners instead
    // of adding to them, so wiring the same button twice does not run two callbacks per click.
    EXPECT_EQ(view->SetBtnClickMethod(
                  "OkBtn", root, [&] { ++calls; }, std::any(7), true),
              button);
    EXPECT_EQ(std::any_cast<int>(button->Data), 7);
    engine::PointerEventData left;
    button->OnPointerClick(left);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(earlier, 0) << "the earlier listeners were removed";

    // One capture serves all the failing calls below; this works because each of them expects a
    // different message.
    engine::LogCapture log;
    EXPECT_EQ(view->SetBtnClickMethod(
                  nullptr, [] {}, std::any()),
              nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "btnObj is null !"));
    // This object exists but has no button, so it takes a different path from the null object
    // above and logs its own message.
    engine::GameObject *plain = Child(root, "Plain");
    EXPECT_EQ(view->SetBtnClickMethod(
                  plain, [] {}, std::any()),
              nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "button is null !"));
    EXPECT_EQ(view->SetKMButtonData(root, "Plain", std::any(1)), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, " btn Don't contain KMButton Component! "));
    EXPECT_EQ(view->SetKMButtonData(nullptr, std::any(1)), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "labelName or parentObj can't be null or empty!"));
    // The payload can change type, here from int to string. Readers must ask for the type stored
    // last, as any_cast throws on another one.
    EXPECT_EQ(view->SetKMButtonData(root, "OkBtn", std::any(std::string("payload"))), button);
    EXPECT_EQ(std::any_cast<std::string>(button->Data), "payload");
}

// A click runs the onClick listeners first and then onClickAction. Press and release handlers
// receive the button's data and do not depend on the button being interactable.
TEST_F(BaseViewTest, HButtonClicksOnlyWithThePrimaryButtonAndReportsDownAndUpAlways) {
    auto *button = Child(root, "Btn")->AddComponent<HButton>();
    button->Data = std::string("slot 2");
    std::vector<std::string> events;
    button->onClick.AddListener([&] { events.push_back("click"); });
    button->onClickAction = [&](HButton *b) { events.push_back(b == button ? "action" : "other"); };
    // The cast throws unless the data holds a std::string, which is why the data is set as one
    // before the handlers run.
    button->onPointDown = [&](const std::any &d) { events.push_back("down " + std::any_cast<std::string>(d)); };
    button->onPointUp = [&](const std::any &d) { events.push_back("up " + std::any_cast<std::string>(d)); };
    engine::PointerEventData left, right;
    right.button = engine::PointerButton::Right;
    button->OnPointerDown(left);
    button->OnPointerUp(left);
    button->OnPointerClick(left);
    // A click with the right button must add nothing to the list.
    button->OnPointerClick(right);
    // From here the press is still reported but the click is dropped, so the expected list ends
    // with a second "down" and no second "click".
    button->interactable = false;
    button->OnPointerDown(left);
    button->OnPointerClick(left);
    EXPECT_EQ(events, (std::vector<std::string>{"down slot 2", "up slot 2", "click", "action", "down slot 2"}));
}

TEST_F(BaseViewTest, ChildLookupFollowsSlashPathsBelowTheViewOrAParent) {
    engine::GameObject *panel = Child(root, "Panel");
    // Inner sits between Panel and Label, so the path "Panel/Label" skips a level and succeeds
    // only because a segment need not be a direct child.
    engine::GameObject *deep = Child(Child(panel, "Inner"), "Label");
    deep->AddComponent<engine::Text>();
    EXPECT_EQ(view->GetChild("Panel/Label"), deep) << "each segment is searched anywhere below";
    EXPECT_EQ(view->GetChild("Label", panel), deep);
    EXPECT_EQ(view->GetChild("Label", panel->transform()), deep);
    EXPECT_EQ(view->GetChildWight<engine::Text>("Panel/Label"), deep->GetComponent<engine::Text>());
    // The object is found but has no image, so the result is null, just as for a missing child.
    EXPECT_EQ(view->GetChildWight<engine::Image>("Panel/Label"), nullptr);
    EXPECT_EQ(view->GetChild("Missing"), nullptr);
    // The cast selects the overload that takes a game object. A null parent gives null and does
    // not fall back to searching the whole view, where a Label does exist.
    EXPECT_EQ(view->GetChild("Label", static_cast<engine::GameObject *>(nullptr)), nullptr);
}

// Records what reaches it on the bus.
class Listener : public IBaseEventAction {
public:
    std::vector<NotificationArgs> received;
    void HandleNotification(const NotificationData &n) override {
        // A notification without data is stored as an empty argument list, so the number of
        // entries still equals the number of notifications received.
        received.push_back(n.Data().value_or(NotificationArgs{}));
    }
    std::vector<std::string> ListNotificationString() override { return {"ButtonPressed"}; }
};

// Follows a click from the button over the bus to an observer, then checks the link between a view
// and its action in both directions.
TEST(BaseViewBusTest, AButtonWiredToANotificationSendsItsPayloadAndViewsBindToTheirActions) {
    test::ViewFixture f;
    Listener listener;
    // The bus is given a plain pointer to a local that is destroyed before the fixture, so the
    // observer is removed again at the end of the test.
    f.bus().RegisterObserver("ButtonPressed", &listener);
    engine::GameObject *obj = f.ui().ShowPersistentView("TestPopView", false);
    auto *view = f.ViewOn(obj);
    ASSERT_NE(view, nullptr);
    // Given a notification name in place of a callback, the button sends that notification when
    // clicked, with the payload as its single argument.
    HButton *button = view->SetBtnClickMethod("CloseBtn", obj, "ButtonPressed", std::any(42));
    ASSERT_NE(button, nullptr);
    engine::PointerEventData left;
    button->OnPointerClick(left);
    ASSERT_EQ(listener.received.size(), 1u);
    ASSERT_EQ(listener.received[0].size(), 1u);
    EXPECT_EQ(std::any_cast<int>(listener.received[0][0]), 42);

    ASSERT_NE(view->ViewAction(), nullptr);
    EXPECT_EQ(view->ViewAction()->ViewComponent(), view);
    engine::LogCapture log;
    // Registering an unknown name does not keep the earlier action: the error is logged and the
    // view is left with none.
    view->RegisterAction("NoSuchViewAction");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "The BaseAction is not exist! ---------baseActionList.Count: "));
    EXPECT_EQ(view->ViewAction(), nullptr);
    f.bus().RemoveObserver("ButtonPressed", &listener);
}

} // namespace

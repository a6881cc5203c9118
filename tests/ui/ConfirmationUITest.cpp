// The confirmation popup on the popup stack: its layouts, texts and the result callback for each
// of its three buttons.
#include <gtest/gtest.h>

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"
#include "support/ViewFixture.h"
#include "ui/framework/ConfirmationUI.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"

namespace {

// Reaches the popup base's form with a callback parameter, which the manager's calls never pass.
class ParamConfirmation : public ConfirmationUI {
public:
    // The qualified name picks the overload of BasePopupView itself, without virtual dispatch. It
    // can run on a popup that is already open and then replaces the callback that the popup was
    // shown with.
    void SetWithParam(std::any param, PopupCallback callback) {
        BasePopupView::SetParameters("T", "C", PopupView_Type::OK_CANCEL, "ok", "cancel", std::move(callback),
                                     std::move(param), true, 0.0f);
    }
};

// Builds the JSON of one button at (x, -80, 0). With a label, a child of that name carries the
// Text, so Button("OKBtn", "OkText", 50) is later found as "OKBtn/OkText"; a null label leaves the
// "children" key out. Names go in unescaped, so they must hold no quotes or backslashes.
std::string Button(const char *name, const char *label, float x) {
    std::string text = label ? std::string(", \"children\": [{\"name\": \"") + label +
                                   "\", \"transform\": {\"type\": \"RectTransform\"}, \"components\": [{\"type\": "
                                   "\"Text\"}]}]"
                             : "";
    return std::string("{\"name\": \"") + name + "\", \"transform\": {\"type\": \"RectTransform\", \"position\": [" +
           std::to_string(x) + ", -80, 0]}, \"components\": [{\"type\": \"Image\"}, {\"type\": \"HButton\"}]" + text +
           "}";
}

// The authored values differ on purpose from what the tests expect afterwards: y is 40, the
// buttons stand at 50 and -50 and the title reads "template title". A check for y 25, x 114 or
// "Title" can therefore pass only when the parameters were really applied. One spring piece is
// given for each direction.
std::string PopupJson(const std::string &name) {
    return "{\"name\": \"" + name +
           "\", \"transform\": {\"type\": \"RectTransform\", \"position\": [0, 40, 0]}, \"components\": ["
           "{\"type\": \"Image\"}, {\"type\": \"RVUIPanel\"}, {\"type\": \"ParamConfirmation\"},"
           "{\"type\": \"PopupViewSpringAnim\", \"fields\": {\"_KMViewAnimType\": \"BringIn\"}},"
           "{\"type\": \"PopupViewSpringAnim\", \"fields\": {\"_KMViewAnimType\": \"BringBack\"}}],"
           "\"children\": [{\"name\": \"TitleText\", \"transform\": {\"type\": \"RectTransform\"}, \"components\": "
           "[{\"type\": \"Text\", \"fields\": {\"text\": \"template title\"}}]},"
           "{\"name\": \"ContentText\", \"transform\": {\"type\": \"RectTransform\"}, \"components\": [{\"type\": "
           "\"Text\"}]}, " +
           Button("OKBtn", "OkText", 50) + ", " + Button("CancelBtn", "CancelText", -50) + ", " +
           Button("CloseBtn", nullptr, 200) + "]}";
}

struct Result {
    CALLBACK_BUTTON button;
    std::any param;
};

class ConfirmationUITest : public testing::Test {
protected:
    void SetUp() override {
        // PopupJson names this component type, so it has to be registered before a popup is made
        // from that JSON. The layout test finds the same component again as a ConfirmationUI.
        f.engine().components().Register<ParamConfirmation, ConfirmationUI>("ParamConfirmation");
        // Both templates share one body and differ only in name, which is how the first test tells
        // the two forms apart.
        f.AddView("ConfirmationView", PopupJson("ConfirmationView"), false);
        f.AddView("ConfirmationCloseView", PopupJson("ConfirmationCloseView"), false);
    }
    // Appends instead of overwriting, so a check for exactly one result catches a second call as
    // well as a missing one. The callback holds this and must not be called after the fixture is
    // gone.
    UIManager::PopupCallback Recorder() {
        return [this](CALLBACK_BUTTON b, const std::any &p) { results.push_back({b, p}); };
    }
    // The component on the popup's node at path; null, with a failure, when either is missing.
    template <class T> static T *PartOf(engine::GameObject *popup, const char *path) {
        T *part = nullptr;
        // A fatal ASSERT needs a function that returns void, hence the lambda inside a function
        // that returns a pointer. A failure leaves only the lambda, part stays null, and the
        // caller has to cope with null.
        [&] {
            ASSERT_NE(popup, nullptr);
            engine::Transform *node = popup->transform()->Find(path);
            ASSERT_NE(node, nullptr) << path;
            part = node->gameObject()->GetComponent<T>();
            ASSERT_NE(part, nullptr) << path;
        }();
        return part;
    }
    static HButton *ButtonOf(engine::GameObject *popup, const char *name) { return PartOf<HButton>(popup, name); }
    static std::string TextOf(engine::GameObject *popup, const char *path) {
        engine::Text *text = PartOf<engine::Text>(popup, path);
        // The fallback matches none of the expected texts, so a missing node fails the comparison
        // instead of dereferencing null.
        return text ? text->text : "<no text at " + std::string(path) + ">";
    }
    // Calls the handler directly, without any hit test. The ASSERT ends only this helper; in the
    // tests the check on the number of results then stops the test itself.
    static void Click(HButton *button) {
        ASSERT_NE(button, nullptr);
        engine::PointerEventData left;
        button->OnPointerClick(left);
    }
    test::ViewFixture f;
    std::vector<Result> results;
};

TEST_F(ConfirmationUITest, EachButtonReportsItselfThroughTheCallbackAndClosesThePopup) {
    struct Row {
        const char *button;
        CALLBACK_BUTTON expected;
        bool closeForm;
    };
    const std::vector<Row> rows = {
        {"OKBtn", CALLBACK_BUTTON::OK, false},
        {"CancelBtn", CALLBACK_BUTTON::CANCEL, false},
        {"CloseBtn", CALLBACK_BUTTON::CLOSE, true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.button);
        results.clear();
        engine::GameObject *popup = nullptr;
        // The form with a close button is checked through GetActivePopup, the other one through
        // the object its call returns, so both ways to reach the popup are covered.
        if (row.closeForm) {
            f.ui().ShowConfirmationOkCancelClose("Title", "Sure?", true, PopupView_Type::OK_CANCEL, "Yes", "No",
                                                 Recorder());
            popup = f.ui().GetActivePopup();
        } else {
            popup = f.ui().ShowConfirmationOkCancel("Title", "Sure?", true, PopupView_Type::OK_CANCEL, "Yes", "No",
                                                    Recorder());
        }
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->name(), row.closeForm ? "ConfirmationCloseView" : "ConfirmationView");
        EXPECT_TRUE(f.ui().HasPopupOpen());
        // The spring pieces last 0.3 s, so 0.4 s leaves the bring-in time to end before the click.
        f.Run(0.4f);
        Click(ButtonOf(popup, row.button));
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].button, row.expected);
        EXPECT_FALSE(results[0].param.has_value());
        // The manager must drop the popup during the click, before another frame runs. The object
        // itself stays active for its bring-back and is inactive only after the next 0.4 s.
        EXPECT_FALSE(f.ui().HasPopupOpen()) << "closed through the view manager";
        f.Run(0.4f);
        EXPECT_FALSE(popup->activeSelf());
    }
}

TEST_F(ConfirmationUITest, CloseHandsTheCallbackNothingWhileOkAndCancelHandItTheParameter) {
    for (const char *button : {"OKBtn", "CancelBtn", "CloseBtn"}) {
        SCOPED_TRACE(button);
        results.clear();
        engine::GameObject *popup = f.ui().ShowConfirmationOkCancel("T", "C", true, PopupView_Type::OK, "", "", {});
        ASSERT_NE(popup, nullptr);
        // The popup was shown with an empty callback, so the recorder and the parameter both
        // arrive here. No frame runs before the click: the buttons must answer even before the
        // bring-in has played.
        popup->GetComponent<ParamConfirmation>()->SetWithParam(std::string("param"), Recorder());
        Click(ButtonOf(popup, button));
        ASSERT_EQ(results.size(), 1u);
        bool isClose = std::string(button) == "CloseBtn";
        EXPECT_EQ(results[0].param.has_value(), !isClose);
        // Lets the bring-back finish, so the next pass does not open the view while the last popup
        // is still closing.
        f.Run(0.4f);
    }
}

TEST_F(ConfirmationUITest, TheLayoutPlacesTheButtonsAndTheTextsComeFromTheParameters) {
    engine::GameObject *popup = f.ui().ShowConfirmationOkCancel("Title", std::nullopt, true, PopupView_Type::OK, "Fine",
                                                                std::nullopt, Recorder(), 25.0f);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(TextOf(popup, "TitleText"), "Title");
    EXPECT_EQ(TextOf(popup, "ContentText"), "") << "null text is empty text";
    EXPECT_EQ(TextOf(popup, "OKBtn/OkText"), "Fine");
    HButton *ok = ButtonOf(popup, "OKBtn");
    HButton *cancel = ButtonOf(popup, "CancelBtn");
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(cancel, nullptr);
    // The node lookup above also reaches an inactive child, which is why the hidden Cancel button
    // can be fetched and checked. With OK alone, the OK button moves from x 50 to 0.
    EXPECT_FALSE(cancel->gameObject()->activeSelf());
    EXPECT_EQ(ok->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(ok->transform()->localPosition().y, -80.0f) << "y and z are kept";
    EXPECT_EQ(popup->transform()->localPosition().y, 25.0f);

    auto *confirmation = popup->GetComponent<ConfirmationUI>();
    ASSERT_NE(confirmation, nullptr);
    // Applies new parameters to the open popup. The same button objects are laid out again: Cancel
    // is switched back on, OK goes to 114 and Cancel to -150.
    confirmation->SetParameters("Again", "Body", PopupView_Type::OK_CANCEL, "Yes", "No", Recorder(), false, 0.0f);
    EXPECT_TRUE(cancel->gameObject()->activeSelf());
    EXPECT_EQ(ok->transform()->localPosition().x, 114.0f);
    EXPECT_EQ(cancel->transform()->localPosition().x, -150.0f);
    EXPECT_EQ(TextOf(popup, "CancelBtn/CancelText"), "No");

    // The blocker is switched off: a tap on it changes nothing.
    confirmation->OnCloseBlock();
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(f.ui().HasPopupOpen());
    // With the flag set to true, the same tap counts as Cancel: it reports CANCEL once and closes
    // the popup.
    confirmation->SetParameters("Again", "Body", PopupView_Type::OK_CANCEL, "Yes", "No", Recorder(), true, 0.0f);
    confirmation->OnCloseBlock();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].button, CALLBACK_BUTTON::CANCEL);
    EXPECT_FALSE(f.ui().HasPopupOpen());
}

} // namespace

// The shared screen kit on the booted game: the reward overlay's timeline and a second start
// over a running one, the cloned rows, the selection scale, the number formats, the tip panel
// and the web-address seam.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/ScreenFixture.h"
#include "ui/framework/HButton.h"
#include "ui/screens/kit/CloneList.h"
#include "ui/screens/kit/CurrencyOverlay.h"
#include "ui/screens/kit/SelectionScaler.h"
#include "ui/screens/kit/TipPanel.h"
#include "ui/screens/kit/UrlOpener.h"
#include "ui/screens/kit/screenFormat.h"

namespace {

// Checks the kit's parts on a booted game by stepping frames and reading active flags, texts,
// sprites and scales back from the scene. OverlayTest builds one hidden panel, and its tests start
// reveals on it and tap "Box"; the ScreenKitSceneTest cases build their own small trees, and the
// format test needs no game. The timeline tests count in seconds, and this constant turns frames
// into seconds, so it has to match the fixture's clock.
constexpr int kPerSecond = 64;

// An overlay built by hand: "Box" with its collect button, a gold and a diamond look (a text and
// two images each) and four chest icons.
class OverlayTest : public ::testing::Test {
protected:
    OverlayTest() {
        engine::Scene &scene = t.game.scene();
        engine::GameObject *box = scene.CreateObjectWithTransform<engine::RectTransform>("Box");
        box->AddComponent<HButton>();
        // The box and its parts start hidden, so whatever a test finds active was switched on by
        // the overlay.
        box->SetActive(false);
        overlay.panel = box;
        overlay.collectBtn = box->GetComponent<HButton>();
        gold = Look("Gold", box);
        diamonds = Look("Diamond", box);
        for (int i = 0; i < 4; ++i) {
            engine::GameObject *icon =
                scene.CreateObjectWithTransform<engine::RectTransform>("Icon" + std::to_string(i), box->transform());
            chest.icons.emplace_back(icon->AddComponent<engine::Image>());
            icon->SetActive(false);
        }
        chest.iconSize = {58.0f, 44.0f};
    }
    // Makes a text and two images under the box, all hidden: "Gold" gives GoldText, Gold0 and
    // Gold1.
    CurrencyOverlay::Currency Look(const std::string &name, engine::GameObject *box) {
        engine::Scene &scene = t.game.scene();
        CurrencyOverlay::Currency look;
        engine::GameObject *text =
            scene.CreateObjectWithTransform<engine::RectTransform>(name + "Text", box->transform());
        look.text = text->AddComponent<engine::Text>();
        text->SetActive(false);
        for (int i = 0; i < 2; ++i) {
            engine::GameObject *image =
                scene.CreateObjectWithTransform<engine::RectTransform>(name + std::to_string(i), box->transform());
            look.images.emplace_back(image->AddComponent<engine::Image>());
            image->SetActive(false);
        }
        return look;
    }
    // True only if the text and both images are active. It reads each part's own flag, so a hidden
    // box alone does not make it false, and the overlay has to switch the parts off themselves.
    bool Shown(const CurrencyOverlay::Currency &look) {
        bool all = look.text->gameObject()->activeSelf();
        for (const auto &image : look.images)
            all = all && image->gameObject()->activeSelf();
        return all;
    }
    bool BoxShown() { return t.ActiveAt("Box"); }
    // Counts the icons' own flags, whatever the state of the box above them.
    int IconsShown() {
        int n = 0;
        for (const auto &icon : chest.icons)
            n += icon->gameObject()->activeSelf();
        return n;
    }

    // Declared first, so the game exists before the constructor body builds the scene objects and
    // outlives the overlay that points at them.
    test::ScreenFixture t;
    CurrencyOverlay overlay;
    CurrencyOverlay::Currency gold, diamonds;
    CurrencyOverlay::Chest chest;
};

// The rows share one overlay, so each later row also proves that a reveal can start again after
// the last one closed.
TEST_F(OverlayTest, ACurrencyRevealTakesTheCollectTapFrom1Point2SecondsAndClosesItselfAt2Point2) {
    struct Row {
        const char *name;
        float tapAt; // seconds after the start; negative: no tap
        float closedBy;
    };
    const Row rows[] = {{"no tap", -1.0f, CurrencyOverlay::kCloseAt},
                        {"tap before 1.2 s is ignored", 1.0f, CurrencyOverlay::kCloseAt},
                        {"tap at 1.5 s closes it", 1.5f, 1.5f}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        int collectable = 0;
        overlay.StartCurrency(gold, 120, [&] { ++collectable; });
        t.Step();
        EXPECT_TRUE(BoxShown());
        EXPECT_TRUE(Shown(gold));
        EXPECT_EQ(gold.text->text, "+ 120");
        bool tapped = false;
        // Starts at 1 because the step above has already run one frame of the reveal.
        int frame = 1;
        // The limit of three seconds ends the loop if the box never closes; the time check below
        // then fails.
        for (; frame < 3 * kPerSecond && BoxShown(); ++frame) {
            // A tap at 1.5 s falls on frame 96. The step after it closes the box, the loop ends
            // with frame at 97, and 97 / 64 is about 1.516 s, inside the margin of 2.5 frames
            // (about 0.039 s).
            if (row.tapAt >= 0 && !tapped && frame >= row.tapAt * kPerSecond) {
                tapped = true;
                t.Click("Box");
            }
            t.Step();
        }
        const float closedAt = frame / static_cast<float>(kPerSecond);
        EXPECT_NEAR(closedAt, row.closedBy, 2.5f / kPerSecond);
        EXPECT_FALSE(Shown(gold));
        EXPECT_FALSE(overlay.running());
        // The row without a tap expects one call too, so the callback does not depend on the tap.
        EXPECT_EQ(collectable, 1) << "the collect step came once";
    }
}

TEST_F(OverlayTest, ASecondStartMidWayReplacesTheFirstAndRunsItsOwnTimeline) {
    overlay.StartCurrency(gold, 50);
    // Leaves the first reveal running, 0.2 s short of taking taps.
    t.Seconds(1.0f);
    overlay.StartCurrency(diamonds, 80);
    t.Step();
    EXPECT_FALSE(Shown(gold)) << "the first reveal's parts went with it";
    EXPECT_TRUE(Shown(diamonds));
    EXPECT_EQ(diamonds.text->text, "+ 80");
    // Past the first one's end, and its collect time: the second still shows, and a tap before its
    // own 1.2 s does nothing.
    t.Seconds(1.1f);
    // This is about 1.12 s after the second start but 2.12 s after the first. A tap judged by the
    // first reveal's clock would close the box here.
    t.Click("Box");
    t.Step();
    EXPECT_TRUE(BoxShown());
    EXPECT_TRUE(Shown(diamonds));
    // Brings the second reveal to about 2.23 s, just past its own closing time.
    t.Seconds(1.1f);
    EXPECT_FALSE(BoxShown()) << "closed 2.2 s after its own start";
    EXPECT_FALSE(Shown(diamonds));
}

TEST_F(OverlayTest, AChestShowsItsIconsOneByOneAndWaitsForTheCollectTap) {
    // Three sprites for four icons: the fourth has nothing to show, so the count must stop at 3.
    overlay.StartChest(chest,
                       {"Tex/UI/TalentView/icon/3/2", "Tex/UI/TalentView/icon/1/1", "Tex/UI/TalentView/icon/2/3"});
    // Each pair is a time since the start and the icons shown by then. The times lie between the
    // reveals and not on them, and the one at 5 s is far past the point where a currency reveal
    // would have closed itself.
    const std::pair<float, int> shownBy[] = {{0.6f, 0}, {0.8f, 1}, {1.3f, 2}, {1.8f, 3}, {5.0f, 3}};
    float at = 0.0f;
    for (auto [seconds, icons] : shownBy) {
        SCOPED_TRACE(seconds);
        // The times are absolute, so only the difference is stepped: from 0.6 to 0.8 that is 0.2
        // s.
        t.Seconds(seconds - at);
        at = seconds;
        EXPECT_EQ(IconsShown(), icons);
        EXPECT_TRUE(BoxShown()) << "a chest stays until collected";
    }
    EXPECT_EQ(chest.icons[0]->sprite, "Tex/UI/TalentView/icon/3/2");
    auto *rect = dynamic_cast<engine::RectTransform *>(chest.icons[2]->gameObject()->transform());
    ASSERT_NE(rect, nullptr);
    // The height comes from chest.iconSize, set in the fixture, and has to reach the last icon
    // shown as well.
    EXPECT_FLOAT_EQ(rect->sizeDelta.y, 44.0f);
    t.Click("Box");
    t.Step();
    EXPECT_FALSE(BoxShown());
    // The icons' own flags must be off again, or the next chest would open with them already
    // showing.
    EXPECT_EQ(IconsShown(), 0);
}

TEST(ScreenKitFormatTest, NumbersReadAsTheScreensShowThem) {
    struct Row {
        const char *name;
        std::string got, want;
    };
    // Gold below the cost turns red, while gold equal to it does not. Once either number reaches
    // 100000 the spaces around the slash go, and the red of a short sum stays.
    const Row rows[] = {
        {"bonus", screenkit::Plus(60), "+60"},
        {"reward", screenkit::PlusSpaced(100), "+ 100"},
        {"zero reward", screenkit::PlusSpaced(0), "+ 0"},
        {"gold enough", screenkit::GoldOverCost(500, 120), "500 / 120"},
        {"gold short", screenkit::GoldOverCost(80, 120), "<color=red>80</color> / 120"},
        {"gold at 99999", screenkit::GoldOverCost(99999, 99999), "99999 / 99999"},
        {"gold at 100000", screenkit::GoldOverCost(100000, 500), "100000/500"},
        {"cost at 100000", screenkit::GoldOverCost(20, 100000), "<color=red>20</color>/100000"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.got, row.want);
    }
}

class ScreenKitSceneTest : public ::testing::Test {
protected:
    engine::GameObject *Child(const std::string &name, engine::GameObject *parent) {
        return t.game.scene().CreateObjectWithTransform<engine::RectTransform>(name, parent->transform());
    }
    test::ScreenFixture t;
};

TEST_F(ScreenKitSceneTest, ACloneListMakesActiveRowsUnderTheTemplatesParentAndDestroysThemAll) {
    engine::GameObject *list = t.game.scene().CreateObject("List");
    engine::GameObject *row = Child("Row", list);
    row->transform()->SetLocalPosition({0, 40, 0});
    // Scale 2 and height 40 differ from the defaults, so the checks below can tell that a row
    // keeps the template's position but gets scale 1.
    row->transform()->SetLocalScale({2, 2, 2});
    CloneList rows(row);
    EXPECT_FALSE(row->activeSelf()) << "the template hides";
    engine::GameObject *a = rows.Add();
    engine::GameObject *b = rows.Add();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->parent(), list);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->localScale().x, 1.0f);
    EXPECT_EQ(a->transform()->localPosition().y, 40.0f);
    EXPECT_EQ(rows.items().size(), 2u);
    // Goes past the list on purpose; after a step, items() must no longer hold the dead row.
    t.game.scene().Destroy(b);
    t.Step();
    EXPECT_EQ(rows.items().size(), 1u) << "a row destroyed elsewhere is dropped";
    rows.Clear();
    // The rows' destruction gets a frame to take effect before the children are counted.
    t.Step();
    EXPECT_TRUE(rows.items().empty());
    EXPECT_EQ(list->childCount(), 1) << "only the template is left";
    EXPECT_NE(rows.Add(), nullptr) << "the list is usable again";
}

TEST_F(ScreenKitSceneTest, TheSelectedItemIsScaledOnceAndGivesItBackWhenAnotherIsSelected) {
    engine::GameObject *a = t.game.scene().CreateObject("A");
    engine::GameObject *b = t.game.scene().CreateObject("B");
    SelectionScaler scaler;
    const struct {
        const char *name;
        engine::GameObject *select;
        float a, b;
    } steps[] = {{"A", a, 1.25f, 1.0f}, {"A again", a, 1.25f, 1.0f}, {"B", b, 1.0f, 1.25f}, {"A", a, 1.25f, 1.0f}};
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        scaler.Select(step.select->transform());
        EXPECT_FLOAT_EQ(a->transform()->localScale().x, step.a);
        EXPECT_FLOAT_EQ(b->transform()->localScale().x, step.b);
    }
}

TEST_F(ScreenKitSceneTest, ATipPanelFillsItsPartsAndItsSecondButtonLeadsOn) {
    engine::Scene &scene = t.game.scene();
    engine::GameObject *panel = scene.CreateObjectWithTransform<engine::RectTransform>("Tip");
    TipPanel tip;
    tip.panel = panel;
    tip.title = Child("Title", panel)->AddComponent<engine::Text>();
    tip.content = Child("Content", panel)->AddComponent<engine::Text>();
    tip.firstIcons = {Child("Gold", panel)->AddComponent<engine::Image>()};
    tip.secondIcons = {Child("Medal", panel)->AddComponent<engine::Image>()};
    tip.okBtn = Child("Ok", panel)->AddComponent<HButton>();
    engine::GameObject *shop = Child("Shop", panel);
    tip.shopBtn = shop->AddComponent<HButton>();
    // The tip is given only the button, so it has to find this text below it to set the caption.
    Child("Label", shop)->AddComponent<engine::Text>();
    int ledOn = 0;
    // An icon given as nullopt is hidden, so only the gold one shows here; the second Show swaps
    // the two.
    tip.Show({"Short", "Not enough gold", "Tex/UI/TaskView/jinbi", std::nullopt, "To the shop"}, [&] { ++ledOn; });
    EXPECT_TRUE(tip.shown());
    EXPECT_EQ(t.TextAt("Tip/Content"), "Not enough gold");
    EXPECT_EQ(t.TextAt("Tip/Shop/Label"), "To the shop");
    EXPECT_EQ(t.SpriteAt("Tip/Gold"), "Tex/UI/TaskView/jinbi");
    EXPECT_TRUE(t.ActiveAt("Tip/Gold"));
    EXPECT_FALSE(t.ActiveAt("Tip/Medal"));
    // The first button just closes the panel; the callback belongs to the second one.
    EXPECT_TRUE(t.Click("Tip/Ok"));
    EXPECT_FALSE(tip.shown());
    EXPECT_EQ(ledOn, 0);
    // Both callbacks raise the same counter, so a first one still attached would make it 2 after
    // the single press below.
    tip.Show({"Short", "Not enough medals", std::nullopt, "Tex/UI/x", "Shop"}, [&] { ++ledOn; });
    EXPECT_TRUE(t.Click("Tip/Shop"));
    EXPECT_FALSE(tip.shown());
    EXPECT_EQ(ledOn, 1);
}

TEST_F(ScreenKitSceneTest, AWebAddressIsOnlyLoggedHeadlessAndRecordedUnderAHook) {
    {
        engine::LogCapture log;
        EXPECT_TRUE(UrlOpener::Open("https://example.org/more"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "https://example.org/more"));
        // Refusing an address is reported by the return value alone, with no error logged.
        EXPECT_FALSE(UrlOpener::Open("file:///etc/passwd")) << "only web addresses";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    }
    std::vector<std::string> opened;
    UrlOpener::Install([&](std::string_view url) {
        // The hook gets a string_view, so the text is copied into a string that can be compared
        // later.
        opened.emplace_back(url);
        return true;
    });
    EXPECT_TRUE(UrlOpener::Open("https://example.org/review"));
    // The hook holds a reference to the local vector, so it has to be removed before the test
    // returns; an empty function does that.
    UrlOpener::Install({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/review"});
}

} // namespace

// The new-character showcase: which picture it shows, its stat rows, and its one confirmation.
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/payloadTypes.h"
#include "data/CharacterInfoConfig.h"
#include "data/CharacterLevelPropertyConfig.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "progress/CharacterLevelManager.h"
#include "support/ScreenFixture.h"
#include "ui/framework/HButton.h"
#include "ui/screens/meta/CharShowView.h"

namespace {

using G = GlobalUIVariables;

// Opens the card over the bus, as the game does, and reads the bound view back. `rec` is built
// from the bus of `s`, so `s` has to stay declared before it.
class CharShowViewTest : public ::testing::Test {
protected:
    CharShowViewTest() : s("English"), rec(s.bus(), {G::CloseCharShowView}) {}
    // The payload is read by position and type: the character type as an int, then a
    // FinishHandler. Passing `{}` still sends a FinishHandler, an empty one. The result can be
    // null, so callers assert on it first.
    CharShowView *Open(int type, FinishHandler done) {
        s.Send(G::OpenCharShowView, {std::any(type), std::any(std::move(done))});
        s.Step(2);
        return s.Bound<CharShowView>("CharShowViewAction");
    }
    // The fields of the pictures shown now.
    std::vector<std::string> ShownPictures(const CharShowView &view) {
        // Walks the table of member pointers, so a picture added to Pictures() is covered without
        // a change here. An empty handle or an inactive object is skipped, and the names returned
        // are those of the scene objects.
        std::vector<std::string> shown;
        for (const auto &[type, field] : CharShowView::Pictures())
            if (const engine::GameObject *picture = (view.*field).Get(); picture && picture->activeSelf())
                shown.push_back(picture->name());
        return shown;
    }
    bool TapOk() { return s.Click("CharShowView/Panel/OkBtn"); }

    test::ScreenFixture s;
    test::BusRecorder rec;
};

// The rows share one screen, so an opening must also hide what the row before it showed. Type 999
// has no picture and must leave none, not the one of type 300.
TEST_F(CharShowViewTest, ShowsOnlyThePictureOfTheLastOpening) {
    struct Row {
        const char *name;
        int type;
        std::vector<std::string> shown;
    };
    const Row rows[] = {
        {"first opening", 101, {"pc_dilong_Icon"}},
        {"second opening, another type", 300, {"master_Icon"}},
        {"a type outside the table", 999, {}},
        {"a known type again", 501, {"qilongfashi_Icon"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        CharShowView *view = Open(row.type, {});
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(ShownPictures(*view), row.shown);
        EXPECT_EQ(view->teachTitle->text, TranslateConfig::GetLValue(CharShowView::kTitleText));
    }
}

// The magic row for isMagic 1, the physical row otherwise; the stats of the character's level and
// the attack-speed text.
TEST_F(CharShowViewTest, StatRowsFollowIsMagic) {
    // The copy is taken before the indexing below, which would insert a null entry if the level
    // had no row. It shares the row objects with the live map, so the test swaps in new rows and
    // never edits one in place.
    const auto saved = CharacterLevelPropertyConfig::characterPropertyDic;
    const int level = CharacterLevelManager::GetLevel(300);
    auto stats = CharacterLevelPropertyConfig::characterPropertyDic[300][level];
    ASSERT_NE(stats, nullptr);
    // The value 2 pins the rule to "exactly 1 is magic", not "anything but 0".
    for (int isMagic : {1, 0, 2}) {
        SCOPED_TRACE(isMagic);
        auto row = std::make_shared<CharacterLevelPropertyConfig>(*stats);
        row->isMagic = isMagic;
        CharacterLevelPropertyConfig::characterPropertyDic[300][level] = row;
        CharShowView *view = Open(300, {});
        ASSERT_NE(view, nullptr);
        const bool magic = isMagic == 1;
        // The row is the parent object of the number's text, so the parent's own active flag is
        // what switches.
        EXPECT_EQ(view->magicText->transform()->parent()->gameObject()->activeSelf(), magic);
        EXPECT_EQ(view->physicText->transform()->parent()->gameObject()->activeSelf(), !magic);
        EXPECT_EQ((magic ? view->magicText : view->physicText)->text, std::to_string(magic ? row->mag : row->atk));
        EXPECT_EQ(view->critText->text, std::to_string(row->crt) + "%");
        const CharacterInfoConfig *info = CharacterInfoConfig::GetCharacterInfoConfig(300);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(view->attackSpeedText->text, TranslateConfig::GetLValue(info->attackSpeedTranslateID));
    }
    CharacterLevelPropertyConfig::characterPropertyDic = saved;
}

// Mended: OK pressed twice, in one frame or 0.3 s apart while the card leaves, confirms once.
TEST_F(CharShowViewTest, OkTwiceConfirmsOnce) {
    // At 0 no time passes between the two taps; at 0.3 the second one falls into the closing. Its
    // result is not asserted, because a tap that finds no button is as good as one that is
    // ignored.
    for (float apart : {0.0f, 0.3f}) {
        SCOPED_TRACE(apart);
        int calls = 0;
        rec.entries.clear();
        CharShowView *view = Open(101, [&calls] { ++calls; });
        ASSERT_NE(view, nullptr);
        ASSERT_TRUE(TapOk());
        if (apart > 0.0f)
            s.Seconds(apart);
        TapOk();
        s.Seconds(1.0f);
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(rec.Count(G::CloseCharShowView), 1);
        // Looked up again, since the old pointer may not outlive the closing. No view, no current
        // object and an inactive one all count as closed.
        view = s.Bound<CharShowView>("CharShowViewAction");
        EXPECT_FALSE(view && view->currentGo() && view->currentGo()->activeSelf());
    }
}

// Without a callback the card still closes.
TEST_F(CharShowViewTest, ClosesWithoutACallback) {
    // The handle is asked again after the closing, so a card that is gone by then is not read
    // through a stale pointer.
    engine::Handle<CharShowView> view(Open(200, {}));
    ASSERT_NE(view.Get(), nullptr);
    ASSERT_TRUE(TapOk());
    s.Seconds(1.0f);
    EXPECT_EQ(rec.Count(G::CloseCharShowView), 1);
    EXPECT_FALSE(view.Get() && view->gameObject()->activeInHierarchy());
}

} // namespace

namespace {

// The card as drawn, in Chinese and in English.
TEST(CharShowViewScreenTest, Screenshots) {
    for (const char *language : {"ChineseSimplified", "English"}) {
        SCOPED_TRACE(language);
        test::ScreenFixture t(language);
        t.Send(G::OpenCharShowView, {std::any(101), std::any(FinishHandler())});
        t.Step(2);
        // Gives the opening half a second to play before the picture is taken.
        t.Seconds(0.5f);
        CharShowView *view = t.Bound<CharShowView>("CharShowViewAction");
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->currentGo(), nullptr);
        EXPECT_TRUE(view->currentGo()->activeInHierarchy());
        t.Screenshot(std::string(language) == "English" ? "showcase_en.png" : "showcase_zh.png");
    }
}

} // namespace

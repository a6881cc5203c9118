// The language choice: each button sets its language at once, with its mark and the OK label in
// that language in the same frame; the template's own labels follow at their next showing.
#include <gtest/gtest.h>

#include <string>

#include "app/GlobalUIVariables.h"
#include "app/SettingsKeys.h"
#include "battle/manager/LanguageManager.h"
#include "data/TranslateConfig.h"
#include "engine/assets/SettingsStore.h"
#include "progress/progressSettings.h"
#include "support/ScreenFixture.h"
#include "ui/screens/meta/LanguageView.h"

namespace {

using G = GlobalUIVariables;

// Object names as the template spells them, since they go straight into paths. A button in the
// test's rows but not here would keep a leftover mark unnoticed, so the two lists must stay in
// step.
const char *const kButtons[] = {"ChineseBtn", "EnglishBtn", "JapanBtn",      "GarmanyBtn", "KoreaBtn",
                                "ItalyBtn",   "RussianBtn", "PortugueseBtn", "FrenceBtn",  "SpanishBtn"};

std::string Button(const std::string &name) {
    return "LanguageView/Board/" + name;
}

TEST(LanguageViewTest, EachButtonSwitchesTheLanguageWithItsMarkAndTheOkLabelAtOnce) {
    struct Row {
        const char *button;
        LanguageType language;
    };
    // One game runs through the rows in order, so each press starts from the language of the row
    // before. The fixture starts in English and the first row is Chinese, which makes the first
    // press a real change too.
    const Row rows[] = {{"ChineseBtn", LanguageType::chinese},
                        {"EnglishBtn", LanguageType::english},
                        {"JapanBtn", LanguageType::japanese},
                        {"GarmanyBtn", LanguageType::germany},
                        {"KoreaBtn", LanguageType::korea},
                        // Kept as designed: this button is traditional Chinese; Italian has none.
                        {"ItalyBtn", LanguageType::fanwen},
                        {"RussianBtn", LanguageType::russian},
                        {"PortugueseBtn", LanguageType::portuguese},
                        {"FrenceBtn", LanguageType::france},
                        {"SpanishBtn", LanguageType::spanish}};
    test::ScreenFixture s("English");
    s.Send(G::OpenLanguageView);
    s.Step(2);
    EXPECT_TRUE(s.ActiveAt(Button("EnglishBtn") + "/Mark")) << "the current language is marked at opening";
    for (const Row &row : rows) {
        SCOPED_TRACE(row.button);
        ASSERT_TRUE(s.Click(Button(row.button)));
        // The same frame: no step between the tap and the reads.
        EXPECT_EQ(LanguageManager::Language, row.language);
        // The fallback of -1 makes a setting that was never saved fail here instead of passing for
        // a language number.
        EXPECT_EQ(progress::Settings().GetInt(SettingsKeys::language, -1), static_cast<int>(row.language));
        // Ten marks are read per row: the pressed button's must be on and the other nine off.
        for (const char *other : kButtons)
            EXPECT_EQ(s.ActiveAt(Button(other) + "/Mark"), std::string(other) == row.button) << other;
        // The expected label is looked up with the row's language given outright, so it does not
        // lean on the current language.
        EXPECT_EQ(s.TextAt(Button("ObBtn/Text")), TranslateConfig::GetLValue(LanguageView::kOkTextId, row.language));
        s.Step();
    }
}

TEST(LanguageViewTest, TemplateLabelsFollowAtTheirNextShowingAndOkHidesTheScreen) {
    test::ScreenFixture s("English");
    s.Send(G::OpenLanguageView);
    s.Step(2);
    EXPECT_EQ(s.TextAt("LanguageView/Board/Title"), "Language");
    ASSERT_TRUE(s.Click(Button("JapanBtn")));
    s.Step();
    EXPECT_EQ(s.TextAt(Button("ObBtn/Text")), "OK");
    ASSERT_TRUE(s.Click(Button("ObBtn")));
    s.Seconds(0.5f);
    EXPECT_FALSE(s.ActiveAt("LanguageView"));
    s.Send(G::OpenLanguageView);
    s.Step(2);
    // The title read "Language" at the first opening, so the Japanese text shows that the second
    // opening fetched it afresh.
    EXPECT_EQ(s.TextAt("LanguageView/Board/Title"), "言語");
    EXPECT_TRUE(s.ActiveAt(Button("JapanBtn") + "/Mark"));
}

} // namespace

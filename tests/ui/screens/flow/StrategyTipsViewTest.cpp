// The strategy tips: paging with the arrows, the greyed ends, "3/7" and an empty table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "data/StrategyTipsConfig.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/flow/StrategyTipsView.h"
#include "ui/screens/flow/screenTestGame.h"

namespace {

// Both tests drive the view through its own buttons and read the result from its public handles.
// The tips come from a static table that the second test alters to reach sizes the real data may
// not have.
class StrategyTipsViewTest : public ::testing::Test {
protected:
    test::ScreenTestGame t;

    // Can be called again in the same test, which makes the view read the table afresh.
    StrategyTipsView *Open() {
        t.Send(GlobalUIVariables::OpenStrategyTipsView);
        return t.Bound<StrategyTipsView>("StrategyTipsViewAction");
    }
    // The placeholder keeps a missing text apart from an empty one, which the test with an empty
    // table expects.
    static std::string Text(const engine::Handle<engine::Text> &text) { return text.Get() ? text->text : "<none>"; }
    // A missing object counts as not shown.
    static bool Shown(const engine::Handle<engine::GameObject> &obj) { return obj.Get() && obj->activeSelf(); }
    static void Press(const engine::Handle<HButton> &button) {
        ASSERT_NE(button.Get(), nullptr);
        button->OnSubmit();
    }
};

TEST_F(StrategyTipsViewTest, PagesFromTheFirstToTheLastTip) {
    const auto &tips = StrategyTipsConfig::dataList;
    ASSERT_GE(tips.size(), 3u);
    const std::string count = std::to_string(tips.size());
    StrategyTipsView *view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(view->title), "提示");
    struct Row {
        const char *name;
        // Points at the view's own handle, so the button is resolved at the time of the press.
        const engine::Handle<HButton> *press; // null: as opened
        int index;
        bool lastGrey, nextGrey;
    };
    const int last = static_cast<int>(tips.size()) - 1;
    std::vector<Row> rows = {{"opened", nullptr, 0, true, false},
                             {"back on the first keeps it", &view->lastBtn, 0, true, false},
                             {"next", &view->nextBtn, 1, false, false},
                             {"next again", &view->nextBtn, 2, false, false}};
    // One press for each remaining tip. Only the row that reaches the last index expects the next
    // arrow to be grey.
    for (int i = 3; i <= last; ++i)
        rows.push_back({"on to the end", &view->nextBtn, i, false, i == last});
    rows.push_back({"next on the last keeps it", &view->nextBtn, last, false, true});
    rows.push_back({"back", &view->lastBtn, last - 1, false, false});
    // Each row continues from the page the previous one left, so their order matters.
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.name) + " " + std::to_string(row.index));
        if (row.press)
            Press(*row.press);
        EXPECT_EQ(view->index(), row.index);
        // The index starts at 0 but the display at 1, so index 2 of seven tips reads "3/7".
        EXPECT_EQ(Text(view->numberText), std::to_string(row.index + 1) + "/" + count);
        EXPECT_EQ(Text(view->discription), TranslateConfig::GetLValue(tips[row.index]->contentid));
        EXPECT_EQ(Shown(view->lastNullImage), row.lastGrey);
        EXPECT_EQ(Shown(view->nextNullImage), row.nextGrey);
    }
    Press(view->okBtn);
    EXPECT_EQ(Main::GetUIManager()->GetPersistentView("StrategyTipsView"), nullptr) << "OK hides the view";
}

TEST_F(StrategyTipsViewTest, ThreeOfSevenAndAnEmptyTable) {
    // The copy shares ownership of the rows, so they stay alive when the table is cleared below.
    std::vector<std::shared_ptr<StrategyTipsConfig>> kept = StrategyTipsConfig::dataList;
    // Cuts a longer table to seven entries, or fills up a shorter one with its first tip.
    StrategyTipsConfig::dataList.resize(7, kept.front());
    StrategyTipsView *view = Open();
    ASSERT_NE(view, nullptr);
    // Two presses from the first page lead to the third.
    Press(view->nextBtn);
    Press(view->nextBtn);
    EXPECT_EQ(Text(view->numberText), "3/7");

    StrategyTipsConfig::dataList.clear();
    engine::LogCapture log;
    view = Open();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Text(view->numberText), "0/0");
    EXPECT_EQ(Text(view->discription), "");
    EXPECT_TRUE(Shown(view->lastNullImage));
    EXPECT_TRUE(Shown(view->nextNullImage));
    // With no tips there is no page to move to, so neither arrow may change the index or read a
    // row.
    Press(view->nextBtn);
    Press(view->lastBtn);
    EXPECT_EQ(Text(view->numberText), "0/0");
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    // The table is static and outlives this test, so the real rows go back for whatever reads it
    // next.
    StrategyTipsConfig::dataList = kept;
}

} // namespace

// The template contracts of the character screen and the showcase: the shipped templates keep
// them, and each broken part is one line naming it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameApplication.h"
#include "support/TemplateEdits.h"
#include "support/TestEngine.h"

namespace {

// Each row takes a template, edits the parsed JSON in memory and asks for the contract misses. The
// two rows without an edit expect an empty list, so a contract that misfires on the shipped
// templates fails here just as one that stays silent on a broken part does.
TEST(CharContractsTest, TheShippedTemplatesKeepTheirContractsAndEachBreakIsOneLine) {
    test::TestEngine t;
    GameApplication::RegisterComponents(t.engine());
    struct Row {
        const char *name;
        std::string view;
        std::function<void(nlohmann::json &)> edit;
        std::vector<std::string> problems;
    };
    const std::vector<Row> rows = {
        {"the shipped character screen", "CharView", [](nlohmann::json &) {}, {}},
        {"the shipped showcase", "CharShowView", [](nlohmann::json &) {}, {}},
        {"a roster outside a scroll view",
         "CharView",
         [](nlohmann::json &root) { test::DropComponent(test::ChildAt(root, "Board/Roster"), "ScrollRect"); },
         {"field cItemBtn: the roster is not inside a ScrollRect"}},
        {"a shop button without its label",
         "CharView",
         [](nlohmann::json &root) { test::ChildAt(root, "Tip/Box/ToShopBtn").erase("children"); },
         {"field toShopViewBtn: its first child has no Text (its label)"}},
        {"a picture shown before its opening",
         "CharShowView",
         [](nlohmann::json &root) { test::ChildAt(root, "Panel/Pictures/sniper_Icon").erase("active"); },
         {"picture of character 201 (sniper_Icon) is not hidden"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // `root` is this row's own copy, so the part one row removes is back for the next.
        nlohmann::json root = test::ShippedTemplate(row.view);
        row.edit(root);
        // The whole lists are compared, so an extra line, a missing one or a change of wording
        // fails the row.
        EXPECT_EQ(test::ContractMisses(t, row.view, root, {"field ", "picture "}), row.problems);
    }
}

} // namespace

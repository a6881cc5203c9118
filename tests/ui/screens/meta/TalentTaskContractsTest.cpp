// The template contracts of the talent and task screens: the shipped templates keep them, and each
// broken part is one line naming it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameApplication.h"
#include "support/TemplateEdits.h"
#include "support/TestEngine.h"

namespace {

// The talent button at index i of the grid.
nlohmann::json &Talent(nlohmann::json &root, size_t i) {
    // Looks for Board and then Talents by name and returns a reference into the tree, so an edit
    // through it changes the caller's template. The index must be that of an existing button.
    for (nlohmann::json &board : root["children"])
        if (board["name"] == "Board")
            for (nlohmann::json &grid : board["children"])
                if (grid["name"] == "Talents")
                    return grid["children"][i];
    // A fatal check cannot be used in a function that returns a value. The failure is recorded,
    // and root only serves as a valid reference to return.
    ADD_FAILURE() << "no talent grid";
    return root;
}

TEST(TalentTaskContractsTest, TheShippedTemplatesKeepTheirContractsAndEachBreakIsOneLine) {
    test::TestEngine t;
    GameApplication::RegisterComponents(t.engine());
    // One case: the template to load, the edit that breaks it and the exact lines expected, in
    // their order.
    struct Row {
        const char *name;
        std::string view;
        std::function<void(nlohmann::json &)> edit;
        std::vector<std::string> problems;
    };
    // The first two rows edit nothing and expect no line. They are the baseline: without them, a
    // fault already in the shipped template could not be told from the edit's.
    const std::vector<Row> rows = {
        {"the shipped talents", "TalentView", [](nlohmann::json &) {}, {}},
        {"the shipped tasks", "TaskView", [](nlohmann::json &) {}, {}},
        {"a talent listed twice",
         "TalentView",
         [](nlohmann::json &root) { test::FieldsOf(Talent(root, 1), "TalentItem")["talentType"] = "SelfCureTalent"; },
         {"talentList[1] (SneerTalent).talentType SelfCureTalent is listed twice"}},
        {"a talent type that is no talent",
         "TalentView",
         [](nlohmann::json &root) { test::FieldsOf(Talent(root, 2), "TalentItem")["talentType"] = 40; },
         {"talentList[2] (RebirthTalent).talentType 40 is no talent"}},
        {"three prices and a negative one",
         "TalentView",
         [](nlohmann::json &root) {
             // Breaks two rules at once, the count of 4 and the lower bound of 0, and both must be
             // reported: first the length, then entry 1.
             test::FieldsOf(Talent(root, 0), "TalentItem")["upgradeMonengList"] = nlohmann::json::array({50, -1, 200});
         },
         {"talentList[0] (SelfCureTalent).upgradeMonengList has 3 prices, not 4",
          "talentList[0] (SelfCureTalent).upgradeMonengList[1] is below 0"}},
        {"a talent without its unlock flash",
         "TalentView",
         [](nlohmann::json &root) {
             // The children to keep are gathered in a new array, since erasing from an array while
             // looping over it would spoil the loop. The assignment through the reference then
             // changes root.
             nlohmann::json &children = Talent(root, 3)["children"];
             nlohmann::json kept = nlohmann::json::array();
             for (nlohmann::json &c : children)
                 if (c["name"] != "UnLock")
                     kept.push_back(c);
             children = kept;
         },
         {"talentList[3] (CritSlowTalent) has no child UnLock"}},
        {"no talent at all",
         "TalentView",
         [](nlohmann::json &root) { test::FieldsOf(root, "TalentView")["talentList"] = nlohmann::json::array(); },
         {"field talentList is empty"}},
        {"a row template without its collect button",
         "TaskView",
         [](nlohmann::json &root) {
             for (nlohmann::json &board : root["children"])
                 if (board["name"] == "Board")
                     for (nlohmann::json &scroll : board["children"])
                         if (scroll["name"] == "Scroll") {
                             // The row template lies three levels below Scroll, as the first child
                             // each time. Only the reference to the button is erased, not the
                             // button object.
                             nlohmann::json &row = scroll["children"][0]["children"][0]["children"][0];
                             test::FieldsOf(row, "TaskItem").erase("btn");
                         }
         },
         {"field taskItem.btn is not set"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Loaded anew for each row, so one row's damage cannot show up in the next one's lines.
        nlohmann::json root = test::ShippedTemplate(row.view);
        row.edit(root);
        // The whole list is compared, so an additional line fails as much as a missing one. Every
        // expected line begins with one of the two prefixes passed here.
        EXPECT_EQ(test::ContractMisses(t, row.view, root, {"field ", "talentList"}), row.problems);
    }
}

} // namespace

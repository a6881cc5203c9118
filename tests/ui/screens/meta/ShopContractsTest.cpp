// The template contracts of the shop, the settings and the language choice: the shipped
// templates keep them, and each broken part is one line naming it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameApplication.h"
#include "data/ShopArticleConfig.h"
#include "support/TemplateEdits.h"
#include "support/TestEngine.h"

namespace {

TEST(ShopContractsTest, TheShippedTemplatesKeepTheirContractsAndEachBreakIsOneLine) {
    test::TestEngine t;
    GameApplication::RegisterComponents(t.engine());
    // The shop table's slots, as the validator has them when it reaches the templates.
    const ConfigRowMap<ShopArticleConfig> kept = ShopArticleConfig::dataMap;
    ShopArticleConfig::dataMap.clear();
    // Slots 1 to 7 each get a row, so the shipped shop passes and a card with slot 99 has no
    // match.
    for (int slot = 1; slot <= 7; ++slot) {
        auto row = std::make_shared<ShopArticleConfig>();
        row->articletype = slot;
        row->type = 4;
        ShopArticleConfig::dataMap.Insert(slot, row);
    }
    struct Row {
        const char *name;
        std::string view;
        std::function<void(nlohmann::json &)> edit;
        // The expected lines in order; empty means that the contract is kept.
        std::vector<std::string> problems;
    };
    const std::vector<Row> rows = {
        {"the shipped shop", "ShopView", [](nlohmann::json &) {}, {}},
        {"the shipped settings", "SettingView", [](nlohmann::json &) {}, {}},
        {"the shipped language choice", "LanguageView", [](nlohmann::json &) {}, {}},
        {"a card whose slot is not in the table",
         "ShopView",
         [](nlohmann::json &root) {
             // One edit gives two problems: slot 99 has no row, and article 3 has lost the card
             // that pointed to it.
             test::FieldsOf(test::ChildAt(root, "Scroll/Card3"), "ShopArticleItem")["shopItemId"] = 99;
         },
         {"card Card3.shopItemId 99 has no row in config/shop_article",
          "article 3 of config/shop_article has no card"}},
        {"the overlay left out of the objects hidden at opening",
         "ShopView",
         [](nlohmann::json &root) {
             nlohmann::json &hidens = test::FieldsOf(root, "ShopView")["hidens"];
             // A local JSON array, unrelated to the saved table of the same name. It collects the
             // entries to keep and then replaces the list through the reference.
             nlohmann::json kept = nlohmann::json::array();
             for (nlohmann::json &h : hidens)
                 if (h["ref"] != "Baoxiang")
                     kept.push_back(h);
             hidens = kept;
         },
         {"field hidens does not hold baoxiang"}},
        {"four chest icons",
         "ShopView",
         [](nlohmann::json &root) { test::FieldsOf(root, "ShopView")["iconList"].erase(4); },
         {"field iconList has 4 entries, not 5"}},
        {"an overlay without its collect button",
         "SettingView",
         [](nlohmann::json &root) {
             // Removes the button component but leaves the object itself, so the problem must name
             // the missing part and not a missing overlay.
             nlohmann::json &panel = test::ChildAt(root, "Baoxiang");
             nlohmann::json kept = nlohmann::json::array();
             for (nlohmann::json &c : panel["components"])
                 if (c["type"] != "HButton")
                     kept.push_back(c);
             panel["components"] = kept;
         },
         {"field baoxiang has no HButton (the collect button)"}},
        {"a language button without its mark",
         "LanguageView",
         [](nlohmann::json &root) { test::ChildAt(root, "Board/KoreaBtn")["children"].erase(0); },
         {"field koreaBtn: its first child has no Image (its mark)"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Loaded anew for each row, so one row's damage can't carry over into the next.
        nlohmann::json root = test::ShippedTemplate(row.view);
        row.edit(root);
        // Compares whole lists, so an extra problem or a different order fails just as a missing
        // one does.
        EXPECT_EQ(test::ContractMisses(t, row.view, root, {"field ", "child ", "card ", "article "}), row.problems);
    }
    // A failed EXPECT doesn't leave the test, so the table is put back after a mismatch too.
    ShopArticleConfig::dataMap = kept;
}

} // namespace

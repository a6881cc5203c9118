// The template contracts of the shop, the settings and the language choice: the shipped
// templates keep them, and each broken part is one line naming it.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameApplication.h"
#include "data/ShopArticleConfig.h"
#include "engine/assets/AssetStore.h"
#include "support/GameFixture.h"
#include "support/TestEngine.h"
#include "validation/viewTemplateRules.h"

namespace {

nlohmann::json Shipped(const std::string &name) {
    std::optional<std::string> text =
        engine::AssetStore::ReadFile(test::GameFixture::SourceAssets() / ("UI/" + name + ".json"));
    EXPECT_TRUE(text.has_value()) << name;
    return nlohmann::json::parse(text.value_or("{}"));
}

// The node at a slash path of child names below the root.
nlohmann::json &At(nlohmann::json &root, const std::string &path) {
    nlohmann::json *node = &root;
    size_t start = 0;
    while (start < path.size()) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        nlohmann::json *next = nullptr;
        for (nlohmann::json &c : (*node)["children"])
            if (c["name"] == name)
                next = &c;
        if (!next) {
            ADD_FAILURE() << "no child " << name << " in " << path;
            return root;
        }
        node = next;
        start = slash == std::string::npos ? path.size() : slash + 1;
    }
    return *node;
}

nlohmann::json &Fields(nlohmann::json &node, const std::string &type) {
    for (nlohmann::json &c : node["components"])
        if (c["type"] == type)
            return c["fields"];
    ADD_FAILURE() << "no component " << type;
    return node;
}

TEST(ShopContractsTest, TheShippedTemplatesKeepTheirContractsAndEachBreakIsOneLine) {
    test::TestEngine t;
    GameApplication::RegisterComponents(t.engine());
    // The shop table's slots, as the validator has them when it reaches the templates.
    const ConfigRowMap<ShopArticleConfig> kept = ShopArticleConfig::dataMap;
    ShopArticleConfig::dataMap.clear();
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
        std::vector<std::string> problems;
    };
    const std::vector<Row> rows = {
        {"the shipped shop", "ShopView", [](nlohmann::json &) {}, {}},
        {"the shipped settings", "SettingView", [](nlohmann::json &) {}, {}},
        {"the shipped language choice", "LanguageView", [](nlohmann::json &) {}, {}},
        {"a card whose slot is not in the table",
         "ShopView",
         [](nlohmann::json &root) { Fields(At(root, "Scroll/Card3"), "ShopArticleItem")["shopItemId"] = 99; },
         {"card Card3.shopItemId 99 has no row in config/shop_article",
          "article 3 of config/shop_article has no card"}},
        {"the overlay left out of the objects hidden at opening",
         "ShopView",
         [](nlohmann::json &root) {
             nlohmann::json &hidens = Fields(root, "ShopView")["hidens"];
             nlohmann::json kept = nlohmann::json::array();
             for (nlohmann::json &h : hidens)
                 if (h["ref"] != "Baoxiang")
                     kept.push_back(h);
             hidens = kept;
         },
         {"field hidens does not hold baoxiang"}},
        {"four chest icons",
         "ShopView",
         [](nlohmann::json &root) { Fields(root, "ShopView")["iconList"].erase(4); },
         {"field iconList has 4 entries, not 5"}},
        {"an overlay without its collect button",
         "SettingView",
         [](nlohmann::json &root) {
             nlohmann::json &panel = At(root, "Baoxiang");
             nlohmann::json kept = nlohmann::json::array();
             for (nlohmann::json &c : panel["components"])
                 if (c["type"] != "HButton")
                     kept.push_back(c);
             panel["components"] = kept;
         },
         {"field baoxiang has no HButton (the collect button)"}},
        {"a language button without its mark",
         "LanguageView",
         [](nlohmann::json &root) { At(root, "Board/KoreaBtn")["children"].erase(0); },
         {"field koreaBtn: its first child has no Image (its mark)"}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        nlohmann::json root = Shipped(row.view);
        row.edit(root);
        t.engine().assets().UnloadUnused();
        t.assetDir().Write("UI/" + row.view + ".json", root.dump());
        std::vector<std::string> contract;
        for (const std::string &p :
             viewrules::CheckViewTemplate(t.engine(), row.view, [](std::string_view) { return true; }))
            if (p.rfind("field ", 0) == 0 || p.rfind("child ", 0) == 0 || p.rfind("card ", 0) == 0 ||
                p.rfind("article ", 0) == 0)
                contract.push_back(p);
        EXPECT_EQ(contract, row.problems);
    }
    ShopArticleConfig::dataMap = kept;
}

} // namespace

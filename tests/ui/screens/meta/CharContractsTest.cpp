// The template contracts of the character screen and the showcase: the shipped templates keep
// them, and each broken part is one line naming it.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameApplication.h"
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

void DropComponent(nlohmann::json &node, const std::string &type) {
    nlohmann::json kept = nlohmann::json::array();
    for (nlohmann::json &c : node["components"])
        if (c["type"] != type)
            kept.push_back(c);
    node["components"] = kept;
}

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
         [](nlohmann::json &root) { DropComponent(At(root, "Board/Roster"), "ScrollRect"); },
         {"field cItemBtn: the roster is not inside a ScrollRect"}},
        {"a shop button without its label",
         "CharView",
         [](nlohmann::json &root) { At(root, "Tip/Box/ToShopBtn").erase("children"); },
         {"field toShopViewBtn: its first child has no Text (its label)"}},
        {"a picture shown before its opening",
         "CharShowView",
         [](nlohmann::json &root) { At(root, "Panel/Pictures/sniper_Icon").erase("active"); },
         {"picture of character 201 (sniper_Icon) is not hidden"}},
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
            if (p.rfind("field ", 0) == 0 || p.rfind("picture ", 0) == 0)
                contract.push_back(p);
        EXPECT_EQ(contract, row.problems);
    }
}

} // namespace

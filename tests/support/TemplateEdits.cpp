/*
 * Lets a test damage a shipped view template in memory and see what the validator then reports.
 * ShippedTemplate supplies the root, ChildAt and FieldsOf give references into it, and
 * ContractMisses checks the edited whole. Since they are references, a copy taken from them would
 * leave the root unchanged.
 */
#include "support/TemplateEdits.h"

#include <optional>

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "support/GameFixture.h"
#include "support/TestEngine.h"
#include "validation/viewTemplateRules.h"

namespace test {

nlohmann::json ShippedTemplate(const std::string &view) {
    std::optional<std::string> text =
        engine::AssetStore::ReadFile(GameFixture::SourceAssets() / ("UI/" + view + ".json"));
    EXPECT_TRUE(text.has_value()) << view;
    // The fallback keeps parse from throwing on a missing file.
    return nlohmann::json::parse(text.value_or("{}"));
}

nlohmann::json &ChildAt(nlohmann::json &root, const std::string &path) {
    nlohmann::json *node = &root;
    size_t start = 0;
    while (start < path.size()) {
        size_t slash = path.find('/', start);
        std::string name = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        nlohmann::json *next = nullptr;
        // There is no break, so the last of several children with the same name wins. An empty
        // path never gets here and returns root.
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

nlohmann::json &FieldsOf(nlohmann::json &node, const std::string &type) {
    for (nlohmann::json &c : node["components"])
        if (c["type"] == type)
            return c["fields"];
    ADD_FAILURE() << "no component " << type;
    return node;
}

void DropComponent(nlohmann::json &node, const std::string &type) {
    nlohmann::json kept = nlohmann::json::array();
    for (nlohmann::json &c : node["components"])
        if (c["type"] != type)
            kept.push_back(c);
    // Replaces the whole array in its old order, so references FieldsOf gave for this node are no
    // longer valid.
    node["components"] = kept;
}

std::vector<std::string> ContractMisses(TestEngine &t, const std::string &view, const nlohmann::json &root,
                                        std::initializer_list<std::string_view> prefixes) {
    // Drops unused cached assets before the write, so that an earlier load of this view does not
    // hide the edited file.
    t.engine().assets().UnloadUnused();
    t.assetDir().Write("UI/" + view + ".json", root.dump());
    std::vector<std::string> misses;
    for (const std::string &p : viewrules::CheckViewTemplate(t.engine(), view, [](std::string_view) { return true; }))
        for (std::string_view prefix : prefixes)
            if (p.rfind(prefix, 0) == 0) {
                misses.push_back(p);
                // A problem matching two prefixes is listed once.
                break;
            }
    return misses;
}

} // namespace test

// The content rules of view templates, one rule per row, and the namesake search over a scene.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "app/GameApplication.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "support/GameFixture.h"
#include "support/TestEngine.h"
#include "support/ViewFixture.h"
#include "support/testViews.h"
#include "validation/ContentValidator.h"
#include "validation/viewTemplateRules.h"

namespace {

// Puts one problem on each line for the failure messages; an empty list gives an empty string.
std::string Join(const std::vector<std::string> &lines) {
    std::string all;
    for (const std::string &line : lines)
        all += line + "\n";
    return all;
}

// gtest makes a new fixture object for each test, and with it a new engine and asset directory.
// The rows within one test share them, so a template written for one row is still there for the
// next.
class ViewTemplateRulesTest : public testing::Test {
protected:
    // RecordingView belongs to the tests, so it is registered here on top of the game's
    // components. Its actionName field is registered as well, because the rows' JSON sets it under
    // "fields".
    void SetUp() override {
        GameApplication::RegisterComponents(t.engine());
        t.engine()
            .components()
            .Register<test::RecordingView, BaseView>("RecordingView")
            .Field("actionName", &test::RecordingView::actionName);
    }
    // Goes through a real file: for "Good" the JSON is written to UI/Good.json in the test's asset
    // directory and then checked by view name. The lookup ignores the action name it is given, so
    // actionExists = false stands for a game that lacks whichever action the view binds.
    std::vector<std::string> Check(const std::string &name, const std::string &json, bool actionExists = true) {
        t.assetDir().Write("UI/" + name + ".json", json);
        return viewrules::CheckViewTemplate(t.engine(), name,
                                            [actionExists](std::string_view) { return actionExists; });
    }
    test::TestEngine t;
};

// The opening and closing halves of one effect. Together they pass the rules; kSpringBack alone
// leaves the scale changed after closing, which the rules report.
const char *kSpringIn = R"({"type": "PopupViewSpringAnim", "fields": {"_KMViewAnimType": "BringIn"}})";
const char *kSpringBack = R"({"type": "PopupViewSpringAnim", "fields": {"_KMViewAnimType": "BringBack"}})";

TEST_F(ViewTemplateRulesTest, EachRuleReportsItsFault) {
    using test::ViewFixture;
    // view is both the file name and the name the rules expect the root to carry. problem is only
    // the beginning of the expected line, so a row may leave off its tail.
    struct Row {
        const char *name;
        std::string view;
        std::string json;
        bool actionExists;
        std::string problem; // empty: sound
    };
    // A faulty row has to break one rule and no other, because the loop below accepts exactly one
    // problem. That is why "FadeOut" carries both spring pieces beside its alpha piece: the scale
    // is restored and only the alpha is left over. In "Slide" the bring-in names no target, so it
    // does not make up for the bring-back that moves "Body".
    const std::vector<Row> rows = {
        {"a sound view with the default pop", "Good", ViewFixture::ViewJson("Good"), true, ""},
        {"a sound view whose pieces restore what they change", "Pieces",
         ViewFixture::ViewJson("Pieces", std::string(kSpringIn) + ", " + kSpringBack), true, ""},
        {"the root named otherwise", "Misnamed",
         R"({"name": "Other", "transform": {"type": "RectTransform"}, "components": [{"type": "RVUIPanel"},
             {"type": "RecordingView", "fields": {"actionName": "MisnamedAction"}}]})",
         true, "the root object is named \"Other\"; a view's root is named after the view (\"Misnamed\")"},
        {"no layout rectangle", "Flat",
         R"({"name": "Flat", "components": [{"type": "RVUIPanel"},
             {"type": "RecordingView", "fields": {"actionName": "FlatAction"}}]})",
         true, "the root has no layout rectangle (RectTransform)"},
        {"no panel", "NoPanel",
         R"({"name": "NoPanel", "transform": {"type": "RectTransform"},
             "components": [{"type": "RecordingView", "fields": {"actionName": "NoPanelAction"}}]})",
         true, "the root has no RVUIPanel"},
        {"no view component", "NoView",
         R"({"name": "NoView", "transform": {"type": "RectTransform"}, "components": [{"type": "RVUIPanel"}]})", true,
         "the root has no view component (BaseView)"},
        {"bound to another action", "Stray",
         R"({"name": "Stray", "transform": {"type": "RectTransform"}, "components": [{"type": "RVUIPanel"},
             {"type": "RecordingView", "fields": {"actionName": "GameViewAction"}}]})",
         true, "the view's ViewBind registers \"GameViewAction\" instead of \"StrayAction\""},
        {"an action that does not exist", "Lonely", ViewFixture::ViewJson("Lonely"), false,
         "there is no view action \"LonelyAction\""},
        {"unloaded on close", "Unloaded", ViewFixture::ViewJson("Unloaded", {}, "{}", "\"_isUnloadOnClose\": true"),
         true, "_isUnloadOnClose is set; a game view is kept for reuse after it closes"},
        {"only a bring-back piece", "OnlyBack", ViewFixture::ViewJson("OnlyBack", kSpringBack), true,
         "the bring-back changes the scale of \"OnlyBack\" and no bring-in piece sets it again; the view would stay "
         "hidden from its second showing on"},
        {"a fade out that nothing fades in", "FadeOut",
         ViewFixture::ViewJson("FadeOut",
                               std::string(R"({"type": "CanvasGroup"}, )") + kSpringIn + ", " + kSpringBack +
                                   R"(, {"type": "NormalAlphaViewAnim", "fields": {"_KMViewAnimType": "BringBack"}})"),
         true, "the bring-back changes the alpha of \"FadeOut\""},
        {"an authored slide out of a child without its slide in", "Slide",
         R"({"name": "Slide", "transform": {"type": "RectTransform"}, "components": [{"type": "RVUIPanel"},
             {"type": "RecordingView", "fields": {"actionName": "SlideAction"}},
             {"type": "ViewTweenAnimation", "fields": {"_KMViewAnimType": "BringBack", "property": "LocalMove",
               "target": {"ref": "Body"}, "to": [0, -300, 0]}},
             {"type": "ViewTweenAnimation", "fields": {"_KMViewAnimType": "BringIn", "property": "LocalMove",
               "to": [0, 0, 0]}}],
           "children": [{"name": "Body", "transform": {"type": "RectTransform"}}]})",
         true, "the bring-back changes the position of \"Body\""},
    };
    for (const Row &row : rows) {
        // Adds the row's name to any failure reported in this pass of the loop.
        SCOPED_TRACE(row.name);
        // The view names in the table are all different, so no row can pick up the template of an
        // earlier one.
        std::vector<std::string> problems = Check(row.view, row.json, row.actionExists);
        // A sound row must yield no lines at all, and there is then no problems[0] to compare.
        if (row.problem.empty()) {
            EXPECT_TRUE(problems.empty()) << Join(problems);
            continue;
        }
        // An assertion and not an expectation, because problems[0] is read next. A wrong count
        // ends the whole test, so the rows after it are not run.
        ASSERT_EQ(problems.size(), 1u) << Join(problems);
        // Compares just as many characters as the row gives. For "FadeOut" the comparison stops
        // after the object's name, and the rest of the reported line is free to change.
        EXPECT_EQ(problems[0].substr(0, row.problem.size()), row.problem);
    }
}

TEST_F(ViewTemplateRulesTest, AViewNameWithASlashIsAProblem) {
    // The file exists at the nested path and its root is named "View", so the template is there to
    // be found and the slash in the requested name is what the test is about.
    t.assetDir().Write("UI/Sub/View.json", test::ViewFixture::ViewJson("View"));
    std::vector<std::string> problems = viewrules::CheckViewTemplate(t.engine(), "Sub/View", {});
    // Other problems may follow the first one; only the first is fixed by this test. The assertion
    // keeps the index below within the list.
    ASSERT_FALSE(problems.empty());
    EXPECT_EQ(problems[0], "the view name \"Sub/View\" contains \"/\"");
}

TEST_F(ViewTemplateRulesTest, NamesakesCountBelowTheCanvasRootAndWhenActiveElsewhere) {
    // Holds four objects that share a view's name. The GameView below UIMainRoot/MainCanvas/Root
    // counts although it is inactive, and the one below Hints counts because it is active. The one
    // below Parked is not switched off itself but its parent is, and ShopView is inactive outside
    // the canvas root, so neither of these counts.
    auto scene = engine::Template::Parse(nlohmann::json::parse(R"({"name": "MainScene", "children": [
        {"name": "UIMainRoot", "children": [{"name": "MainCanvas", "children": [{"name": "Root", "children": [
            {"name": "Panel", "children": [{"name": "GameView", "active": false}]}]}]}]},
        {"name": "Hints", "children": [{"name": "GameView"}]},
        {"name": "Parked", "active": false, "children": [{"name": "GameView"}]},
        {"name": "ShopView", "active": false}]})"),
                                         "scene");
    // The scene is dereferenced below, so a failed parse has to stop the test here.
    ASSERT_NE(scene, nullptr);
    // The transparent comparator std::less<> allows lookups by string_view without building a
    // std::string first.
    std::set<std::string, std::less<>> views = {"GameView", "ShopView"};
    std::vector<std::string> found = viewrules::CheckNamesakes(scene->root(), views, false, false);
    // Two of the four candidates are expected, and the assertion guards both indexes below.
    ASSERT_EQ(found.size(), 2u) << Join(found);
    // The object's path is the part of the line before the first colon. The expected order follows
    // the scene, the canvas branch before Hints.
    EXPECT_EQ(found[0].substr(0, found[0].find(':')), "MainScene/UIMainRoot/MainCanvas/Root/Panel/GameView");
    EXPECT_NE(found[0].find("sits where views live"), std::string::npos);
    EXPECT_EQ(found[1].substr(0, found[1].find(':')), "MainScene/Hints/GameView");
    EXPECT_NE(found[1].find("is active in the scene"), std::string::npos);
}

// The home screens' contracts: a field the code reads or a child it looks up that the template
// lacks is one line naming the field; the shipped templates have none.
TEST_F(ViewTemplateRulesTest, TheHomeScreensReportEachMissingPartOfTheirContract) {
    // Reads from the source assets, not from the test's own directory. The missing-file check is
    // an EXPECT because gtest's ASSERT macros return without a value, which a lambda returning
    // JSON cannot do; the "{}" fallback then keeps the parse from throwing.
    auto shipped = [](const std::string &name) {
        std::optional<std::string> text =
            engine::AssetStore::ReadFile(test::GameFixture::SourceAssets() / ("UI/" + name + ".json"));
        EXPECT_TRUE(text.has_value()) << name;
        return nlohmann::json::parse(text.value_or("{}"));
    };
    // The first top-level child of the root with that name.
    auto child = [](nlohmann::json &node, const std::string &name) -> nlohmann::json & {
        // Returns a reference into the tree, so that the rows' edits change the document itself
        // and not a copy.
        for (nlohmann::json &c : node["children"])
            if (c["name"] == name)
                return c;
        // A reference must be returned even when the name is not found, so the node itself is
        // handed back. The test has already been marked as failed by then.
        ADD_FAILURE() << "no child " << name;
        return node;
    };
    // Relies on the view component being the last one in the root's list. A template that lists
    // another component after it would have the wrong fields edited.
    auto viewFields = [](nlohmann::json &root) -> nlohmann::json & { return root["components"].back()["fields"]; };
    // edit changes the parsed template in place before it is checked; the shipped rows pass an
    // edit that does nothing. Unlike in the rule table above, problem is the complete line.
    struct Row {
        const char *name;
        std::string view;
        std::function<void(nlohmann::json &)> edit;
        std::string problem; // empty: none of the contract's
    };
    // The edits capture the helper lambdas by reference, which holds because those are declared
    // before the table and outlive it.
    const std::vector<Row> rows = {
        {"the shipped title", "EnterView", [](nlohmann::json &) {}, ""},
        {"the shipped home map", "GameView", [](nlohmann::json &) {}, ""},
        {"the title without its start button", "EnterView",
         [&](nlohmann::json &root) { viewFields(root).erase("okBtn"); }, "field okBtn is not set"},
        {"the video button without its cool-down image", "GameView",
         [&](nlohmann::json &root) {
             // The object is called "VideoBtn" in the template, while the expected line names the
             // field videoBtn that leads to it.
             nlohmann::json &video = child(root, "VideoBtn");
             // Copies the children to keep into a new array, since erasing from the array while
             // looping over it would invalidate the loop's iterators.
             nlohmann::json kept = nlohmann::json::array();
             for (nlohmann::json &c : video["children"])
                 if (c["name"] != "CDImage")
                     kept.push_back(c);
             video["children"] = kept;
         },
         "child videoBtn/CDImage is missing"},
        {"a level item without its second star", "GameView",
         [&](nlohmann::json &root) {
             // Only the first child of LevelContainer is searched, which is the levelContainer1 of
             // the expected line. Of its items only LevelItem5 loses star2, so one line is
             // expected and not one for each item.
             nlohmann::json &panel = child(root, "LevelContainer");
             for (nlohmann::json &c : panel["children"][0]["children"])
                 if (c["name"] == "LevelItem5")
                     for (nlohmann::json &comp : c["components"])
                         if (comp["type"] == "LevelItem")
                             comp["fields"].erase("star2");
         },
         "field levelContainer1.levelItem5.star2 is not set"},
        // The pause screen and the dormant panels.
        {"the shipped pause screen", "PauseView", [](nlohmann::json &) {}, ""},
        {"the shipped skill panel", "SkillControlView", [](nlohmann::json &) {}, ""},
        {"the shipped enemy tip", "EntityTipView", [](nlohmann::json &) {}, ""},
        {"the music button without its mute marker", "PauseView",
         [&](nlohmann::json &root) {
             // Removes the whole "children" key of the button. That changes the element but not
             // the array being looped over, so the loop stays valid.
             for (nlohmann::json &c : child(root, "Panel")["children"])
                 if (c["name"] == "MusicBtn")
                     c.erase("children");
         },
         "field musicBtn has no first child (its mute marker)"},
        {"a skill button without its cool-down image", "SkillControlView",
         [&](nlohmann::json &root) { child(root, "SpectialSkill")["children"][1]["children"].erase(0); },
         "child SpectialSkill/SkillBtn1/CDImage is missing"},
        {"the enemy tip without its OK button", "EntityTipView",
         [&](nlohmann::json &root) { viewFields(root).erase("okBtn"); }, "field okBtn is not set"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Parsed again for every row, so the edit of one row never shows in the next.
        nlohmann::json root = shipped(row.view);
        row.edit(root);
        // The template of the row before must not be served from the cache.
        t.engine().assets().UnloadUnused();
        // Keeps only the lines that begin with "field " or "child ", the two forms a contract
        // problem takes here. Problems from the general rules do not affect this test.
        std::vector<std::string> contract;
        // The edited template is written under the shipped view's name into the test's directory,
        // so the source asset stays as it is. Several rows reuse the same name, which is why the
        // cache matters here.
        for (const std::string &p : Check(row.view, root.dump()))
            if (p.rfind("field ", 0) == 0 || p.rfind("child ", 0) == 0)
                contract.push_back(p);
        // The whole list is compared, so a second contract line fails the row just as a missing
        // one does.
        if (row.problem.empty())
            EXPECT_TRUE(contract.empty()) << Join(contract);
        else
            EXPECT_EQ(contract, std::vector<std::string>{row.problem});
    }
}

// Works like the home screens' test, with helpers that reach deeper into the tree: an object by
// its path of names and a component by its type.
TEST_F(ViewTemplateRulesTest, ThePopupsAndTutorialsReportEachMissingPartOfTheirContract) {
    auto shipped = [](const std::string &name) {
        std::optional<std::string> text =
            engine::AssetStore::ReadFile(test::GameFixture::SourceAssets() / ("UI/" + name + ".json"));
        EXPECT_TRUE(text.has_value()) << name;
        return nlohmann::json::parse(text.value_or("{}"));
    };
    // The object at a path of names below the root.
    auto at = [](nlohmann::json &root, const std::vector<std::string> &path) -> nlohmann::json & {
        // A pointer walks down the tree because a reference could not be moved on to the next
        // node.
        nlohmann::json *node = &root;
        for (const std::string &name : path) {
            nlohmann::json *next = nullptr;
            // The loop does not stop at a match, so among siblings of the same name the last one
            // is taken.
            for (nlohmann::json &c : (*node)["children"])
                if (c["name"] == name)
                    next = &c;
            if (!next) {
                // Falls back to the root so that the edit still has an object to work on; the
                // failure is already recorded.
                ADD_FAILURE() << "no child " << name;
                return root;
            }
            node = next;
        }
        return *node;
    };
    // Finds the first component of the type, so these edits do not depend on the order of the
    // components.
    auto component = [](nlohmann::json &node, const std::string &type) -> nlohmann::json & {
        for (nlohmann::json &c : node["components"])
            if (c["type"] == type)
                return c;
        ADD_FAILURE() << "no component " << type;
        return node;
    };
    struct Row {
        const char *name;
        std::string view;
        std::function<void(nlohmann::json &)> edit;
        std::string problem; // empty: none of the contract's
    };
    // Each edit breaks one part of the contract. Erasing index 2 of talent2ImageList, for
    // instance, leaves the two marks that the expected line counts.
    const std::vector<Row> rows = {
        {"the shipped crystal popup", "ShuijingSkillView", [](nlohmann::json &) {}, ""},
        {"the shipped guard popup", "SwitchCareerView", [](nlohmann::json &) {}, ""},
        {"the shipped hero popup", "SwitchZhujueView", [](nlohmann::json &) {}, ""},
        {"the shipped first tutorial", "SwitchCareerNewTeachView", [](nlohmann::json &) {}, ""},
        {"the shipped sniper tutorial", "SwitchCareerSniperNewTeachView", [](nlohmann::json &) {}, ""},
        {"the shipped hunter tutorial", "SwitchCareerLierenNewTeachView", [](nlohmann::json &) {}, ""},
        {"a crystal body anchored in the centre", "ShuijingSkillView",
         [&](nlohmann::json &root) {
             // Both anchors are moved to the centre, so the container has a valid anchor point
             // that is simply not the bottom-left one.
             nlohmann::json &fields = at(root, {"Container"})["transform"]["fields"];
             fields["anchorMin"] = {0.5, 0.5};
             fields["anchorMax"] = {0.5, 0.5};
         },
         "field container is not anchored bottom-left"},
        {"a line with two marks", "ShuijingSkillView",
         [&](nlohmann::json &root) { component(root, "ShuijingSkillView")["fields"]["talent2ImageList"].erase(2); },
         "field talent2ImageList has 2 marks, not 3"},
        {"an item without its switch marker", "SwitchZhujueView",
         [&](nlohmann::json &root) {
             // The path Container/Item3 in the template becomes the prefix item3 in the expected
             // line.
             component(at(root, {"Container", "Item3"}), "SwitchZhujueItem")["fields"].erase("turntoImage");
         },
         "field item3.turntoImage is not set"},
        {"a tutorial background letting touches through", "SwitchCareerNewTeachView",
         [&](nlohmann::json &root) { component(at(root, {"Bg"}), "Image")["fields"]["raycastTarget"] = false; },
         "field bg is no raycast target"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        nlohmann::json root = shipped(row.view);
        row.edit(root);
        // Rows share view names, so a template cached for the row before has to be dropped before
        // the new file is checked.
        t.engine().assets().UnloadUnused();
        // Contract lines are picked out by their prefix, as in the home screens' test.
        std::vector<std::string> contract;
        for (const std::string &p : Check(row.view, root.dump()))
            if (p.rfind("field ", 0) == 0 || p.rfind("child ", 0) == 0)
                contract.push_back(p);
        if (row.problem.empty())
            EXPECT_TRUE(contract.empty()) << Join(contract);
        else
            EXPECT_EQ(contract, std::vector<std::string>{row.problem});
    }
}

TEST(ViewTemplateRulesFixtureTest, TheTwoTestViewsFollowEveryRuleButHaveNoGameAction) {
    // Validated as the content validator does; their actions exist only in the tests.
    test::TestEngine t(std::filesystem::path(QUILLON_TEST_FIXTURES) / "ui");
    GameApplication::RegisterComponents(t.engine());
    // The fixture templates may name RecordingView, so it needs the same registration as in the
    // test class, which this plain TEST does not use.
    t.engine()
        .components()
        .Register<test::RecordingView, BaseView>("RecordingView")
        .Field("actionName", &test::RecordingView::actionName);
    std::vector<std::string> problems;
    // An empty action lookup is passed, and the expected result shows that no line about a missing
    // action comes from it. Each problem is prefixed with its view, as the lines of all views end
    // up in one list.
    for (const std::string &name : viewrules::ViewNames(t.engine()))
        for (const std::string &p : viewrules::CheckViewTemplate(t.engine(), name, {}))
            problems.push_back(name + ": " + p);
    // Without this check an empty fixture directory would pass, because the loop above would find
    // nothing to report. It also fixes the order of the names.
    EXPECT_EQ(viewrules::ViewNames(t.engine()), (std::vector<std::string>{"TestFadeView", "TestPopView"}));
    EXPECT_TRUE(problems.empty()) << Join(problems);
}

} // namespace

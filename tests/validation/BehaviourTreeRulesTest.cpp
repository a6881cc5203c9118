/*
 * Runs the content validator over a temporary copy of the broken content fixture and compares its
 * complaints about behaviour trees with an exact list. Each test copies the fixture, writes its
 * own body, tree or clip files over it, and only then calls TreeProblems, which boots an engine on
 * that directory. Since whole lists are compared, an unexpected extra complaint fails a test just
 * as a missing one does.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "support/TestEngine.h"
#include "validation/ContentValidator.h"

namespace {

// Only ever copied from, so the files a test writes do not reach the shared fixture.
const std::filesystem::path kBroken = std::filesystem::path(QUILLON_TEST_FIXTURES) / "content_broken";

// The enemy body of the broken fixture, naming a tree.
std::string GhostNaming(const std::string &aiFile) {
    // The name is spliced between two raw literals without escaping, so it must not contain quotes
    // or backslashes.
    return R"({"name": "ghost", "children": [
        {"name": "Body", "components": [
            {"type": "SpriteRenderer", "fields": {"sprite": "Tex/hero/run_0"}},
            {"type": "Animator", "fields": {"controller": "Anim/ghost"}},
            {"type": "CharacterResource", "fields": {"aiFile": ")" +
           aiFile + R"(",
                "socketList": [{"ref": "Root"}, {"ref": "Bosom"}, {"ref": "Head"}, {"ref": "Weapen"}]}}]},
        {"name": "Root"}, {"name": "Bosom"}, {"name": "Head"}, {"name": "Weapen"}]})";
}

// The validator's lines about trees and the bodies naming them.
std::vector<std::string> TreeProblems(test::TempDir &dir) {
    test::TestEngine t(dir.path());
    GameApplication::RegisterComponents(t.engine());
    std::vector<std::string> lines;
    for (const ContentProblem &p : ContentValidator(t.engine()).Run()) {
        std::string line = p.ToString();
        // Drops the fixture's other faults. Complaints about a tree file start with its path under
        // AI/, while those about a body start with the body's path and are recognised by the
        // phrase, which is matched case-sensitively.
        if (line.starts_with("AI/") || line.find("behaviour tree") != std::string::npos)
            lines.push_back(line);
    }
    // Frees the tests from the order in which the validator reports; expected lists must therefore
    // be written in sorted order.
    std::sort(lines.begin(), lines.end());
    return lines;
}

TEST(BehaviourTreeRulesTest, TreesNamedByBodiesMustExistAndLoadCleanly) {
    test::TempDir dir;
    std::filesystem::copy(kBroken, dir.path(), std::filesystem::copy_options::recursive);
    dir.Write("Character/Enemy/ghost.json", GhostNaming("AI/ghost"));
    // Declares no variables, so the reference to range fails at the first child, root/0, and the
    // unknown task at the second, root/1.
    dir.Write("AI/ghost.json", R"({"root": {"type": "Selector", "children": [
        {"task": "IsInAttackRange", "fields": {"attackRange": {"var": "range"}}},
        {"task": "NoSuchTask"}]}})");
    // The ghost body does not name this tree, yet its fault is expected too. The task is the root
    // itself, so the reported place is plain root.
    dir.Write("AI/typo.json", R"({"variables": {"range": {"type": "int", "value": 2}},
        "root": {"task": "IsInAttackRange", "fields": {"attackRange": {"var": "range"}}}})");
    std::vector<std::string> lines = TreeProblems(dir);
    EXPECT_EQ(lines,
              (std::vector<std::string>{
                  "AI/ghost.json: Behaviour tree AI/ghost: no variable named range at root/0",
                  "AI/ghost.json: Behaviour tree AI/ghost: unknown task \"NoSuchTask\" at root/1; the tree "
                  "does not load",
                  "AI/typo.json: Behaviour tree AI/typo: variable range is a int, the field wants a float at root",
                  "Character/Enemy/ghost.json: the behaviour tree \"AI/ghostXunhua\" it names does not exist",
              }));
}

TEST(BehaviourTreeRulesTest, AnEnemyTreeMayNotClaimEnemies) {
    test::TempDir dir;
    std::filesystem::copy(kBroken, dir.path(), std::filesystem::copy_options::recursive);
    dir.Write("Character/Enemy/ghost.json", GhostNaming("AI/ghost"));
    const char *claiming = R"({"root": {"type": "Sequence", "children": [
        {"task": "HasMonsterInRange", "fields": {"range": 3}}, {"task": "PlaySkill", "fields": {"skillID": 1}}]}})";
    dir.Write("AI/ghost.json", claiming);
    // The tamed variant fights for the player: the same tasks are allowed there.
    dir.Write("AI/ghostXunhua.json", claiming);
    // Both trees hold the same text, so the single line shows that the side of the body decides.
    // Writing the ghostXunhua tree also keeps the complaint about a missing variant out of the
    // list.
    EXPECT_EQ(TreeProblems(dir), (std::vector<std::string>{
                                     "AI/ghost.json: the task HasMonsterInRange claims enemies and belongs in "
                                     "player-side trees, but Character/Enemy/ghost is an enemy",
                                 }));
}

// A tree that grows its unit plays the clip "skill2": each body naming it must have that clip.
TEST(BehaviourTreeRulesTest, AGrowingTreeNeedsTheGrowClipInEveryBodyNamingIt) {
    struct Row {
        const char *name;
        const char *clips;
        std::vector<std::string> lines;
    } rows[] = {
        {"without the clip",
         R"({"name": "pugong01", "length": 0.5, "frames": ["Tex/hero/pugong01_0"]})",
         {"Character/Enemy/ghost.json: its behaviour tree \"AI/ghost\" grows it (ChangeBig), which plays the clip "
          "\"skill2\" the body lacks"}},
        {"with it", R"({"name": "skill2", "length": 1.0, "frames": ["Tex/hero/pugong01_0"]})", {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        test::TempDir dir;
        std::filesystem::copy(kBroken, dir.path(), std::filesystem::copy_options::recursive);
        dir.Write("Character/Enemy/ghost.json", GhostNaming("AI/ghost"));
        // The row's clip is appended after daiji, so the body has either daiji and pugong01 or
        // daiji and skill2. The text already ends in a comma, so clips must not be empty.
        dir.Write("Anim/ghost.json", std::string(R"({"clips": [{"name": "daiji", "length": 1.0, "loop": true,
            "frames": ["Tex/hero/run_0"]}, )") +
                                         row.clips + "]}");
        dir.Write("AI/ghost.json", R"({"root": {"task": "ChangeBig", "fields": {"value": 1.3}}})");
        // The variant must exist, or its absence would add a line, and it must not grow the unit,
        // or the case without the clip could report a second tree.
        dir.Write("AI/ghostXunhua.json", R"({"root": {"task": "AlwaysTrue"}})");
        EXPECT_EQ(TreeProblems(dir), row.lines);
    }
}

} // namespace

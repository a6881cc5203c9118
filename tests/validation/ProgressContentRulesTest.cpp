/*
 * Checks the rules for level ids and character levels by writing three small tables into an empty
 * folder and running the validator on it. Each case changes the rows of one or two tables, then
 * looks for the lines that must appear and for words that must not. The other tables are missing
 * and reported as well, so the complete list is never compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "support/TestEngine.h"
#include "validation/ContentValidator.h"

namespace {

// Keeps warnings as well as errors, so the words a case forbids may not appear in either.
std::vector<std::string> Validate(const test::TempDir &dir) {
    test::TestEngine t(dir.path());
    GameApplication::RegisterComponents(t.engine());
    std::vector<std::string> lines;
    for (const ContentProblem &p : ContentValidator(t.engine()).Run())
        lines.push_back(p.ToString());
    return lines;
}

std::string Rows(int first, int last, int skip) {
    std::string rows = "levels\nID\tfirst_soul";
    for (int id = first; id <= last; ++id)
        if (id != skip)
            rows += "\n" + std::to_string(id) + "\t10";
    return rows;
}

// The levels the progress keeps and the character levels an upgrade walks through.
TEST(ProgressContentRulesTest, LevelIdsAndCharacterLevelsRunWithoutGaps) {
    struct Case {
        const char *name;
        std::string levelDrop;
        std::string property;
        std::vector<std::string> expected;
        std::vector<std::string> absent; // words of the rules that must not fire
    };
    const std::string oneCharacter = "characters\ntype\tname\n100\thero\n200\tarcher";
    // The first case also shows that characters may have different numbers of levels, three and
    // one, as long as each runs from 1 without a gap.
    const Case cases[] = {
        {"ids 1..48 and levels 1..3",
         Rows(1, 48, 0),
         "levels\ntype\tlevel\n100\t1\n100\t2\n100\t3\n200\t1",
         {},
         {"1 to 48", "1..48", "gap", "no level 1"}},
        {"a missing id and one past 48",
         Rows(1, 49, 17),
         "levels\ntype\tlevel\n100\t1\n200\t1",
         {"config/level_drop.txt: the level ids must run from 1 to 48 without gaps; missing 17",
          "config/level_drop.txt:50: level id 49 is outside 1..48, the levels the progress keeps"},
         {}},
        {"a character level missing in the middle",
         Rows(1, 48, 0),
         "levels\ntype\tlevel\n100\t1\n100\t3\n200\t1",
         {"config/property.txt: the levels of character type 100 have a gap"},
         {}},
        {"a character without level 1",
         Rows(1, 48, 0),
         "levels\ntype\tlevel\n100\t2\n200\t1",
         {"config/character_info.txt:3: character type 100 has no level 1 in config/property"},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        dir.Write("config/level_drop.txt", c.levelDrop);
        dir.Write("config/property.txt", c.property);
        dir.Write("config/character_info.txt", oneCharacter);
        std::vector<std::string> found = Validate(dir);
        std::string all;
        for (const std::string &line : found)
            all += line + "\n";
        for (const std::string &line : c.expected)
            EXPECT_NE(std::find(found.begin(), found.end(), line), found.end()) << line << "\n" << all;
        // Each text is searched as part of every line, so it must be a phrase that no message
        // about the missing tables contains.
        for (const std::string &text : c.absent)
            for (const std::string &line : found)
                EXPECT_EQ(line.find(text), std::string::npos) << line;
    }
}

} // namespace

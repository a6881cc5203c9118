#include <gtest/gtest.h>

#include <functional>

#include "battle/manager/LanguageManager.h"
#include "data/CharacterInfoConfig.h"
#include "data/CharacterInfoConfigLoader.h"
#include "data/CharacterLevelPropertyConfig.h"
#include "data/CharacterPropertyConfigLoader.h"
#include "data/ConfigLoader.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "data/EnemyLevelProperyConfigLoader.h"
#include "data/GameLevelConfig.h"
#include "data/GameLevelConfigLoader.h"
#include "data/ShopArticleConfig.h"
#include "data/ShopArticleConfigLoader.h"
#include "data/TranslateConfig.h"
#include "data/TranslateConfigLoader.h"
#include "data/configTables.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

namespace {

// Every test starts from empty tables and the default language.
class ConfigLoaderTest : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Static and callable from within a test, so that loops over several texts can start each
    // round from empty tables as well.
    static void Reset() {
        for (const auto &loader : configtables::Loaders())
            loader->ClearRows();
        LanguageManager::Language = LanguageType::english;
    }
    // Keeps the messages in the order they were logged, so comparing the result with a list checks
    // their number, order and exact wording at once.
    static std::vector<std::string> Warnings(const engine::LogCapture &log) {
        std::vector<std::string> lines;
        for (const auto &e : log.Entries())
            if (e.level == engine::LogLevel::Warning)
                lines.push_back(e.message);
        return lines;
    }
};

TEST_F(ConfigLoaderTest, BadLinesWarnWithTableNameAndLineNumber) {
    // The wording is matched character for character, unusual spelling included; editing a message
    // in the loader means editing it here.
    const std::string empty = ", because this line of data or incomplete data length of zero";
    const std::string columns = ", because the file does not match the number of data and the number of columms";
    const std::string prefix = "TranslateConfig read the configuration file data failed on line ";
    // Read from a text, the lines name the table's asset path as the file.
    const std::string file = " (config/translate)";
    struct Row {
        const char *name;
        const char *text;
        std::vector<std::string> warnings;
        std::vector<int> ids;
    } rows[] = {
        {"trailing line feed", "title\nID\tenglish\n1\ta\n", {prefix + "4" + empty + file}, {1}},
        {"empty line in the middle", "title\nID\tenglish\n1\ta\n\n2\tb", {prefix + "4" + columns + file}, {1, 2}},
        {"first cell empty", "title\nID\tenglish\n\tx\n3\tc", {prefix + "3" + empty + file}, {3}},
        {"more cells than columns",
         "title\nID\tenglish\n4\td\textra\n5\te",
         {prefix + "3, because the line has more cells than the column-name line has names" + file},
         {5}},
        {"no column-name line", "only a title", {prefix + "2, because the file has no column-name line" + file}, {}},
        {"carriage returns", "title\r\nID\tenglish\r\n6\tf\r\n", {prefix + "4" + empty + file}, {6}},
        {"fewer cells than columns: kept, and said",
         "title\nID\tenglish\tchinese\n8\th",
         {"TranslateConfig: the row has 2 cells for 3 column names; the missing cells keep their defaults "
          "(config/translate, line 3)"},
         {8}},
        {"clean", "title\nID\tenglish\n7\tg", {}, {7}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Empties the table so that the ids collected below come from this text alone.
        Reset();
        engine::LogCapture log;
        TranslateConfigLoader().initObjects(row.text);
        EXPECT_EQ(Warnings(log), row.warnings);
        std::vector<int> ids;
        for (const auto &[id, text] : TranslateConfig::dataMap)
            ids.push_back(id);
        // The ids show which rows survived: a warned line must not take the rows after it down as
        // well.
        EXPECT_EQ(ids, row.ids);
    }
    // Depends on the "clean" row being the last in the list, since nothing resets the table after
    // the loop.
    EXPECT_EQ(TranslateConfig::GetLValue(7), "g");
}

// Quotes go only as a pair around a cell of three or more characters. "abc" in quotes has five and
// loses them; a bare pair of quotes and a quote followed by a have two and stay whole; the last
// cell has four but does not end in a quote, so it is left alone.
TEST_F(ConfigLoaderTest, QuotesAreStrippedOnlyFromCellsLongerThanTwo) {
    ShopArticleConfigLoader().initObjects("title\narticletype\tname\n1\t\"abc\"\n2\t\"\"\n3\t\"a\n4\t\"x\"y\n");
    EXPECT_EQ(ShopArticleConfig::dataMap.Find(1)->name, "abc");
    EXPECT_EQ(ShopArticleConfig::dataMap.Find(2)->name, "\"\"");
    EXPECT_EQ(ShopArticleConfig::dataMap.Find(3)->name, "\"a");
    EXPECT_EQ(ShopArticleConfig::dataMap.Find(4)->name, "\"x\"y");
}

// The four trimming tables match a column name with spaces and drop the spaces of a cell.
TEST_F(ConfigLoaderTest, TrimmingTablesTrimNamesAndCells) {
    // The cell is returned as a pointer so that a missing row, null, can be told from a row whose
    // cell is empty. Lookups differ from table to table, hence one function for each.
    struct Row {
        const char *name;
        std::function<void(std::string_view)> load;
        std::function<const std::string *()> cell;
    } rows[] = {
        {"translate", [](std::string_view t) { TranslateConfigLoader().initObjects(t); },
         [] { return TranslateConfig::dataMap.Find(1) ? &TranslateConfig::dataMap.Find(1)->english : nullptr; }},
        {"character info", [](std::string_view t) { CharacterInfoConfigLoader().initObjects(t); },
         [] {
             auto *r = CharacterInfoConfig::GetCharacterInfoConfig(1);
             return r ? &r->path : nullptr;
         }},
        {"character levels", [](std::string_view t) { CharacterPropertyConfigLoader().initObjects(t); },
         [] {
             // The text has no level column, so the level keeps its default 0 and the row is filed
             // under type 1, level 0.
             auto *r = CharacterLevelPropertyConfig::GetConfig(1, 0);
             return r ? &r->name : nullptr;
         }},
        {"enemies", [](std::string_view t) { EnemyLevelProperyConfigLoader().initObjects(t); },
         [] {
             auto *r = EnemyLevelPropertyConfig::GetConfig(1);
             return r ? &r->path : nullptr;
         }},
    };
    // Entry i belongs to rows[i], so both lists must keep the same order. Besides the text cell,
    // the key cell " 1 " is padded as well: the row could not be found under 1 unless numbers were
    // read despite the spaces.
    const char *columns[] = {"ID \tenglish \n 1 \t  Bob  \n", "type \tpath \n 1 \t  Bob  \n",
                             "type \tname \n 1 \t  Bob  \n", "type \tpath \n 1 \t  Bob  \n"};
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].name);
        engine::LogCapture log;
        rows[i].load(std::string("title\n") + columns[i]);
        // Only errors are counted, because the line feed at the end of the text can still bring a
        // warning.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
        const std::string *cell = rows[i].cell();
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(*cell, "Bob");
    }
}

TEST_F(ConfigLoaderTest, OtherTablesKeepSpacesAndRejectPaddedColumnNames) {
    engine::LogCapture log;
    ShopArticleConfigLoader().initObjects("title\narticletype\tname\ticon \n1\t  Bob  \tx\n");
    const ShopArticleConfig *row = ShopArticleConfig::dataMap.Find(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name, "  Bob  ");
    EXPECT_EQ(row->icon, "");
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Error,
        "ShopArticleConfig, icon , x-------the row has no field of that name (config/shop_article, line 3)"));
}

// Cells are compared after trimming, so "1 " counts as 1. Words are not understood: both "true"
// and "True" give false.
TEST_F(ConfigLoaderTest, IsDefaultIsTrueOnlyForTheCellOne) {
    CharacterInfoConfigLoader().initObjects(
        "title\ntype\tisDefault\n1\t1 \n2\ttrue\n3\t1\n4\t0\n5\tTrue\n");
    struct Row {
        int type;
        bool isDefault;
    } rows[] = {{1, true}, {2, false}, {3, true}, {4, false}, {5, false}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.type);
        ASSERT_NE(CharacterInfoConfig::GetCharacterInfoConfig(row.type), nullptr);
        EXPECT_EQ(CharacterInfoConfig::GetCharacterInfoConfig(row.type)->isDefault, row.isDefault);
    }
}

// Types 7, 7 and 8 give two entries in scene 2 and one in scene 3. GetConfig(7) returns the first
// row, with 50 hit points, yet the second row of type 7 still appears in its scene. Speeds are
// multiplied by 1.3 during loading, so 100 is stored as 130; a second multiplication for the scene
// lists would give 169.
TEST_F(ConfigLoaderTest, EnemySpeedIsScaledOnceAndTheFirstRowOfATypeWins) {
    EnemyLevelProperyConfigLoader().initObjects(
        "title\nID\ttype\tscenetype\tspeed\thp\n1\t7\t2\t100\t50\n2\t7\t3\t80\t60\n3\t8\t2\t1.5\t70\n");
    const EnemyLevelPropertyConfig *first = EnemyLevelPropertyConfig::GetConfig(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->hp, 50);
    EXPECT_EQ(first->speed, 100.0f * 1.3f);
    // Asserted before indexing, since reading an element of a shorter list would be undefined
    // behaviour.
    ASSERT_EQ(EnemyLevelPropertyConfig::sceneMap[2].size(), 2u);
    ASSERT_EQ(EnemyLevelPropertyConfig::sceneMap[3].size(), 1u);
    EXPECT_EQ(EnemyLevelPropertyConfig::sceneMap[3][0]->speed, 80.0f * 1.3f);
    EXPECT_EQ(EnemyLevelPropertyConfig::sceneMap[2][1]->speed, 1.5f * 1.3f);
    EXPECT_EQ(EnemyLevelPropertyConfig::GetConfig(9), nullptr);
}

// Id 1 occurs twice and the first row wins, which gives "one" and not "uno". Its Japanese cell is
// empty, and the lookup returns that empty text: it neither turns to English nor to the "ichi" of
// the second row. An unknown id also gives an empty text, so callers cannot tell the two cases
// apart.
TEST_F(ConfigLoaderTest, TextLookupUsesTheCurrentLanguageWithoutFallback) {
    TranslateConfigLoader().initObjects(
        "title\nID\tchinese\tenglish\tjapanese\n1\t一\tone\t\n1\t壹\tuno\tichi\n2\t二\ttwo\tni\n");
    EXPECT_EQ(TranslateConfig::GetLValue(1), "one");
    EXPECT_EQ(TranslateConfig::GetLValue(99), "");
    LanguageManager::Language = LanguageType::chinese;
    EXPECT_EQ(TranslateConfig::GetLValue(1), "一");
    LanguageManager::Language = LanguageType::japanese;
    EXPECT_EQ(TranslateConfig::GetLValue(1), "");
    EXPECT_EQ(TranslateConfig::GetLValue(2), "ni");
    EXPECT_EQ(TranslateConfig::GetLValue(99), "");
}

// Duplicates are treated differently by the two tables. The level list of scene 1 keeps both
// entries of 2, while for type 100, level 2, the first row with 900 hit points stays and the later
// one with 1 is not used. A level beyond the last row or an unknown type gives null.
TEST_F(ConfigLoaderTest, LevelListsKeepDuplicatesAndLevelRowsEndAtTheTable) {
    GameLevelConfigLoader().initObjects("title\nscene\tlevel\n1\t1\n1\t2\n1\t2\n2\t13\n");
    EXPECT_EQ(GameLevelConfig::dataMap[1], (std::vector<int>{1, 2, 2}));
    EXPECT_EQ(GameLevelConfig::dataMap[2], (std::vector<int>{13}));
    CharacterPropertyConfigLoader().initObjects("title\ntype\tlevel\thp\n100\t1\t800\n100\t2\t900\n100\t2\t1\n");
    EXPECT_EQ(CharacterLevelPropertyConfig::GetConfig(100, 2)->hp, 900);
    EXPECT_EQ(CharacterLevelPropertyConfig::GetConfig(100, 3), nullptr);
    EXPECT_EQ(CharacterLevelPropertyConfig::GetConfig(101, 1), nullptr);
}

// A cell that does not parse is logged and skipped; the rest of the row is filled and filed.
TEST_F(ConfigLoaderTest, BadCellsAreLoggedAndTheRowIsStillFiled) {
    // Two bad cells stand before a good one: "abc" is no integer and "0,5" uses a comma as its
    // decimal sign. Both fields stay at 0, and the 60 behind them must still arrive in atk.
    engine::LogCapture log;
    CharacterPropertyConfigLoader().initObjects("title\ntype\tlevel\thp\tspeed\tatk\n100\t1\tabc\t0,5\t60\n");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error,
                     "CharacterLevelPropertyConfig, hp, abc-------not a 64-bit integer (config/property, line 3)"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "CharacterLevelPropertyConfig, speed, 0,5-------not a number (config/property, line 3)"));
    const CharacterLevelPropertyConfig *row = CharacterLevelPropertyConfig::GetConfig(100, 1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->hp, 0);
    EXPECT_EQ(row->atk, 60);
    EXPECT_EQ(row->sourceLine, 3);
}

// The line must show what the cell holds, whole, on one line: a NUL would end it early.
TEST_F(ConfigLoaderTest, CellErrorsShowControlBytesEscapedAndNameTheFile) {
    // The cell is a std::string with an explicit length because a plain literal would end at the
    // NUL. That literal is also split in two: written together, the zero and the 2 would form a
    // single octal escape. The cells "nan" and "-inf" are plain text that some parsers accept as
    // numbers; here they are refused.
    struct Case {
        const char *name;
        std::string cell;
        std::string shown;
    } cases[] = {
        {"NUL",
         std::string("1\0"
                     "2",
                     3),
         "1\\02"},
        {"escape", "\x1B[31m7", "\\x1B[31m7"},
        {"DEL", "9\x7F", "9\\x7F"},
        {"not a number", "nan", "nan"},
        {"infinity", "-inf", "-inf"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        test::TestEngine t;
        // Loaded from a real file, so the messages name "config/property.txt" with its extension,
        // whereas rows from initObjects name the asset path without one. The second row is valid
        // and must add no error.
        t.assetDir().Write("config/property.txt", "title\ntype\tlevel\tspeed\n100\t1\t" + c.cell + "\n100\t2\t1.5");
        engine::LogCapture log;
        ASSERT_TRUE(CharacterPropertyConfigLoader().loadConfigData(t.engine().assets()));
        std::string expected =
            "CharacterLevelPropertyConfig, speed, " + c.shown + "-------not a number (config/property.txt, line 3)";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, expected)) << log.Dump();
        const CharacterLevelPropertyConfig *row = CharacterLevelPropertyConfig::GetConfig(100, 1);
        ASSERT_NE(row, nullptr) << "the row is still filed";
        EXPECT_EQ(row->speed, 0.0f);
        EXPECT_EQ(row->sourceFile, "config/property.txt");
    }
}

// A failed load leaves the old rows in place, and a successful one replaces them. After the second
// load id 1 is gone and only id 2 remains, so the two texts are not merged.
TEST_F(ConfigLoaderTest, MissingTableLogsItsPathAndKeepsTheRows) {
    TranslateConfigLoader().initObjects("title\nID\tenglish\n1\tkept\n");
    test::TestEngine t;
    engine::LogCapture log;
    EXPECT_FALSE(TranslateConfigLoader().loadConfigData(t.engine().assets()));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Configuration table is missing: config/translate"));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
    EXPECT_EQ(TranslateConfig::GetLValue(1), "kept");

    // The file appears after the first attempt has failed, and the same store must find it now: a
    // miss is not remembered.
    t.assetDir().Write("config/translate.txt", "title\nID\tenglish\n2\tnew\n");
    EXPECT_TRUE(TranslateConfigLoader().loadConfigData(t.engine().assets()));
    EXPECT_EQ(TranslateConfig::GetLValue(1), "");
    EXPECT_EQ(TranslateConfig::GetLValue(2), "new");
}

}  // namespace

/*
 * Verifies that a UTF-8 byte-order mark at the start of a data file changes nothing in what is
 * read. The first test reads each fixture twice, once as it is and once from a temporary copy with
 * the mark in front, and compares the texts written back from the two records. The second test
 * looks one level lower, at the asset store, where the decoded text drops the mark and the raw
 * bytes retain it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "data/BuffFileReader.h"
#include "data/BuffFileWriter.h"
#include "data/SkillDataReadHelper.h"
#include "data/SkillDataSaveHelper.h"
#include "data/TaskFileReader.h"
#include "data/TaskFileWriter.h"
#include "data/TranslateConfig.h"
#include "data/TranslateConfigLoader.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(QUILLON_TEST_FIXTURES) / "data";
// These three bytes are the UTF-8 encoding of U+FEFF.
constexpr const char *kByteOrderMark = "\xEF\xBB\xBF";

// Editors on some systems start a saved UTF-8 file with a byte-order mark; the readers must not
// take it for part of the first token.
TEST(ByteOrderMarkTest, EveryTextReaderIgnoresAByteOrderMarkAtTheStart) {
    // The file path is relative and serves twice: below the fixture directory and below the
    // temporary one, so that the same reader call finds either copy.
    struct Row {
        const char *name;
        const char *file;
        // Reads the file through the store; the text written back from the record, or "" when none.
        std::function<std::string(engine::AssetStore &)> read;
    } rows[] = {
        {"skill", "skill/1001.txt",
         [](engine::AssetStore &store) {
             auto skill = SkillDataReadHelper::ReadSkillData(1001, store);
             return skill ? SkillDataSaveHelper::SaveClientData(*skill) : std::string();
         }},
        {"buff", "buff/501.txt",
         [](engine::AssetStore &store) {
             auto buff = BuffFileReader::Read(501, store);
             return buff ? BuffFileWriter::ToText(*buff) : std::string();
         }},
        {"task list", "task/task.txt",
         [](engine::AssetStore &store) {
             auto tasks = TaskFileReader::Read("task/task", store);
             return tasks ? TaskFileWriter::ToText(*tasks) : std::string();
         }},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        std::string plain = engine::AssetStore::ReadFile(kFixtures / row.file).value_or("");
        // An empty fixture has to stop the test, since the comparison below would then prove
        // nothing.
        ASSERT_FALSE(plain.empty());
        // Both passes ask for the same skill id, 1001. Without clearing before each of them, a
        // skill kept from an earlier read could be returned and the marked file would not be read.
        SkillDataReadHelper::ClearCache();
        engine::AssetStore fixtures(kFixtures);
        std::string expected = row.read(fixtures);
        // A failed read yields an empty string, so two failures would compare as equal without
        // this check.
        ASSERT_FALSE(expected.empty());

        SkillDataReadHelper::ClearCache();
        test::TempDir dir;
        dir.Write(row.file, kByteOrderMark + plain);
        engine::AssetStore marked(dir.path());
        engine::LogCapture log;
        EXPECT_EQ(row.read(marked), expected);
        // Recovering the right record is not enough: a reader that first complains about the mark
        // fails here.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    }
    // The cache outlives this test, so it is emptied for whatever runs next in the process.
    SkillDataReadHelper::ClearCache();
}

TEST(ByteOrderMarkTest, TheTextLeavesTheMarkOutAndTheBytesKeepIt) {
    test::TempDir dir;
    // One operand must be a std::string, because two character pointers cannot be added.
    dir.Write("config/translate.txt", std::string(kByteOrderMark) + "title\nID\tenglish\n1\tone");
    dir.Write("bin/raw.bytes", std::string(kByteOrderMark) + "\x01\x02");
    engine::AssetStore store(dir.path());
    auto text = store.Load<engine::TextAsset>("config/translate");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "title\nID\tenglish\n1\tone");
    auto raw = store.Load<engine::TextAsset>("bin/raw");
    ASSERT_NE(raw, nullptr);
    EXPECT_EQ(raw->bytes(), std::string(kByteOrderMark) + "\x01\x02");
    // The asset was asked for without its extension; file() names the file that was actually
    // found, including ".bytes".
    EXPECT_EQ(raw->file(), dir.path() / "bin/raw.bytes");
    // The table is static, so rows from other tests are removed first and this test's row is
    // removed at the end.
    TranslateConfig::dataMap.clear();
    EXPECT_TRUE(TranslateConfigLoader().loadConfigData(store));
    EXPECT_EQ(TranslateConfig::dataMap.Find(1) ? TranslateConfig::dataMap.Find(1)->english : "", "one");
    TranslateConfig::dataMap.clear();
}

} // namespace

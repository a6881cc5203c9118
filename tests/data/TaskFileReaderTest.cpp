/*
 * Checks the task list on its way from token text to typed task records and back. TaskFileReader
 * reads either the task file of the engine's asset folder or a given StringBuffer, and returns no
 * list at all when the file is absent or the text malformed, which callers can tell apart from an
 * empty list. TaskFileWriter produces the same format, so its output can be compared as text and
 * read again.
 */
#include <gtest/gtest.h>

#include "data/FinishLevelTaskModel.h"
#include "data/KillEnemyTaskModel.h"
#include "data/StrengthenTaskModel.h"
#include "data/StringBuffer.h"
#include "data/TaskFileReader.h"
#include "data/TaskFileWriter.h"
#include "data/WatchMovieTaskModel.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(QUILLON_TEST_FIXTURES) / "data";

TEST(TaskFileReaderTest, ReadsTheTasksInFileOrderAndDropsUnknownKinds) {
    test::TestEngine t(kFixtures);
    std::optional<TaskFileReader::TaskList> tasks = TaskFileReader::Read();
    ASSERT_TRUE(tasks);
    ASSERT_EQ(tasks->size(), 4u);
    std::vector<int> ids;
    for (const auto &task : *tasks)
        ids.push_back(task->id);
    // The ids are out of numeric order on purpose: the reader keeps the file order and does not
    // sort.
    EXPECT_EQ(ids, (std::vector<int>{40, 10, 30, 20}));

    // The casts below are unchecked and depend on the order just verified, with one task of each
    // known kind.
    const auto &finish = static_cast<const FinishLevelTaskModel &>(*(*tasks)[0]);
    EXPECT_EQ(finish.taskType, TaskType::FINISH_LEVEL);
    EXPECT_EQ(finish.translateId, 9001);
    EXPECT_TRUE(finish.isJinbi);
    EXPECT_EQ(finish.jinbi, 500);
    EXPECT_EQ(finish.level, 12);
    const auto &kill = static_cast<const KillEnemyTaskModel &>(*(*tasks)[1]);
    EXPECT_EQ(kill.diff, 1);
    EXPECT_EQ(kill.enemyId, 15);
    EXPECT_EQ(kill.killCount, 3);
    EXPECT_EQ(static_cast<const StrengthenTaskModel &>(*(*tasks)[2]).strengthenType, 0);
    EXPECT_EQ(static_cast<const WatchMovieTaskModel &>(*(*tasks)[3]).count, 5);

    // Written back without the dropped task; a strengthen task is nine tokens, a kill task thirteen.
    std::string text = TaskFileWriter::ToText(*tasks);
    // The leading 4 counts the tasks that were kept. A task begins with its id and its kind, so
    // "40,0" is the finish-level task and "10,1" the kill task; the kind decides how many tokens
    // follow.
    EXPECT_EQ(text,
              "4,40,0,9001,9002,True,0,500,Tex/UI/Task/level,0,12,10,1,9003,9004,False,20,0,Tex/UI/Task/kill,1,"
              "False,False,15,3,30,2,9005,9006,True,0,1000,Tex/UI/Task/strong,0,20,3,9007,9008,False,10,0,"
              "Tex/UI/Task/movie,5,");
}

TEST(TaskFileReaderTest, CountsAndTokensAreChecked) {
    // The size in count matters only for rows that succeed. An empty text passes because a count
    // read at the end of the text is 0, whereas a count of 1000000 with two tokens left is
    // rejected before any task is read.
    struct Row {
        const char *name;
        const char *text;
        bool ok;
        size_t count;
    } rows[] = {
        {"empty list", "0,", true, 0},
        {"no text at all", "", true, 0},
        {"negative count", "-3,", false, 0},
        {"count beyond the text", "1000000,1,2,", false, 0},
        {"bad token", "1,1,0,abc,", false, 0},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        StringBuffer sb(row.text);
        engine::LogCapture log;
        std::optional<TaskFileReader::TaskList> tasks = TaskFileReader::Read(sb);
        EXPECT_EQ(tasks.has_value(), row.ok);
        if (tasks)
            EXPECT_EQ(tasks->size(), row.count);
        else
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "format failure in a task text"));
    }
}

TEST(TaskFileReaderTest, AMissingFileIsReportedAndTheWriterSavesAside) {
    test::TestEngine t;
    engine::LogCapture log;
    // This engine starts without the fixture folder, so there is no task file to find.
    EXPECT_FALSE(TaskFileReader::Read());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "task file is null : task/task"));

    // One watch-movie task, kind 3, with id 7 and a count of 9. Its empty token must survive the
    // round trip, or the 9 would move into the wrong field.
    StringBuffer sb("1,7,3,1,2,False,5,0,,9,");
    auto tasks = TaskFileReader::Read(sb);
    ASSERT_TRUE(tasks);
    ASSERT_TRUE(TaskFileWriter::Save(*tasks, t.assetDir().path()));
    EXPECT_EQ(engine::AssetStore::ReadFile(t.assetDir().path() / "task/task.txt"), "1,7,3,1,2,False,5,0,,9,");
    // Save wrote into the folder that the engine reads its assets from, so the same call that
    // failed above now finds the file.
    auto again = TaskFileReader::Read();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->size(), 1u);
}

}  // namespace

/*
 * Checks that settings survive on disk in a SQLite file through normal closing, rollback, a killed
 * process and a damaged file. The usual pattern is to write through one store, let its scope end,
 * and open a second store on the same path, so that the later reads come from the file and not
 * from memory. Damage is expected to move the old file aside unchanged and leave a working empty
 * store at the original path.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/SettingsStore.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

namespace {

namespace fs = std::filesystem;

TEST(SettingsStoreTest, TypedValuesDefaultsAndDeletion) {
    test::TempDir dir;
    fs::path file = dir.path() / "settings.db";
    {
        // The inner scope ends this store before the next one opens the same file.
        engine::SettingsStore store(file);
        EXPECT_FALSE(store.HasKey("firstEnter"));
        // The fallback 7 is returned but not stored; the key gets its value from the SetInt that
        // follows.
        EXPECT_EQ(store.GetInt("firstEnter", 7), 7);
        EXPECT_TRUE(store.SetInt("firstEnter", 1));
        EXPECT_TRUE(store.SetFloat("volume", 0.25f));
        EXPECT_TRUE(store.SetString("XunzhangTime", "638700000000000000"));
        EXPECT_TRUE(store.SetString("empty", ""));
        // A key of another type reads as the default.
        EXPECT_EQ(store.GetInt("volume", -1), -1);
        // A mismatch is not converted: the integer 1 does not come back as the text "1".
        EXPECT_EQ(store.GetString("firstEnter", "x"), "x");
    }
    engine::SettingsStore store(file);
    EXPECT_EQ(store.GetInt("firstEnter"), 1);
    EXPECT_FLOAT_EQ(store.GetFloat("volume"), 0.25f);
    EXPECT_EQ(store.GetString("XunzhangTime"), "638700000000000000");
    // An empty string is a stored value, so HasKey has to tell it apart from an absent key.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_TRUE(store.DeleteKey("volume"));
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_TRUE(store.DeleteAll());
    EXPECT_FALSE(store.HasKey("firstEnter"));
}

TEST(SettingsStoreTest, TransactionIsAllOrNothing) {
    test::TempDir dir;
    fs::path file = dir.path() / "settings.db";
    {
        engine::SettingsStore store(file);
        store.SetInt("jinbi", 500);
        store.SetInt("level_100", 1);
        {
            // The transaction covers writes made through the store itself. Its scope decides the
            // outcome: leaving it without Commit undoes both sets.
            engine::SettingsStore::Transaction tx(store);
            store.SetInt("jinbi", 300);
            store.SetInt("level_100", 2);
            // Dropped without Commit: both changes roll back, in memory and on disk.
        }
        // Read from the same store that made the changes, so this checks that its in-memory values
        // went back to 500 and 1.
        EXPECT_EQ(store.GetInt("jinbi"), 500);
        EXPECT_EQ(store.GetInt("level_100"), 1);
        {
            engine::SettingsStore::Transaction tx(store);
            store.SetInt("jinbi", 300);
            store.SetInt("level_100", 2);
            EXPECT_TRUE(tx.Commit());
        }
    }
    // Reopening shows that the committed pair, 300 and 2, reached the file together.
    engine::SettingsStore store(file);
    EXPECT_EQ(store.GetInt("jinbi"), 300);
    EXPECT_EQ(store.GetInt("level_100"), 2);
}

// A child process sets keys and reports each one after Set returned; it is killed with SIGKILL
// mid-stream. Every reported key must be there afterwards.
TEST(SettingsStoreTest, EverySetSurvivesSigkill) {
    test::TempDir dir;
    fs::path file = dir.path() / "settings.db";
    // The pipe carries plain ints from child to parent. The number i stands for the key "key_i"
    // and also for its value, so it is all the parent needs for checking.
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(pipefd[0]);
        engine::Log::SetStderrEnabled(false);
        engine::SettingsStore store(file);
        for (int i = 0;; ++i) {
            // The child leaves with _exit so that it does not run the exit handlers and buffered
            // output it inherited from the test process.
            if (!store.SetInt("key_" + std::to_string(i), i))
                _exit(3);
            // Sent only after SetInt has returned true, which makes the number an acknowledgement.
            // A write this small to a pipe is atomic, so the reader does not see half an int.
            if (write(pipefd[1], &i, sizeof i) != sizeof i)
                _exit(4);
        }
    }
    // The parent has to give up its own write end. While it stayed open, the draining loop below
    // would never reach end of file and would block.
    close(pipefd[1]);
    int last = -1;
    int value = 0;
    // Waits until key 40 is acknowledged, which means 41 keys, 0 to 40. If the child stops early,
    // read returns 0, the loop ends and the ASSERT_GE below reports it.
    while (last < 40 && read(pipefd[0], &value, sizeof value) == sizeof value)
        last = value;
    // SIGKILL cannot be caught, so no destructor or closing step in the child can help the data
    // onto the disk.
    kill(pid, SIGKILL);
    // Acknowledgements already in the pipe count too.
    while (read(pipefd[0], &value, sizeof value) == sizeof value)
        last = value;
    close(pipefd[0]);
    int status = 0;
    // Waits until the child is really gone, and its hold on the database with it, before the
    // parent opens the same file.
    waitpid(pid, &status, 0);
    ASSERT_GE(last, 40);

    engine::SettingsStore store(file);
    // Checks up to the last acknowledged key. The child may have stored one more key and died
    // before reporting it, so nothing is claimed about last + 1.
    for (int i = 0; i <= last; ++i)
        ASSERT_EQ(store.GetInt("key_" + std::to_string(i), -1), i) << "key " << i;
}

TEST(SettingsStoreTest, CorruptStoreIsMovedAsideAndReplaced) {
    test::TempDir dir;
    fs::path file = dir.path() / "settings.db";
    {
        // The scope closes the stream, so all 8192 bytes are in the file before the store opens
        // it. They do not start with the SQLite header, so it is no database.
        std::ofstream out(file, std::ios::binary);
        out << std::string(8192, 'x');
    }
    engine::LogCapture log;
    engine::SettingsStore store(file);
    ASSERT_TRUE(store.movedAside().has_value());
    EXPECT_TRUE(fs::exists(*store.movedAside()));
    // Only the beginning of the new name is fixed; what follows the dash is left open.
    EXPECT_NE(store.movedAside()->filename().string().find("settings.db.corrupt-"), std::string::npos);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "moved aside"));
    // The unreadable bytes are kept, and the fresh store works.
    EXPECT_EQ(fs::file_size(*store.movedAside()), 8192u);
    EXPECT_TRUE(store.SetInt("a", 1));
    EXPECT_EQ(store.GetInt("a"), 1);
}

TEST(SettingsStoreTest, ARowTheStoreCannotRepresentMovesTheStoreAsideAndTheNextStartIsClean) {
    struct Case {
        const char *name;
        const char *row;
    };
    // Each row lists key, type and value. SQLite accepts them all: a TEXT primary key still admits
    // NULL and blobs, and the value column has no declared type, so 'seven' stays text beside type
    // 0.
    const Case cases[] = {
        {"null key", "(NULL, 0, 1)"},
        {"blob key", "(x'00ff', 0, 1)"},
        {"unknown type", "('a', 7, 1)"},
        {"null type", "('a', NULL, 1)"},
        {"text in an integer", "('a', 0, 'seven')"},
        {"null value", "('a', 2, NULL)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        fs::path file = dir.path() / "settings.db";
        {
            // The schema of a foreign or hand-edited file: nothing forbids the odd row.
            sqlite3 *db = nullptr;
            ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
            // The sound row 'kept' goes in first, so the file holds something readable besides the
            // odd row.
            std::string sql = "CREATE TABLE settings (key TEXT PRIMARY KEY, type INTEGER, value);"
                              "INSERT INTO settings VALUES ('kept', 0, 5);"
                              "INSERT INTO settings VALUES " +
                              std::string(c.row) + ";";
            ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
            sqlite3_close(db);
        }
        // Taken after sqlite3_close, when the file has its final size, for comparison with the
        // moved file.
        uintmax_t size = fs::file_size(file);
        {
            engine::LogCapture log;
            engine::SettingsStore store(file);
            ASSERT_TRUE(store.movedAside().has_value());
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot read"));
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "moved aside"));
            EXPECT_EQ(fs::file_size(*store.movedAside()), size);
            // One bad row condemns the whole file: 'kept' is not carried over into the new store.
            EXPECT_FALSE(store.HasKey("kept"));
            EXPECT_TRUE(store.SetInt("fresh", 1));
        }
        // A second capture starts after the first has ended, so the errors of the move do not
        // count against this clean start.
        engine::LogCapture log;
        engine::SettingsStore again(file);
        EXPECT_FALSE(again.movedAside().has_value());
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
        EXPECT_EQ(again.GetInt("fresh"), 1);
    }
}

} // namespace

/*
 * Seeds, reads and blocks writes to the SQLite file behind the settings store. SeedStore goes
 * through the engine's own store class, while ReadStoreFile and FailingKey use SQLite directly.
 * Those two depend on a table named settings with the columns key, type and value, so a schema
 * change must be followed here.
 */
#include "support/StoreFiles.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "engine/assets/SettingsStore.h"

namespace test {

namespace {

void Exec(const std::filesystem::path &file, const std::string &sql) {
    sqlite3 *db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    char *error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    // EXPECT lets the function go on to free the message and close the database after a failed
    // statement.
    EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "") << " in " << sql;
    sqlite3_free(error);
    sqlite3_close(db);
}
} // namespace

void SeedStore(const std::filesystem::path &dataDirectory, const std::map<std::string, StoredValue> &values) {
    engine::SettingsStore store(dataDirectory / engine::SettingsStore::kFileName);
    for (const auto &[key, value] : values) {
        if (const int *number = std::get_if<int>(&value))
            store.SetInt(key, *number);
        else
            store.SetString(key, std::get<std::string>(value));
    }
}

std::map<std::string, std::string> ReadStoreFile(const std::filesystem::path &file) {
    std::map<std::string, std::string> rows;
    sqlite3 *db = nullptr;
    // Without the create flag a missing file is reported as a failure instead of becoming a new
    // empty database.
    if (sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "cannot open " << file;
        // SQLite can hand back a handle even when opening fails, and it still has to be closed.
        sqlite3_close(db);
        return rows;
    }
    sqlite3_stmt *select = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, type, value FROM settings ORDER BY key;", -1, &select, nullptr);
    while (select && sqlite3_step(select) == SQLITE_ROW) {
        std::string key = reinterpret_cast<const char *>(sqlite3_column_text(select, 0));
        const unsigned char *value = sqlite3_column_text(select, 2);
        // Type 1 with value 5 becomes "1:5"; a NULL value becomes "1:".
        rows[key] =
            std::to_string(sqlite3_column_int(select, 1)) + ":" + (value ? reinterpret_cast<const char *>(value) : "");
    }
    sqlite3_finalize(select);
    sqlite3_close(db);
    return rows;
}

FailingKey::FailingKey(const std::filesystem::path &file, std::string_view key) : _file(file) {
    // Inserts and updates need separate triggers, which share this condition and body. The trigger
    // names are fixed, so one file can carry one FailingKey at a time.
    std::string when = "WHEN NEW.key = '" + std::string(key) + "' BEGIN SELECT RAISE(ABORT, 'injected failure'); END;";
    Exec(file, "CREATE TRIGGER failing_insert BEFORE INSERT ON settings " + when +
                   "CREATE TRIGGER failing_update BEFORE UPDATE ON settings " + when);
}

FailingKey::~FailingKey() {
    Exec(_file, "DROP TRIGGER failing_insert; DROP TRIGGER failing_update;");
}

} // namespace test

/*
 * Keeps typed key-value settings in an SQLite file, with a full copy in memory. Reads are answered
 * from _mirror alone; a write goes to SQLite first and reaches _mirror only when it succeeds.
 * Opening checks the file and loads the mirror; a file that fails is moved aside for a fresh one,
 * and if that fails too the store runs on an in-memory database. Transaction scopes can nest, but
 * only the outermost one begins and ends the SQLite transaction, and a rollback reloads the mirror
 * from the database.
 */
#include "engine/assets/SettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// These numbers are written to the type column, so changing one would make existing files
// unreadable or misread.
enum ValueType { kInt = 0, kFloat = 1, kString = 2 };

// Local time down to the second, so two calls within one second give the same text; MoveAside adds
// a counter for that case.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &tm);
    return buffer;
}

}  // namespace

// The first variable that is set and not empty decides; the folder under the current directory is
// the last resort.
fs::path SettingsStore::DefaultDataDirectory() {
    if (const char *dir = std::getenv("QUILLON_DATA_DIR"); dir && *dir)
        return dir;
    if (const char *xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return fs::path(xdg) / "quillon";
    if (const char *home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".local" / "share" / "quillon";
    return fs::current_path() / "quillon-data";
}

// An empty path asks for an in-memory store from the start. There is no file to move aside then,
// so a failure is only logged.
SettingsStore::SettingsStore(fs::path file) : _file(std::move(file)) {
    if (OpenAndCheck())
        return;
    if (_file.empty()) {
        Log::Error("Settings store could not be created in memory");
        return;
    }
    // Never silently lost: keep the unreadable file for inspection and start afresh.
    Close();
    MoveAside();
    if (!OpenAndCheck()) {
        Close();
        Log::Error("Settings store could not be created; settings stay in memory: " + _file.string());
        // An empty _file makes Open use ":memory:", so settings work for this run but are not
        // kept.
        _file.clear();
        OpenAndCheck();
    }
}

SettingsStore::~SettingsStore() { Close(); }

// Statements are finalized first because sqlite3_close refuses to close a connection that still
// has some. The pointers are reset so that the constructor can open again and the destructor can
// call this a second time.
void SettingsStore::Close() {
    if (_upsert)
        sqlite3_finalize(_upsert);
    if (_delete)
        sqlite3_finalize(_delete);
    _upsert = _delete = nullptr;
    if (_db)
        sqlite3_close(_db);
    _db = nullptr;
}

bool SettingsStore::Exec(const char *sql) {
    char *error = nullptr;
    if (sqlite3_exec(_db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        Log::Error(std::string("Settings store: ") + (error ? error : "error") + " in: " + sql);
        // SQLite allocated the message, so SQLite's own function has to free it.
        sqlite3_free(error);
        return false;
    }
    return true;
}

// Opens the database, creates the table if needed and prepares the two write statements. On
// failure it returns with whatever is already open, and the caller has to call Close.
bool SettingsStore::Open() {
    std::string name = _file.empty() ? ":memory:" : _file.string();
    bool fresh = false;
    if (!_file.empty()) {
        std::error_code ec;
        fs::create_directories(_file.parent_path(), ec);
        // A file of zero bytes counts as new, since SQLite treats it as an empty database.
        fresh = !fs::exists(_file, ec) || fs::file_size(_file, ec) == 0;
    }
    if (sqlite3_open_v2(name.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        Log::Error("Settings store could not be opened: " + name + ": " + (_db ? sqlite3_errmsg(_db) : "?"));
        return false;
    }
    // Waits up to 2000 ms for another connection's lock before a statement fails as busy.
    sqlite3_busy_timeout(_db, 2000);
    // A new file is set up without a sync per step (seven of them) and synced once when it is
    // complete; until then it holds nothing to lose, and a torn one is moved aside next time.
    if (fresh && !Exec("PRAGMA synchronous=OFF;"))
        return false;
    if (!Exec("PRAGMA journal_mode=WAL;"))
        return false;
    // The value column has no declared type, so SQLite stores what is bound without converting it:
    // the string "12" stays text. ReloadMirror depends on this when it compares the stored kind
    // with the type column.
    if (!Exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
              "value NOT NULL);"))
        return false;
    // WAL with full sync: a set survives a crash of the process and of the machine.
    if (!Exec("PRAGMA synchronous=FULL;"))
        return false;
    if (fresh && !SyncFiles())
        return false;
    // Prepared after the table is created, because preparing fails when the table does not exist.
    // Setting an existing key replaces type and value together, so a key may change from int to
    // string.
    if (sqlite3_prepare_v2(_db,
                           "INSERT INTO settings(key, type, value) VALUES(?1, ?2, ?3) "
                           "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value;",
                           -1, &_upsert, nullptr) != SQLITE_OK)
        return false;
    if (sqlite3_prepare_v2(_db, "DELETE FROM settings WHERE key = ?1;", -1, &_delete, nullptr) != SQLITE_OK)
        return false;
    return true;
}

// Flushes the database, its write-ahead log and the folder. The folder is included because a new
// file's name is held there, and syncing the file alone need not keep that entry after a power
// loss.
bool SettingsStore::SyncFiles() {
    fs::path wal = _file;
    wal += "-wal";
    for (const fs::path &path : {_file, wal, _file.parent_path()}) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        // The log file may not exist, and then there is nothing to flush; any other failure to
        // open counts as an error.
        if (fd < 0 && path == wal && errno == ENOENT)
            continue;
        if (fd < 0 || ::fsync(fd) != 0) {
            Log::Error("Settings store could not be synced: " + path.string() + ": " + std::strerror(errno));
            if (fd >= 0)
                ::close(fd);
            return false;
        }
        ::close(fd);
    }
    return true;
}

bool SettingsStore::OpenAndCheck() {
    if (!Open())
        return false;
    sqlite3_stmt *check = nullptr;
    // quick_check gives a single row with "ok" for a sound file and a description of the damage
    // otherwise.
    bool ok = sqlite3_prepare_v2(_db, "PRAGMA quick_check;", -1, &check, nullptr) == SQLITE_OK &&
              sqlite3_step(check) == SQLITE_ROW && sqlite3_column_type(check, 0) == SQLITE_TEXT &&
              std::string(reinterpret_cast<const char *>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (!ok) {
        Log::Error("Settings store failed its integrity check: " + _file.string());
        return false;
    }
    return ReloadMirror();
}

// Rebuilds _mirror from the table, both at opening and after a rollback.
bool SettingsStore::ReloadMirror() {
    _mirror.clear();
    sqlite3_stmt *select = nullptr;
    if (sqlite3_prepare_v2(_db, "SELECT key, type, value FROM settings;", -1, &select, nullptr) != SQLITE_OK) {
        Log::Error(std::string("Settings store could not be read: ") + sqlite3_errmsg(_db));
        return false;
    }
    // A row this store could not have written (a hand-edited or foreign file) makes the whole
    // store unreadable: reading it half would drop settings silently.
    std::string bad;
    int rc = SQLITE_DONE;
    int64_t row = 0;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        ++row;
        if (sqlite3_column_type(select, 0) != SQLITE_TEXT) {
            bad = "row " + std::to_string(row) + " has no text key";
            break;
        }
        // The text is fetched before its byte count, because fetching it may convert the value and
        // change the count. Passing the length also keeps NUL bytes inside keys and strings.
        const auto *keyText = reinterpret_cast<const char *>(sqlite3_column_text(select, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        int valueType = sqlite3_column_type(select, 2);
        bool typed = sqlite3_column_type(select, 1) == SQLITE_INTEGER;
        // -1 matches no ValueType, so a type column that is not an integer ends in the error
        // branch below.
        int64_t type = typed ? sqlite3_column_int64(select, 1) : -1;
        if (type == kInt && valueType == SQLITE_INTEGER) {
            // The mirror holds 64-bit integers and doubles, and the getters narrow them to int and
            // float.
            _mirror[key] = static_cast<int64_t>(sqlite3_column_int64(select, 2));
        } else if (type == kFloat && (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER)) {
            // A whole number is accepted for a float setting: a stored 3 is read as 3.0.
            _mirror[key] = sqlite3_column_double(select, 2);
        } else if (type == kString && valueType == SQLITE_TEXT) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(select, 2));
            _mirror[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(select, 2)));
        } else {
            bad = "the value of \"" + key + "\" is not of its stated type";
            break;
        }
    }
    sqlite3_finalize(select);
    // Tested before rc, because a break on a bad row leaves rc at SQLITE_ROW, which the next test
    // would report as an SQLite error.
    if (!bad.empty()) {
        _mirror.clear();
        Log::Error("Settings store holds a row it cannot read (" + bad + "): " + _file.string());
        return false;
    }
    if (rc != SQLITE_DONE) {
        Log::Error(std::string("Settings store could not be read: ") + sqlite3_errmsg(_db));
        return false;
    }
    return true;
}

void SettingsStore::MoveAside() {
    fs::path aside = _file;
    aside += ".corrupt-" + Timestamp();
    std::error_code ec;
    // Never renames over an earlier copy: if the name with the timestamp is taken, "-1", "-2" and
    // so on are tried.
    for (int n = 1; fs::exists(aside, ec); ++n) {
        aside = _file;
        aside += ".corrupt-" + Timestamp() + "-" + std::to_string(n);
    }
    fs::rename(_file, aside, ec);
    // With the old file still in place, the constructor's next attempt meets it again and falls
    // back to memory if it is still unreadable.
    if (ec) {
        Log::Error("Settings store could not be moved aside: " + ec.message());
        return;
    }
    // The journal files belong to the moved store.
    for (const char *suffix : {"-wal", "-shm"}) {
        fs::path side = _file;
        side += suffix;
        if (fs::exists(side, ec)) {
            fs::path sideAside = aside;
            // SQLite finds a log by adding the suffix to the full database name, so the suffix
            // goes after the ".corrupt-" part and the moved files still belong together.
            sideAside += suffix;
            fs::rename(side, sideAside, ec);
        }
    }
    _movedAside = aside;
    Log::Error("Settings store was unreadable and was moved aside to " + aside.string() + "; starting a fresh one");
}

// Ignores the type, so a key can exist here while the getter of another type returns its default.
bool SettingsStore::HasKey(std::string_view key) const { return _mirror.find(key) != _mirror.end(); }

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = _mirror.find(key);
    // Types are not converted: a key last written by SetFloat gives the default here, even if its
    // value is whole.
    if (it == _mirror.end() || !std::holds_alternative<int64_t>(it->second))
        return defaultValue;
    return static_cast<int>(std::get<int64_t>(it->second));
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = _mirror.find(key);
    if (it == _mirror.end() || !std::holds_alternative<double>(it->second))
        return defaultValue;
    return static_cast<float>(std::get<double>(it->second));
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = _mirror.find(key);
    if (it == _mirror.end() || !std::holds_alternative<std::string>(it->second))
        return std::string(defaultValue);
    return std::get<std::string>(it->second);
}

// Stores one value and then mirrors it. Outside a transaction SQLite commits each call by itself;
// inside one the mirror already shows the new value before the commit.
bool SettingsStore::Write(std::string_view key, const Value &value) {
    if (!_db)
        return false;
    // SQLite rejects new bindings on a statement that has been stepped and not reset.
    sqlite3_reset(_upsert);
    // The length is passed because a string_view need not end in NUL, and SQLITE_TRANSIENT makes
    // SQLite take its own copy.
    sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (std::holds_alternative<int64_t>(value)) {
        sqlite3_bind_int(_upsert, 2, kInt);
        sqlite3_bind_int64(_upsert, 3, std::get<int64_t>(value));
    } else if (std::holds_alternative<double>(value)) {
        sqlite3_bind_int(_upsert, 2, kFloat);
        // SQLite turns NaN into NULL, which the NOT NULL column refuses, so setting NaN fails and
        // the old value stays.
        sqlite3_bind_double(_upsert, 3, std::get<double>(value));
    } else {
        const std::string &s = std::get<std::string>(value);
        sqlite3_bind_int(_upsert, 2, kString);
        sqlite3_bind_text(_upsert, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    int rc = sqlite3_step(_upsert);
    sqlite3_reset(_upsert);
    if (rc != SQLITE_DONE) {
        Log::Error("Settings store could not write " + std::string(key) + ": " + sqlite3_errmsg(_db));
        // Within a transaction one failed write is remembered, so the outermost Commit rolls back
        // the whole group.
        if (_transactionDepth > 0)
            _transactionFailed = true;
        return false;
    }
    _mirror[std::string(key)] = value;
    return true;
}

bool SettingsStore::SetInt(std::string_view key, int value) { return Write(key, static_cast<int64_t>(value)); }

bool SettingsStore::SetFloat(std::string_view key, float value) { return Write(key, static_cast<double>(value)); }

bool SettingsStore::SetString(std::string_view key, std::string_view value) { return Write(key, std::string(value)); }

bool SettingsStore::DeleteKey(std::string_view key) {
    if (!_db)
        return false;
    sqlite3_reset(_delete);
    sqlite3_bind_text(_delete, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    int rc = sqlite3_step(_delete);
    sqlite3_reset(_delete);
    if (rc != SQLITE_DONE) {
        Log::Error("Settings store could not delete " + std::string(key) + ": " + sqlite3_errmsg(_db));
        return false;
    }
    if (auto it = _mirror.find(key); it != _mirror.end())
        _mirror.erase(it);
    // Deleting a key that does not exist also succeeds.
    return true;
}

bool SettingsStore::DeleteAll() {
    if (!_db || !Exec("DELETE FROM settings;"))
        return false;
    _mirror.clear();
    return true;
}

// Only the first open scope starts an SQLite transaction; inner ones just raise the depth.
// IMMEDIATE takes the write lock now, so a conflict with another writer shows here and not halfway
// through the changes.
SettingsStore::Transaction::Transaction(SettingsStore &store) : _store(store) {
    _outermost = store._transactionDepth == 0;
    ++store._transactionDepth;
    if (_outermost && store._db) {
        store._transactionFailed = !store.Exec("BEGIN IMMEDIATE;");
    }
}

// Ends this scope. True from an inner scope means only that nothing has failed so far; the data is
// committed when the outermost scope succeeds. A second call returns false and changes nothing.
bool SettingsStore::Transaction::Commit() {
    if (_done)
        return false;
    _done = true;
    --_store._transactionDepth;
    if (!_outermost)
        return !_store._transactionFailed;
    if (!_store._db)
        return false;
    if (_store._transactionFailed) {
        _store.Exec("ROLLBACK;");
        // Must follow the rollback, since it reads the table: if volume went from 3 to 5 in this
        // transaction, the mirror returns to 3.
        _store.ReloadMirror();
        _store._transactionFailed = false;
        return false;
    }
    if (!_store.Exec("COMMIT;")) {
        // A failed COMMIT can leave the transaction open, and then the next BEGIN would fail.
        _store.Exec("ROLLBACK;");
        _store.ReloadMirror();
        return false;
    }
    return true;
}

// Leaving a scope without Commit, by an early return or an exception, counts as giving up its
// changes.
SettingsStore::Transaction::~Transaction() {
    if (_done)
        return;
    --_store._transactionDepth;
    if (!_outermost) {
        // An inner scope that was not committed spoils the whole change.
        _store._transactionFailed = true;
        return;
    }
    if (_store._db) {
        _store.Exec("ROLLBACK;");
        _store.ReloadMirror();
    }
    // Cleared so that the next outermost transaction does not inherit the failure.
    _store._transactionFailed = false;
}

}  // namespace engine

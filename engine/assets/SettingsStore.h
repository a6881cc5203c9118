#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The key-value settings store the game keeps its progress in: integers, floats and strings by key.
// Backed by SQLite in write-ahead mode; every set is durable when it returns. A store that cannot
// be opened or fails its integrity check is moved aside under a timestamped name (never deleted)
// and replaced by a fresh one. Reads come from an in-memory mirror, so they cost no I/O.
class SettingsStore {
public:
    using Value = std::variant<int64_t, double, std::string>;

    // Opens (or creates) the store file. An empty path keeps the store in memory only.
    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    bool HasKey(std::string_view key) const;
    // A key stored with another type reads as the default, as the platform store does.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // Each returns false (and logs) when the write did not reach the file.
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // All-or-nothing changes of several keys: sets inside a live transaction commit together.
    // A transaction that is not committed rolls back when it goes out of scope. Nesting joins
    // the outermost one.
    class Transaction {
    public:
        explicit Transaction(SettingsStore &store);
        ~Transaction();
        Transaction(const Transaction &) = delete;
        Transaction &operator=(const Transaction &) = delete;
        bool Commit();

    private:
        SettingsStore &_store;
        bool _outermost = false;
        bool _done = false;
    };

    const std::filesystem::path &file() const { return _file; }
    // Where a corrupt store was moved at open, if it was.
    const std::optional<std::filesystem::path> &movedAside() const { return _movedAside; }

    // The default location: $QUILLON_DATA_DIR, else $XDG_DATA_HOME/quillon, else ~/.local/share/quillon.
    static std::filesystem::path DefaultDataDirectory();
    static constexpr const char *kFileName = "settings.db";

private:
    bool Open();
    bool OpenAndCheck();
    // fsync of the store, its write-ahead log and their folder.
    bool SyncFiles();
    void MoveAside();
    bool Exec(const char *sql);
    bool Write(std::string_view key, const Value &value);
    bool ReloadMirror();
    void Close();

    std::filesystem::path _file;
    sqlite3 *_db = nullptr;
    sqlite3_stmt *_upsert = nullptr;
    sqlite3_stmt *_delete = nullptr;
    std::map<std::string, Value, std::less<>> _mirror;
    std::optional<std::filesystem::path> _movedAside;
    int _transactionDepth = 0;
    bool _transactionFailed = false;
};

}  // namespace engine

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/SettingsStore.h"

// One player action as one change of the settings store: every key it writes commits together,
// and the managers' memory follows the store. Each change of memory is kept with Keep first;
// when the commit fails, the kept values come back, one line is logged and Commit returns false.
// A transaction opened while another one runs on the same store joins it: the outermost commit
// decides, and a failed inner one undoes its own memory changes at once. Main thread only.
class StoreTransaction {
public:
    // On the progress store (progress::Settings()), or on the given one.
    StoreTransaction();
    explicit StoreTransaction(engine::SettingsStore &store);
    // Not committed: rolled back (memory too).
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction &) = delete;
    StoreTransaction &operator=(const StoreTransaction &) = delete;

    engine::SettingsStore &store() { return _store; }

    // Remembers a field's value to restore when the change fails.
    template <class T> void Keep(T &field) {
        Undo([&field, old = field] { field = old; });
    }
    // The same for one entry of a map, which may not exist yet (then a failure erases it).
    template <class Map> void KeepEntry(Map &map, const typename Map::key_type &key) {
        auto it = map.find(key);
        if (it == map.end())
            Undo([&map, key] { map.erase(key); });
        else
            Undo([&map, key, old = it->second] { map[key] = old; });
    }
    // Something to do only once the outermost change is saved (reports to outside services).
    void AfterCommit(std::function<void()> action);

    // True when the change is saved (inner: when nothing failed so far). action names the change
    // in the line logged when it fails.
    bool Commit(std::string_view action);
    // Whether this one decides (no other transaction of its store was open).
    bool outermost() const { return _root == this; }
    // The outermost transaction open on the store, or null: changes of memory that write no key
    // (spar) keep their old value there without opening a change of their own.
    static StoreTransaction *Current(const engine::SettingsStore &store);

private:
    void Undo(std::function<void()> undo);
    void UndoFrom(size_t mark);

    engine::SettingsStore &_store;
    engine::SettingsStore::Transaction _transaction;
    StoreTransaction *_root = nullptr;
    size_t _mark = 0;
    bool _done = false;
    // Kept in the outermost transaction only.
    std::vector<std::function<void()>> _undo;
    std::vector<std::function<void()>> _afterCommit;

    static inline std::map<const engine::SettingsStore *, StoreTransaction *> _roots;
};

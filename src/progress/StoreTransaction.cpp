/*
 * Ties changes of memory to a store commit through a log of undo steps. The first transaction on a
 * store registers as its root, and those opened before it is destroyed share its log and its queue
 * of later actions.
 */
#include "progress/StoreTransaction.h"

#include "engine/core/Log.h"
#include "progress/progressSettings.h"

StoreTransaction::StoreTransaction() : StoreTransaction(progress::Settings()) {}

StoreTransaction::StoreTransaction(engine::SettingsStore &store) : _store(store), _transaction(store) {
    auto [it, inserted] = _roots.emplace(&store, this);
    _root = it->second;
    // Own steps start here: if the log holds 2 steps and an inner transaction adds 3, its failure
    // undoes those 3 and leaves the first 2.
    _mark = _root->_undo.size();
}

StoreTransaction::~StoreTransaction() {
    if (!_done)
        UndoFrom(_mark);
    if (outermost())
        _roots.erase(&_store);
}

StoreTransaction *StoreTransaction::Current(const engine::SettingsStore &store) {
    auto it = _roots.find(&store);
    return it == _roots.end() ? nullptr : it->second;
}

void StoreTransaction::Undo(std::function<void()> undo) {
    _root->_undo.push_back(std::move(undo));
}

void StoreTransaction::UndoFrom(size_t mark) {
    std::vector<std::function<void()>> &log = _root->_undo;
    while (log.size() > mark) {
        // Newest first, so a field kept twice ends at its oldest value.
        std::function<void()> undo = std::move(log.back());
        log.pop_back();
        undo();
    }
}

void StoreTransaction::AfterCommit(std::function<void()> action) {
    _root->_afterCommit.push_back(std::move(action));
}

bool StoreTransaction::Commit(std::string_view action) {
    if (_done)
        return false;
    _done = true;
    if (_transaction.Commit()) {
        // An inner success leaves its undo steps in the root's log, because the outer commit may
        // still fail.
        if (outermost()) {
            _undo.clear();
            std::vector<std::function<void()>> after = std::move(_afterCommit);
            _afterCommit.clear();
            for (const auto &step : after)
                step();
        }
        return true;
    }
    UndoFrom(_mark);
    if (outermost()) {
        _afterCommit.clear();
        engine::Log::Error("Not saved: " + std::string(action) + "; nothing changed");
    }
    return false;
}

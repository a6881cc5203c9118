#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <utility>

namespace Lattice::PathFinding {

// A locked free list made in advance that grows by one record when it runs dry: the common
// shape of the path finder's pools. Records go out from the front and come back at the end, so a
// returned record is reused last. The lock is innermost: nothing else is locked while it is held.
template <class T> class RecordPool {
public:
    RecordPool(std::size_t made, std::function<T()> make, std::function<void(T &)> reset)
        : _make(std::move(make)), _reset(std::move(reset)) {
        for (std::size_t i = 0; i < made; ++i)
            _free.push_back(_make());
    }

    T Pop() {
        std::lock_guard lock(_mutex);
        if (_free.empty()) {
            ++_grown;
            _free.push_back(_make());
        }
        T record = std::move(_free.front());
        _free.pop_front();
        _reset(record);
        return record;
    }

    void Push(T record) {
        _reset(record);
        std::lock_guard lock(_mutex);
        _free.push_back(std::move(record));
    }

    // Records made because the pool was empty (the design's `index`).
    int index() const {
        std::lock_guard lock(_mutex);
        return _grown;
    }
    std::size_t FreeCount() const {
        std::lock_guard lock(_mutex);
        return _free.size();
    }

private:
    std::function<T()> _make;
    std::function<void(T &)> _reset;
    mutable std::mutex _mutex;
    std::deque<T> _free;
    int _grown = 0;
};

} // namespace Lattice::PathFinding

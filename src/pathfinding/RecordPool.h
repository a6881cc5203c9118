#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace Lattice::PathFinding {

// A locked free list made in advance that grows by one record when it runs dry: the common
// shape of the path finder's pools. Records go out from the front and come back at the end, so a
// returned record is reused last. The list is a ring, so steady popping and pushing allocates
// nothing. The lock is innermost: nothing else is locked while it is held.
template <class T> class RecordPool {
public:
    RecordPool(std::size_t made, std::function<T()> make, std::function<void(T &)> reset)
        : _make(std::move(make)), _reset(std::move(reset)) {
        _ring.resize(made > 0 ? made : 1);
        for (std::size_t i = 0; i < made; ++i)
            _ring[i] = _make();
        _count = made;
    }

    // A record; `grownTo`, when given, receives the growth count when this pop had to make one and
    // 0 otherwise.
    T Pop(int *grownTo = nullptr) {
        T record;
        {
            std::lock_guard lock(_mutex);
            int grown = 0;
            if (_count == 0) {
                grown = ++_grown;
                Append(_make());
            }
            record = std::move(_ring[_head]);
            _head = (_head + 1) % _ring.size();
            --_count;
            if (grownTo)
                *grownTo = grown;
        }
        _reset(record);
        return record;
    }

    void Push(T record) {
        _reset(record);
        std::lock_guard lock(_mutex);
        Append(std::move(record));
    }

    // Records made because the pool was empty (the design's `index`).
    int index() const {
        std::lock_guard lock(_mutex);
        return _grown;
    }
    std::size_t FreeCount() const {
        std::lock_guard lock(_mutex);
        return _count;
    }

private:
    void Append(T record) {
        if (_count == _ring.size()) {
            std::vector<T> wider(_ring.size() * 2);
            for (std::size_t i = 0; i < _count; ++i)
                wider[i] = std::move(_ring[(_head + i) % _ring.size()]);
            _ring = std::move(wider);
            _head = 0;
        }
        _ring[(_head + _count) % _ring.size()] = std::move(record);
        ++_count;
    }

    std::function<T()> _make;
    std::function<void(T &)> _reset;
    mutable std::mutex _mutex;
    std::vector<T> _ring;
    std::size_t _head = 0;
    std::size_t _count = 0;
    int _grown = 0;
};

} // namespace Lattice::PathFinding

#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Lattice::Collections {

// A fixed ring of n slots keeping the latest n - 1 elements: a push into a full ring drops the
// oldest. One slot always stays free, so a ring of size 1 holds nothing. Created through Create,
// which refuses a size below 1 (such a ring would have no slot to push into).
template <class T>
class CircularBuffer {
public:
    static std::optional<CircularBuffer> Create(int size) {
        if (size < 1) {
            engine::Log::Error("CircularBuffer size must be at least 1: " + std::to_string(size));
            return std::nullopt;
        }
        return CircularBuffer(size);
    }

    void Push(T obj) {
        const int n = static_cast<int>(_buffer.size());
        _buffer[_tail] = std::move(obj);
        _tail = (_tail + 1) % n;
        if (_tail == _head)
            _head = (_head + 1) % n;
    }
    int Count() const {
        const int n = static_cast<int>(_buffer.size());
        return (_tail + n - _head) % n;
    }
    // Oldest first.
    std::vector<T> ToArray() const { return std::vector<T>(begin(), end()); }
    // Empties the ring; the slots keep their old values.
    void Clear() { _head = _tail = 0; }

    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T *;
        using reference = const T &;

        const_iterator() = default;
        const_iterator(const CircularBuffer *owner, int index) : _owner(owner), _index(index) {}
        const T &operator*() const { return _owner->_buffer[_index]; }
        const T *operator->() const { return &_owner->_buffer[_index]; }
        const_iterator &operator++() {
            _index = (_index + 1) % static_cast<int>(_owner->_buffer.size());
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator &other) const { return _index == other._index; }

    private:
        const CircularBuffer *_owner = nullptr;
        int _index = 0;
    };
    // From the oldest up to, not including, the next free slot.
    const_iterator begin() const { return {this, _head}; }
    const_iterator end() const { return {this, _tail}; }

private:
    explicit CircularBuffer(int size) : _buffer(static_cast<size_t>(size)) {}

    std::vector<T> _buffer;
    int _head = 0;
    int _tail = 0;
};

}  // namespace Lattice::Collections

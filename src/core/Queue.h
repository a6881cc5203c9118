#pragma once

#include <cassert>
#include <cstddef>
#include <vector>

namespace Lattice::Collections {

// A list with queue operations on top; the front is the first element, and a dequeue moves the
// others forward. Peek and Dequeue need a non-empty queue.
template <class T>
class Queue : public std::vector<T> {
public:
    Queue() = default;
    explicit Queue(size_t capacity) { this->reserve(capacity); }

    void Enqueue(T obj) { this->push_back(std::move(obj)); }
    const T &Peek() const {
        assert(!this->empty() && "Peek on an empty Queue");
        return this->front();
    }
    T Dequeue() {
        assert(!this->empty() && "Dequeue on an empty Queue");
        T first = std::move(this->front());
        this->erase(this->begin());
        return first;
    }
};

}  // namespace Lattice::Collections

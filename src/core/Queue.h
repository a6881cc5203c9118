#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Log.h"

namespace Lattice::Collections {

// A list with queue operations on top; the front is the first element, and a dequeue moves the
// others forward. Peek and Dequeue on an empty queue log an error and give a default value.
template <class T>
class Queue : public std::vector<T> {
public:
    Queue() = default;
    explicit Queue(size_t capacity) { this->reserve(capacity); }

    void Enqueue(T obj) { this->push_back(std::move(obj)); }
    const T &Peek() const {
        if (this->empty()) {
            engine::Log::Error("Queue: Peek on an empty queue");
            static const T none{};
            return none;
        }
        return this->front();
    }
    T Dequeue() {
        if (this->empty()) {
            engine::Log::Error("Queue: Dequeue on an empty queue");
            return T{};
        }
        T first = std::move(this->front());
        this->erase(this->begin());
        return first;
    }
};

}  // namespace Lattice::Collections

#pragma once

#include <vector>

#include "engine/core/Log.h"

namespace Lattice::Collections {

// A list with stack operations on top; the top is the last element. The view manager's view and
// popup stacks. Peek and Pop on an empty stack log an error and give a default value (callers
// test the count first; a release build must not read past the end when one does not).
template <class T>
class Stack : public std::vector<T> {
public:
    void Push(T obj) { this->push_back(std::move(obj)); }
    const T &Peek() const {
        if (this->empty()) {
            engine::Log::Error("Stack: Peek on an empty stack");
            static const T none{};
            return none;
        }
        return this->back();
    }
    T Pop() {
        if (this->empty()) {
            engine::Log::Error("Stack: Pop on an empty stack");
            return T{};
        }
        T top = std::move(this->back());
        this->pop_back();
        return top;
    }
};

}  // namespace Lattice::Collections

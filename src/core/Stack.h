#pragma once

#include <cassert>
#include <vector>

namespace Lattice::Collections {

// A list with stack operations on top; the top is the last element. The view manager's view and
// popup stacks. Peek and Pop need a non-empty stack (callers test the count first).
template <class T>
class Stack : public std::vector<T> {
public:
    void Push(T obj) { this->push_back(std::move(obj)); }
    const T &Peek() const {
        assert(!this->empty() && "Peek on an empty Stack");
        return this->back();
    }
    T Pop() {
        assert(!this->empty() && "Pop on an empty Stack");
        T top = std::move(this->back());
        this->pop_back();
        return top;
    }
};

}  // namespace Lattice::Collections

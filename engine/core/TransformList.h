#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Transform;

// An ordered list of transforms: a parent's children or the scene's roots. Removing an entry for
// destruction leaves a hole that the next read closes in one pass, so a flush that frees thousands
// of siblings costs linear time instead of one shift per sibling. Every read sees no holes.
class TransformList {
public:
    const std::vector<Transform *> &items() const;
    size_t size() const { return _items.size() - _holes; }
    bool empty() const { return size() == 0; }

    void PushBack(Transform *t);
    // Keeps the order of the others; the list is closed up at once.
    void Remove(Transform *t);
    // Leaves a hole for the next read to close.
    void RemoveLater(Transform *t);
    // Moves an entry to the given place (clamped), keeping the order of the others.
    void Move(Transform *t, size_t index);
    size_t IndexOf(const Transform *t) const;

private:
    void Close() const;
    void Renumber(size_t from) const;

    mutable std::vector<Transform *> _items;
    mutable size_t _holes = 0;
};

} // namespace engine

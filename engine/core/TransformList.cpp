/*
 * Keeps siblings in order while each transform stores its own slot in _listIndex, which makes
 * lookups direct instead of a search. Changes that shift entries renumber from the first one
 * moved. Deferred removals leave null slots, and Close must run before entries are read or
 * shifted.
 */
#include "engine/core/TransformList.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Transform.h"

namespace engine {

const std::vector<Transform *> &TransformList::items() const {
    Close();
    return _items;
}

void TransformList::PushBack(Transform *t) {
    t->_listIndex = static_cast<uint32_t>(_items.size());
    _items.push_back(t);
}

void TransformList::Remove(Transform *t) {
    Close();
    size_t index = IndexOf(t);
    if (index >= _items.size())
        return;
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
    Renumber(index);
}

void TransformList::RemoveLater(Transform *t) {
    size_t index = t->_listIndex;
    // Doesn't close the list first, since slots stay valid while holes exist; a mismatched slot
    // falls back to Remove.
    if (index >= _items.size() || _items[index] != t) {
        Remove(t);
        return;
    }
    _items[index] = nullptr;
    ++_holes;
}

void TransformList::Move(Transform *t, size_t index) {
    Close();
    size_t from = IndexOf(t);
    if (from >= _items.size())
        return;
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(from));
    // Clamped after the erase: moving B in A B C D to 9 gives 3, hence A C D B, renumbered from 1.
    index = std::min(index, _items.size());
    _items.insert(_items.begin() + static_cast<std::ptrdiff_t>(index), t);
    Renumber(std::min(from, index));
}

size_t TransformList::IndexOf(const Transform *t) const {
    Close();
    size_t index = t->_listIndex;
    if (index < _items.size() && _items[index] == t)
        return index;
    return _items.size();
}

void TransformList::Close() const {
    if (_holes == 0)
        return;
    std::erase(_items, nullptr);
    _holes = 0;
    Renumber(0);
}

void TransformList::Renumber(size_t from) const {
    for (size_t i = from; i < _items.size(); ++i)
        _items[i]->_listIndex = static_cast<uint32_t>(i);
}

} // namespace engine

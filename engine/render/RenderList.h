#pragma once

#include <cstddef>
#include <vector>

namespace engine {

// The enabled instances of one drawable type, kept by their OnEnable and OnDisable so the
// renderer does not walk the scene each frame. The scene always disables a component before it
// frees it, so the list never holds a freed one. T has a member size_t _renderListIndex and
// befriends RenderList<T>.
template <class T> class RenderList {
public:
    static void Add(T *item) {
        item->_renderListIndex = Items().size();
        Items().push_back(item);
        item->_enableSequence = ++Sequence();
    }
    static void Remove(T *item) {
        std::vector<T *> &items = Items();
        size_t i = item->_renderListIndex;
        if (i >= items.size() || items[i] != item)
            return;
        items[i] = items.back();
        items[i]->_renderListIndex = i;
        items.pop_back();
        item->_renderListIndex = static_cast<size_t>(-1);
    }
    static const std::vector<T *> &All() { return Items(); }

private:
    static std::vector<T *> &Items() {
        static std::vector<T *> items;
        return items;
    }
    static unsigned long long &Sequence() {
        static unsigned long long sequence = 0;
        return sequence;
    }
};

} // namespace engine

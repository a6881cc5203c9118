#pragma once

#include <functional>
#include <vector>

namespace Lattice {

template <class V>
struct KeyedPriorityQueueHeadChangedEventArgs {
    V OldFirstElement{};
    V NewFirstElement{};
};

// A binary min-heap of values by priority, with removal by key and an event when the head value
// changes. 1-based: index 0 and freed slots hold the placeholder node, so the list keeps its
// length. Keys need not be unique. "None" is a default-constructed V. Not synchronised.
template <class K, class V, class P>
class KeyedPriorityQueue {
public:
    struct HeapNode {
        K Key{};
        V Value{};
        P Priority{};
    };
    using HeadChangedHandler =
        std::function<void(KeyedPriorityQueue &, const KeyedPriorityQueueHeadChangedEventArgs<V> &)>;

    KeyedPriorityQueue() : heap{placeHolder} {}
    virtual ~KeyedPriorityQueue() = default;

    // Raises FirstElementChanged when the head value changed.
    void Enqueue(K key, V value, P priority);
    // The head value, removed; none when empty. Then raises FirstElementChanged with no old head
    // and the new head, unless the queue is now empty.
    V Dequeue();
    V Peek() const { return size > 0 ? heap[1].Value : V{}; }
    // Removes the first element (in index order) with that key; none when there is none.
    V Remove(const K &key);
    // The first match in pre-order among the elements whose priority is at most the given one.
    V FindByPriority(const P &priority, const std::function<bool(const V &)> &match) const;
    void Clear();

    int Count() const { return size; }
    // Snapshots in index (heap) order.
    std::vector<K> Keys() const;
    std::vector<V> Values() const;

    // Every ordering decision: true when p1 is less than or equal to p2.
    virtual bool IsHigher(const P &p1, const P &p2) const { return !(p2 < p1); }

    std::vector<HeadChangedHandler> FirstElementChanged;

private:
    void SiftUp(int i, HeapNode node);
    void SiftDown(int i);
    V FindFrom(int i, const P &priority, const std::function<bool(const V &)> &match) const;
    void RaiseIfChanged(const V &oldHead);

    HeapNode placeHolder{};
    std::vector<HeapNode> heap;
    int size = 0;
};

template <class K, class V, class P>
void KeyedPriorityQueue<K, V, P>::Enqueue(K key, V value, P priority) {
    V oldHead = Peek();
    ++size;
    if (size == static_cast<int>(heap.size()))
        heap.push_back(placeHolder);
    SiftUp(size, HeapNode{std::move(key), std::move(value), std::move(priority)});
    RaiseIfChanged(oldHead);
}

template <class K, class V, class P>
V KeyedPriorityQueue<K, V, P>::Dequeue() {
    if (size == 0)
        return V{};
    V result = heap[1].Value;
    heap[1] = heap[size];
    heap[size] = placeHolder;
    --size;
    SiftDown(1);
    if (size > 0)
        for (const auto &handler : std::vector<HeadChangedHandler>(FirstElementChanged))
            handler(*this, {V{}, heap[1].Value});
    return result;
}

template <class K, class V, class P>
V KeyedPriorityQueue<K, V, P>::Remove(const K &key) {
    int index = 0;
    for (int i = 1; i <= size; ++i)
        if (heap[i].Key == key) {
            index = i;
            break;
        }
    if (index == 0)
        return V{};
    V oldHead = Peek();
    V result = heap[index].Value;
    std::swap(heap[index], heap[size]);
    heap[size] = placeHolder;
    --size;
    if (index <= size) {
        if (index > 1 && IsHigher(heap[index].Priority, heap[index / 2].Priority))
            SiftUp(index, heap[index]);
        else
            SiftDown(index);
    }
    RaiseIfChanged(oldHead);
    return result;
}

template <class K, class V, class P>
V KeyedPriorityQueue<K, V, P>::FindByPriority(const P &priority, const std::function<bool(const V &)> &match) const {
    return size == 0 ? V{} : FindFrom(1, priority, match);
}

template <class K, class V, class P>
void KeyedPriorityQueue<K, V, P>::Clear() {
    heap.assign(1, placeHolder);
    size = 0;
}

template <class K, class V, class P>
std::vector<K> KeyedPriorityQueue<K, V, P>::Keys() const {
    std::vector<K> keys;
    for (int i = 1; i <= size; ++i)
        keys.push_back(heap[i].Key);
    return keys;
}

template <class K, class V, class P>
std::vector<V> KeyedPriorityQueue<K, V, P>::Values() const {
    std::vector<V> values;
    for (int i = 1; i <= size; ++i)
        values.push_back(heap[i].Value);
    return values;
}

// Moves parents down into the hole until the node fits; it passes parents of equal priority.
template <class K, class V, class P>
void KeyedPriorityQueue<K, V, P>::SiftUp(int i, HeapNode node) {
    while (i > 1 && IsHigher(node.Priority, heap[i / 2].Priority)) {
        heap[i] = heap[i / 2];
        i /= 2;
    }
    heap[i] = std::move(node);
}

// On equal priorities the child is taken, the right one before an equal left one.
template <class K, class V, class P>
void KeyedPriorityQueue<K, V, P>::SiftDown(int i) {
    while (true) {
        int best = i;
        int left = 2 * i, right = 2 * i + 1;
        if (left <= size && IsHigher(heap[left].Priority, heap[i].Priority))
            best = left;
        if (right <= size && IsHigher(heap[right].Priority, heap[best].Priority))
            best = right;
        if (best == i)
            return;
        std::swap(heap[i], heap[best]);
        i = best;
    }
}

template <class K, class V, class P>
V KeyedPriorityQueue<K, V, P>::FindFrom(int i, const P &priority, const std::function<bool(const V &)> &match) const {
    if (!IsHigher(heap[i].Priority, priority))
        return V{};
    if (!(heap[i].Value == V{}) && match(heap[i].Value))
        return heap[i].Value;
    if (2 * i <= size)
        if (V found = FindFrom(2 * i, priority, match); !(found == V{}))
            return found;
    if (2 * i + 1 <= size)
        return FindFrom(2 * i + 1, priority, match);
    return V{};
}

template <class K, class V, class P>
void KeyedPriorityQueue<K, V, P>::RaiseIfChanged(const V &oldHead) {
    V newHead = Peek();
    if (oldHead == newHead)
        return;
    for (const auto &handler : std::vector<HeadChangedHandler>(FirstElementChanged))
        handler(*this, {oldHead, newHead});
}

}  // namespace Lattice

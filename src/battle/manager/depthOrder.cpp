/*
 * Computes the order a selection sort by swapping would give, with a tournament tree finding each
 * minimum in logarithmic time. Heights 3, 1, 2 under a bound of 10 give the order 1, 2, 0.
 */
#include "battle/manager/depthOrder.h"

#include <utility>

std::vector<size_t> SelectionOrder(const std::vector<float> &heights, float bound) {
    const size_t count = heights.size();
    std::vector<size_t> order(count);
    for (size_t i = 0; i < count; ++i)
        order[i] = i;
    // Per place, the height of the entry there and whether it can still be chosen.
    std::vector<float> height = heights;
    std::vector<char> open(count);
    // A height equal to or above the bound is never chosen, but swaps can still move it: 9, 8, 1
    // with bound 5 gives 2, 1, 0.
    for (size_t i = 0; i < count; ++i)
        open[i] = height[i] < bound;
    size_t leaves = 1;
    while (leaves < count)
        leaves *= 2;
    constexpr size_t kNone = static_cast<size_t>(-1);
    // Each node holds the winning place of its range: the lowest open height, the first of equals.
    std::vector<size_t> tree(2 * leaves, kNone);
    auto better = [&](size_t a, size_t b) {
        if (a == kNone)
            return b;
        if (b == kNone)
            return a;
        if (height[b] < height[a])
            return b;
        if (height[a] < height[b])
            return a;
        // Equal heights go to the lower current place, which earlier swaps may have changed.
        return a < b ? a : b;
    };
    auto refresh = [&](size_t place) {
        size_t node = leaves + place;
        tree[node] = open[place] ? place : kNone;
        // Replays only the matches from this leaf up to the root at node 1.
        for (node /= 2; node >= 1; node /= 2)
            tree[node] = better(tree[2 * node], tree[2 * node + 1]);
    };
    for (size_t i = 0; i < count; ++i)
        tree[leaves + i] = open[i] ? i : kNone;
    for (size_t node = leaves - 1; node >= 1; --node)
        tree[node] = better(tree[2 * node], tree[2 * node + 1]);
    for (size_t place = 0; place < count; ++place) {
        const size_t found = tree[1];
        if (found == kNone)
            break;
        if (found != place) {
            std::swap(order[place], order[found]);
            std::swap(height[place], height[found]);
            std::swap(open[place], open[found]);
        }
        // Closing the filled place keeps later rounds from choosing it again.
        open[place] = false;
        refresh(place);
        if (found != place)
            refresh(found);
    }
    return order;
}

/*
 * Checks SelectionOrder, which returns the indices of a list of heights in drawing order, against
 * a slow reference kept here. Fixed cases first pin both to answers written out by hand, so that
 * the reference can then judge the large random lists.
 */
#include "battle/manager/depthOrder.h"

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

namespace {

constexpr float kBound = 1000.0f;

// The plain selection sort the order must match, swap for swap.
std::vector<size_t> PlainSelection(const std::vector<float> &heights) {
    std::vector<size_t> order(heights.size());
    std::vector<float> h = heights;
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    for (size_t p = 0; p < h.size(); ++p) {
        // Starting at the bound with a strict comparison keeps out heights at or above it, and
        // NaN, which compares false. A pass that finds none leaves its place alone: {1000, 2, NaN,
        // 1, 5000} swaps places 0 and 3, then changes nothing more.
        float best = kBound;
        size_t found = h.size();
        for (size_t j = p; j < h.size(); ++j)
            if (h[j] < best) {
                best = h[j];
                found = j;
            }
        if (found < h.size() && found > p) {
            std::swap(order[p], order[found]);
            std::swap(h[p], h[found]);
        }
    }
    return order;
}

} // namespace

TEST(DepthOrderTest, MatchesThePlainSelectionSortSwapForSwap) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char *name;
        std::vector<float> heights;
        std::vector<size_t> expected;
    };
    const Case cases[] = {
        {"empty", {}, {}},
        {"one", {3}, {0}},
        {"ascending stays", {-1, 0, 2}, {0, 1, 2}},
        {"descending", {2, 1, 0}, {2, 1, 0}},
        // The swap carries the first 5 behind the second: equal heights trade places.
        {"equal heights swapped apart", {5, 5, 1}, {2, 1, 0}},
        {"bound and NaN never chosen", {kBound, 2, nan, 1, 5000}, {3, 1, 2, 0, 4}},
        {"only unchosen", {kBound, nan}, {0, 1}},
        {"signed zeros are equal", {0.0f, -0.0f, -1}, {2, 1, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(SelectionOrder(c.heights, kBound), c.expected);
        EXPECT_EQ(PlainSelection(c.heights), c.expected) << "the reference agrees";
    }

    // Crowds with many equal heights and unchosen entries, at sizes around the tree's powers of two.
    std::mt19937 random(7);
    for (size_t size : {2u, 7u, 8u, 9u, 64u, 200u, 1379u}) {
        SCOPED_TRACE("crowd of " + std::to_string(size));
        std::vector<float> heights(size);
        for (float &h : heights) {
            const unsigned roll = random() % 20;
            // One entry in twenty is the bound and one NaN on average; the rest take twelve values
            // from -2 to 3.5, so larger crowds are full of ties.
            h = roll == 0 ? kBound : roll == 1 ? nan : static_cast<float>(random() % 12) * 0.5f - 2.0f;
        }
        EXPECT_EQ(SelectionOrder(heights, kBound), PlainSelection(heights));
    }
}

#pragma once

#include <cstddef>
#include <vector>

// The order of the entity registry's depth sort: the places a selection sort by ascending height
// gives, swap for swap. At each place the lowest height among the rest (the first of equals)
// swaps in; a height at or above `bound` or NaN never moves in by choice, only when swapped
// away. The swaps make equal heights trade places as the plain sort does, so draw order and
// walks over the registry stay as they were. O(n log n): a tournament over the places.
// Returns, for each place, the index into `heights` of the entry that ends there.
std::vector<size_t> SelectionOrder(const std::vector<float> &heights, float bound);

#pragma once

#include <cstddef>
#include <vector>

namespace Lattice::PathFinding {

// The open lists' sorted insertion (grid cells by f, portals by distance). ranksBefore(a, b) says
// that a belongs nearer the front than b; equal(a, b) that their keys are equal. With one element
// an equal key goes after it; with more, the binary search stops at the first equal element it
// meets and the new one goes in front of it. Inserts and returns the position.
template <typename T, typename RanksBefore, typename Equal>
std::size_t InsertSorted(std::vector<T *> &list, T *item, RanksBefore ranksBefore, Equal equal) {
    const std::size_t count = list.size();
    std::size_t at = count;
    if (count == 1) {
        at = ranksBefore(item, list[0]) ? 0 : 1;
    } else if (count > 1) {
        std::size_t lo = 0;
        std::size_t hi = count - 1;
        for (;;) {
            const std::size_t mid = (lo + hi) / 2;
            if (ranksBefore(item, list[mid])) {
                if (lo >= mid) {
                    at = lo;
                    break;
                }
                hi = mid - 1;
            } else if (equal(item, list[mid])) {
                at = mid;
                break;
            } else {
                lo = mid + 1;
                if (mid >= hi) {
                    at = lo;
                    break;
                }
            }
        }
    }
    if (at >= count)
        list.push_back(item);
    else
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
    return at;
}

} // namespace Lattice::PathFinding

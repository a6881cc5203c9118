/*
 * Makes each map when it is first asked for and keeps it until the program ends, so later calls
 * return the same object.
 */
#include "gridSearchMaps.h"

#include <array>
#include <iterator>
#include <memory>

const GridSearchMap &GridSearchMapOf(std::size_t kind) {
    static std::array<std::unique_ptr<GridSearchMap>, std::size(test::kGridMapKinds)> maps;
    // at() throws for a kind out of range, before kGridMapKinds is indexed unchecked.
    std::unique_ptr<GridSearchMap> &made = maps.at(kind);
    if (!made) {
        const test::GridMapKind &k = test::kGridMapKinds[kind];
        made = std::make_unique<GridSearchMap>();
        made->map = test::RandomGridMap(kGridSearchSide, k.obstacles, k.seed);
        made->pairs = test::ConnectedPairs(made->map, kGridSearchPairs, k.seed + 1, true);
    }
    return *made;
}

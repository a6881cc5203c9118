#pragma once

#include "engine/core/FieldTraits.h"
#include "engine/core/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

template <> struct EnumNames<GridConstraint> {
    static constexpr std::pair<const char *, int> values[] = {
        {"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}};
};

// Children in cells of cellSize, row by row from the top-left; as many columns as fit, or a
// fixed number of columns or rows.
class GridLayoutGroup : public LayoutGroup {
public:
    Vector2 cellSize = {100.0f, 100.0f};
    Vector2 spacing = {0.0f, 0.0f};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void ApplyLayout() override;
};

} // namespace engine

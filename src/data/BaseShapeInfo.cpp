/*
 * Picks the shape record class for a kind and returns a new one, owned by the caller.
 */
#include "data/BaseShapeInfo.h"

#include "data/HalfHalfRectangleShape.h"
#include "data/HalfRectangleShape.h"
#include "data/RectangleShape.h"
#include "data/RoundShape.h"
#include "data/SectorShape.h"

std::unique_ptr<BaseShapeInfo> BaseShapeInfo::Create(ShapeType type) {
    switch (type) {
    case ShapeType::round:
        return std::make_unique<RoundShape>();
    case ShapeType::half_halfRectangle:
        return std::make_unique<HalfHalfRectangleShape>();
    case ShapeType::sector:
        return std::make_unique<SectorShape>();
    case ShapeType::halfRectangle:
        return std::make_unique<HalfRectangleShape>();
    case ShapeType::rectangle:
        return std::make_unique<RectangleShape>();
    case ShapeType::position:
        // Leaves the switch for the null return, so the result alone does not tell position from
        // an unknown kind.
        break;
    }
    return nullptr;
}

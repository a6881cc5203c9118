/*
 * Picks the movement record class for a kind and returns it with its defaults, owned by the
 * caller.
 */
#include "data/BaseMoveInfo.h"

#include "data/LineMoveInfo.h"
#include "data/RotateMoveInfo.h"
#include "data/SizeInfo.h"
#include "data/StillInfo.h"

std::unique_ptr<BaseMoveInfo> BaseMoveInfo::Create(MoveType type) {
    switch (type) {
    case MoveType::still:
        return std::make_unique<StillInfo>();
    case MoveType::line:
        return std::make_unique<LineMoveInfo>();
    case MoveType::size:
        return std::make_unique<SizeInfo>();
    case MoveType::rotate:
        return std::make_unique<RotateMoveInfo>();
    }
    // Reached only by a value without a case above.
    return nullptr;
}

#pragma once

#include "battle/manager/MyGameManager.h"
#include "engine/core/Vector3.h"

// The navigation the movement controllers ask while the battle has no navigation mesh: one flat
// grid over the field (height 0 inside its bounds, -1000 outside) and no search worker.
namespace flatnavigation {

constexpr float kOutside = -1000.0f;

// Whether a grid covers the point (the field, with a margin of one unit).
inline bool HasGrid(const engine::Vector3 &p) {
    return p.x >= MyGameManager::LEFT_X - 1.0f && p.x <= MyGameManager::RIGHT_X + 1.0f &&
           p.y >= MyGameManager::BOTTOM_Y - 1.0f && p.y <= MyGameManager::TOP_Y + 1.0f;
}

inline float GetHeight(const engine::Vector3 &p) {
    bool inside = p.x >= MyGameManager::LEFT_X && p.x <= MyGameManager::RIGHT_X && p.y >= MyGameManager::BOTTOM_Y &&
                  p.y <= MyGameManager::TOP_Y;
    return inside ? 0.0f : kOutside;
}

} // namespace flatnavigation

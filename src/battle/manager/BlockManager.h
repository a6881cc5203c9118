#pragma once

#include <map>

#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

// The spatial buckets of the battlefield: a fixed grid of square blocks on the ground plane
// (x, z), built at start-up. Nothing in the game fills or queries it yet.
class BlockManager {
public:
    // One bucket; its rectangle's y runs along the world z axis.
    struct Block {
        int id = 0;
        engine::Rect rect;
    };

    BlockManager() = default;

    // Called once at start-up, second: 20 x 20 blocks of side 10 covering -100 to 100 on both
    // axes, ids counted row by row from the lowest z and, within a row, from the lowest x.
    void OnInit();
    // The block holding the position's x and z (coordinates truncated toward zero, as the grid
    // always has), or null.
    const Block *FindBlock(const engine::Vector3 &position) const;

    const std::map<int, Block> &blocks() const { return blockDic; }

    static constexpr float blockWidth = 10.0f;
    int blockCount = 20;
    float minX = 0.0f;
    float minY = 0.0f;

private:
    std::map<int, Block> blockDic;
};

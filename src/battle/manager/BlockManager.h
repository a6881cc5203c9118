#pragma once

#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

class CharacterEntity;

// The spatial buckets of the battlefield: a fixed grid of square blocks on the ground plane
// (x, z), built at start-up. Nothing in the game fills or queries it yet.
class BlockManager {
public:
    // One bucket; its rectangle's y runs along the world z axis.
    struct Block {
        // Appends a character not yet listed / removes a listed one.
        void AddCharacter(CharacterEntity *character);
        void RemoveCharacter(CharacterEntity *character);

        int id = 0;
        engine::Rect rect;
        std::vector<engine::Handle<CharacterEntity>> characterList;
    };

    BlockManager() = default;

    // Called once at start-up, second: 20 x 20 blocks of side 10 covering -100 to 100 on both
    // axes, ids counted row by row from the lowest z and, within a row, from the lowest x.
    void OnInit();
    // The block holding the position's x and z (coordinates truncated toward zero, as the grid
    // always has), or null.
    // Kept as designed: a column outside the grid wraps into the next or previous row.
    Block *FindBlock(const engine::Vector3 &position);
    const Block *FindBlock(const engine::Vector3 &position) const;

    const std::map<int, Block> &blocks() const { return blockDic; }

    static constexpr float blockWidth = 10.0f;
    int blockCount = 20;
    float minX = 0.0f;
    float minY = 0.0f;

private:
    std::map<int, Block> blockDic;
};

/*
 * Divides the ground into square blocks and finds the block for a position by arithmetic instead
 * of a search. OnInit must run before FindBlock, since it sets the grid's origin and fills the map
 * under the same row-by-row ids that the lookup computes.
 */
#include "battle/manager/BlockManager.h"

#include <algorithm>
#include <cmath>

#include "battle/entity/CharacterEntity.h"

void BlockManager::OnInit() {
    const int half = blockCount / 2;
    // With 20 blocks of side 10, half is 10 and both minimums are -100.
    minX = minY = blockWidth * static_cast<float>(-half);
    blockDic.clear();
    int id = 0;
    for (int r = -half; r < half; ++r)
        for (int c = -half; c < half; ++c, ++id) {
            engine::Rect square(blockWidth * static_cast<float>(c), blockWidth * static_cast<float>(r), blockWidth,
                                blockWidth);
            blockDic[id] = Block{id, square, {}};
        }
}

const BlockManager::Block *BlockManager::FindBlock(const engine::Vector3 &position) const {
    // For x = 25, z = -37 the column is 125 / 10, cut to 12, and the row 63 / 10, cut to 6, giving
    // id 12 + 20 * 6 = 132.
    double column = std::trunc((position.x - minX) / blockWidth);
    double row = std::trunc((position.z - minY) / blockWidth);
    double id = column + static_cast<double>(blockCount) * row;
    // Checked before the conversion: a far or non-finite position gives no block.
    if (!std::isfinite(id) || id < 0.0 || id >= static_cast<double>(blockCount * blockCount))
        return nullptr;
    auto it = blockDic.find(static_cast<int>(id));
    return it == blockDic.end() ? nullptr : &it->second;
}

BlockManager::Block *BlockManager::FindBlock(const engine::Vector3 &position) {
    return const_cast<Block *>(static_cast<const BlockManager &>(*this).FindBlock(position));
}

void BlockManager::Block::AddCharacter(CharacterEntity *character) {
    // A character already listed is not added twice, so one removal is enough.
    if (character && std::find(characterList.begin(), characterList.end(), character) == characterList.end())
        characterList.emplace_back(character);
}

void BlockManager::Block::RemoveCharacter(CharacterEntity *character) {
    auto it = std::find(characterList.begin(), characterList.end(), character);
    if (character && it != characterList.end())
        characterList.erase(it);
}

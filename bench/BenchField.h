#pragma once

#include <memory>
#include <vector>

#include "battle/entity/CharacterEntity.h"
#include "benchGame.h"

namespace bench {

// A fighting unit as the kinds make one: a side, a point shape, 100 hit points.
class BenchFighter : public CharacterEntity {
public:
    void LoadFinish() override;
    bool enemySide = false;
};

// The bench game and 200 fighters, 100 a side, spread over the field with a fixed seed; the own
// side in the team list, the other in the enemy list.
class BenchField {
public:
    static constexpr int kPerSide = 100;

    BenchField();

    std::vector<BenchFighter *> fighters;

private:
    Game _game;
};

} // namespace bench

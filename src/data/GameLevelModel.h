#pragma once

#include <vector>

#include "data/LevelModel.h"
#include "engine/core/Component.h"

// The component of a level round template ("GameLevel/easylevel", "GameLevel/hardlevel",
// "GameLevel/crazylevel"): every level's rounds for one difficulty group. The enemy team
// instantiates the three templates at start-up and reads the level in play from them.
class GameLevelModel : public engine::Component {
public:
    // An enemy type 1000 in a template stands for type 0; it is rewritten when the component
    // starts.
    static constexpr int kStandInEnemyType = 1000;

    void Start() override;
    // The level of that id, or null.
    const LevelModel *FindLevel(int levelID) const;

    std::vector<LevelModel> levelModelList;
};

#pragma once

#include "battle/entity/BaseStageEntity.h"

// A camp taking a HallModel: a stage object with a round hit shape. Nothing in the game spawns
// one yet.
class CampEntity : public BaseStageEntity {
public:
    void OnInit(std::shared_ptr<EntityModel> model) override;

    int money = 0;
    int maxPopulation = 0;
    int currentPopulation = 0;
    int maxHP() const { return _maxHP; }

private:
    int _maxHP = 0;
};

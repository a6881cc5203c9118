/*
 * Gives a stage object the hit points and round hit shape of its HallModel.
 */
#include "battle/entity/CampEntity.h"

#include "battle/entity/HallModel.h"
#include "data/RoundShape.h"

void CampEntity::OnInit(std::shared_ptr<EntityModel> model) {
    // Taken before model is moved away.
    auto hall = std::dynamic_pointer_cast<HallModel>(model);
    BaseStageEntity::OnInit(std::move(model));
    if (!hall)
        return;
    _maxHP = hall->hp;
    auto shape = std::make_unique<RoundShape>();
    shape->radius = hall->radius;
    shapeData = std::move(shape);
}

/*
 * Turns a condition number into a new object of the matching class.
 */
#include "data/SkillBaseConditionModel.h"

#include "data/BloodCondition.h"
#include "data/HasEnemyInAttackRange.h"

std::unique_ptr<SkillBaseConditionModel> SkillBaseConditionModel::Create(int type) {
    switch (static_cast<ConditionType>(type)) {
    case ConditionType::blood:
        return std::make_unique<BloodCondition>();
    case ConditionType::HasEnemyInAttackRange:
        return std::make_unique<HasEnemyInAttackRange>();
    }
    // Numbers without a case end up here, so callers must be ready for null.
    return nullptr;
}

/*
 * Measures the direction from the caster to one of its nearest targets as a signed angle from the
 * x axis and adds the animations whose range contains it. A first item naming "daiji"
 * short-circuits this and plays the idle animation without looking for a target.
 */
#include "battle/skill/events/PlayAnimationByTargetPositionEvent.h"

#include <algorithm>
#include <cmath>

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EntityManager.h"
#include "data/PlayAnimationByTargetPositionEventModel.h"

namespace {

constexpr float kRadToDeg = 57.29578f;

} // namespace

void PlayAnimationByTargetPositionEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    EntityManager *entities = Main::GetEntityManager();
    if (!caster || !entities || !model)
        return;
    auto record = Record<PlayAnimationByTargetPositionEventModel>();
    if (record->itemList.empty())
        return;
    if (record->itemList.front().animation.find("daiji") != std::string::npos) {
        caster->PlayIdleAnimation(true);
        return;
    }
    if (record->index < 0)
        return;
    std::optional<EntityManager::CharacterList> list =
        entities->GetNearestTargets(caster, caster->fieldOfView, record->index + 1, false);
    if (!list || list->empty())
        return;
    // The modulo wraps when fewer targets are found than asked for: index 2 with two found takes
    // entry 0.
    CharacterEntity *reference = (*list)[static_cast<size_t>(record->index) % list->size()];
    engine::Vector3 to = reference->GetPosition() - caster->GetPosition();
    float length = to.Magnitude();
    if (length <= 0.0f || to.y == 0.0f)
        return;
    // acos yields 0 to 180, so the sign comes from to.y: an offset of (1, -1) gives a = 45 and is
    // tested as -45.
    float a = std::acos(std::clamp(to.x / length, -1.0f, 1.0f)) * kRadToDeg;
    for (const auto &item : record->itemList) {
        bool above = to.y > 0.0f && item.angleMin < a && a < item.angleMax;
        bool below = to.y < 0.0f && item.angleMin < -a && -a < item.angleMax;
        if (above || below)
            caster->AddAnimation(item.animation, true);
    }
}

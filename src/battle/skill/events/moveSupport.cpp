/*
 * Changes a caster's placement and activity for the movement events. Suspend and Resume form a
 * pair: the speed returned by the first must be handed to the second.
 */
#include "battle/skill/events/moveSupport.h"

#include "battle/ai/AIController.h"
#include "battle/animation/StateController.h"
#include "battle/entity/CharacterEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace moveevents {

void PlaceBody(CharacterEntity &caster, const engine::Vector3 &at, bool mirrored) {
    if (engine::GameObject *body = caster.body())
        body->transform()->SetPosition(at);
    if (engine::SpriteRenderer *main = caster.spriteRenderer.Get())
        main->flipX = mirrored;
}

float Suspend(CharacterEntity &caster) {
    if (caster.aiController)
        caster.aiController->StopAI();
    caster.SetEnabled(false);
    // Read before the speed is zeroed; without a state controller the result is 1.
    float speed = caster.stateController ? caster.stateController->GetSpeed() : 1.0f;
    if (caster.stateController)
        caster.stateController->SetSpeed(0.0f);
    return speed;
}

void Resume(CharacterEntity &caster, float animationSpeed) {
    caster.SetEnabled(true);
    if (caster.stateController)
        caster.stateController->SetSpeed(animationSpeed);
    // A caster with no hit points left gets its update and animation back but not its AI.
    if (caster.aiController && caster.fightData.hp > 0)
        caster.aiController->StartAI();
}

} // namespace moveevents

/*
 * Shared steps for the character kinds, from sending notifications to entering and leaving the
 * player's side. The functions keep no state: they fetch managers from Main at each call, and skip
 * the step when the manager is absent.
 */
#include "battle/entity/kindSupport.h"

#include "app/Main.h"
#include "app/NotificationManager.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EffectEntity.h"
#include "battle/manager/SelfTeamManager.h"
#include "core/AudioManager.h"
#include "data/BaseShapeInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"

namespace kinds {

void Notify(std::string_view name) {
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->SendNotification(name);
}

void Notify(std::string_view name, NotificationArgs args) {
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->SendNotification(name, std::move(args));
}

void PlaySound(const std::string &path) {
    if (path.empty())
        return;
    if (AudioManager *audio = Main::GetAudioManager()) {
        // Without a main camera the sound is still played, with a null transform.
        engine::Camera *camera = engine::Camera::main();
        audio->PlayAudio(path, false, camera ? camera->transform() : nullptr, false);
    }
}

float HpFill(const CharacterEntity &entity) {
    if (entity.fightData.maxHP <= 0)
        return 0.0f;
    // The casts make this a float division: 150 of 300 gives 0.5.
    return static_cast<float>(entity.fightData.hp) / static_cast<float>(entity.fightData.maxHP);
}

void RefreshBar(const CharacterEntity &entity, CharacterHud::BarKind kind) {
    CharacterHud::UpdateHpBar(entity, kind, HpFill(entity));
}

float FrameTime() {
    return engine::Engine::Current().time().deltaTime();
}

EffectEntity *PlayEffectAt(const std::string &path, float duration, const engine::Vector3 &position) {
    EffectEntity *effect = EffectEntity::Spawn(path, duration);
    if (effect)
        effect->transform()->SetPosition(position);
    return effect;
}

bool BeginPlayerSideLoad(CharacterEntity &entity) {
    // All three fields are set before the body is looked at, so the entity is on the player's side
    // even when this returns false.
    entity.entityType = EntityType::Soldier;
    entity.shapeData = std::make_unique<BaseShapeInfo>();
    entity.isEnemy = false;
    return static_cast<bool>(entity.go);
}

bool LeaveOwnTeam(CharacterEntity &entity) {
    // The dead check comes first, so a dead character is not removed from the team here.
    if (entity.characterInfo.isDead)
        return false;
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        team->RemoveItem(&entity);
    // Also true without a team manager, so the caller's own clean-up still goes on.
    return true;
}

} // namespace kinds

#pragma once

#include <string>
#include <string_view>

#include "app/NotificationData.h"
#include "battle/entity/CharacterHud.h"
#include "engine/core/Vector3.h"

class CharacterEntity;
class EffectEntity;

// Small steps the character kinds share: notifications, one-shot sounds on the main camera, the
// bar fill, the frame time and pooled effects placed at a point.
namespace kinds {

void Notify(std::string_view name);
void Notify(std::string_view name, NotificationArgs args);
// Not looping, attached to the main camera; nothing for an empty path.
void PlaySound(const std::string &path);
// Hit points over their maximum; 0 without a maximum.
float HpFill(const CharacterEntity &entity);
// The bar of the kind at the current fill.
void RefreshBar(const CharacterEntity &entity, CharacterHud::BarKind kind);
float FrameTime();
// A played, pushed, socket-following effect from the record pool with its holder at position;
// null when it could not be spawned.
EffectEntity *PlayEffectAt(const std::string &path, float duration, const engine::Vector3 &position);
// The common start of a player-side kind's load completion: kind, shape and side. False when there
// is no body, and the load stops there.
bool BeginPlayerSideLoad(CharacterEntity &entity);
// A living player-side character leaves the own team's lists; false when it is already dead, and
// its clear does nothing more.
bool LeaveOwnTeam(CharacterEntity &entity);

} // namespace kinds

#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

class CharacterEntity;

// The one place where battle entities show their world-anchored hit-point bars and floating
// labels, through the view manager's forwarders to the label manager: bar id = the entity id,
// the main camera, the body as anchor, the bar progressHeight above it, the holder's name.
class CharacterHud {
public:
    // The bar kinds the character kinds use.
    enum class BarKind { Player, PlayerBlue, Monster };
    // The floating label kinds the character kinds use.
    enum class LabelKind { heroBloodLabel, critBloodLabel };

    // Shows or refreshes the entity's bar at fill (0 to 1); a fill of 0 takes the bar down.
    static void UpdateHpBar(const CharacterEntity &entity, BarKind kind, float fill);
    // Takes the entity's bar down for good (clear and scene exit).
    static void RemoveHpBar(const CharacterEntity &entity);
    // Floats a number over the body at offset.
    static void ShowDamageLabel(const CharacterEntity &entity, LabelKind kind, int value, const engine::Vector3 &offset,
                                const engine::Color &color);
};

#pragma once

#include "engine/Color.h"
#include "engine/Vector3.h"

class CharacterEntity;

// The one place where battle entities show their world-anchored hit-point bars and floating
// labels. It does nothing yet: the bars and labels arrive with the label manager, and these
// calls are where they are wired (bar kind, fill hp / max hp, the holder's id and name).
class CharacterHud {
public:
    // The bar kinds the character kinds use.
    enum class BarKind { Player, PlayerBlue, Monster };
    // The floating label kinds the character kinds use.
    enum class LabelKind { heroBloodLabel, critBloodLabel };

    // Shows or refreshes the entity's bar at fill (0 to 1), progressHeight above the body; a fill
    // of 0 takes the bar down.
    static void UpdateHpBar(const CharacterEntity &entity, BarKind kind, float fill);
    // Takes the entity's bar down for good (clear and scene exit).
    static void RemoveHpBar(const CharacterEntity &entity);
    // Floats a number over the body at offset.
    static void ShowDamageLabel(const CharacterEntity &entity, LabelKind kind, int value, const engine::Vector3 &offset,
                                const engine::Color &color);
};

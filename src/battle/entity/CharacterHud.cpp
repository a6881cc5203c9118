#include "battle/entity/CharacterHud.h"

void CharacterHud::UpdateHpBar(const CharacterEntity &entity, BarKind kind, float fill) {
    (void)entity;
    (void)kind;
    (void)fill;
}

void CharacterHud::RemoveHpBar(const CharacterEntity &entity) {
    (void)entity;
}

void CharacterHud::ShowDamageLabel(const CharacterEntity &entity, LabelKind kind, int value,
                                   const engine::Vector3 &offset, const engine::Color &color) {
    (void)entity;
    (void)kind;
    (void)value;
    (void)offset;
    (void)color;
}

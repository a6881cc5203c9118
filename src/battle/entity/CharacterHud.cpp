/*
 * Translates the battle side's bar and label kinds into the UI's own enums and passes them on with
 * the entity's id, body and height data. Showing goes through the UIManager that Main hands out
 * and needs a body as anchor, while removal goes to Label3DManager by id alone and so needs
 * neither. No state is kept here: the entity id is what ties a later refresh or removal to the
 * same bar.
 */
#include "battle/entity/CharacterHud.h"

#include <string>

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "ui/framework/Label3DManager.h"
#include "ui/framework/UIManager.h"

namespace {

EProgress3DType ProgressType(CharacterHud::BarKind kind) {
    switch (kind) {
    case CharacterHud::BarKind::Player: return EProgress3DType::Player;
    case CharacterHud::BarKind::PlayerBlue: return EProgress3DType::PlayerBlue;
    case CharacterHud::BarKind::Monster: return EProgress3DType::Monster;
    }
    // Reached only by a value outside the enumerators.
    return EProgress3DType::Monster;
}

ELabel3DType LabelType(CharacterHud::LabelKind kind) {
    return kind == CharacterHud::LabelKind::critBloodLabel ? ELabel3DType::critBloodLabel : ELabel3DType::heroBloodLabel;
}

}  // namespace

void CharacterHud::UpdateHpBar(const CharacterEntity &entity, BarKind kind, float fill) {
    UIManager *ui = Main::GetUIManager();
    engine::GameObject *body = entity.body();
    if (!ui || !body) {
        // Without a body there is nothing to anchor to; a bar left from before goes.
        if (fill <= 0.0f)
            RemoveHpBar(entity);
        return;
    }
    // With a body present, even a fill of 0 goes out through this call and not through
    // RemoveHpBar.
    ui->ShowProgress(entity.id(), ProgressType(kind), engine::Camera::main(), body,
                     {0.0f, entity.characterInfo.progressHeight, 0.0f}, fill, entity.gameObject()->name(),
                     EHeroType::tavrin01, "");
}

void CharacterHud::RemoveHpBar(const CharacterEntity &entity) { Label3DManager::RemoveProgress(entity.id()); }

void CharacterHud::ShowDamageLabel(const CharacterEntity &entity, LabelKind kind, int value,
                                   const engine::Vector3 &offset, const engine::Color &color) {
    UIManager *ui = Main::GetUIManager();
    engine::GameObject *body = entity.body();
    if (!ui || !body)
        return;
    ui->Show3DLabel(LabelType(kind), engine::Camera::main(), body, offset, std::to_string(value), color);
}

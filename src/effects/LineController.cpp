/*
 * Stretches a two-point line between this object and a chosen character and steps it through a
 * small state machine. Show and Hide set the state, and Update then moves both ends each frame
 * and, while hiding, lowers the alpha until the renderer is switched off.
 */
#include "effects/LineController.h"

#include "battle/entity/CharacterEntity.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Engine.h"

namespace {

// The chosen character while it is there and alive.
CharacterEntity *Living(const engine::Handle<CharacterEntity> &entity) {
    CharacterEntity *c = entity.Get();
    return c && c->fightData.hp > 0 ? c : nullptr;
}

} // namespace

void LineController::Start() {
    if (!lineRenderer)
        lineRenderer = GetComponent<engine::LineRenderer>();
}

void LineController::Show(CharacterEntity *entity) {
    choseEntity = engine::Handle<CharacterEntity>(entity);
    // While already shown, only the followed character changes; Update moves the far end to it on
    // its next run.
    if (lineState == LineState::Show)
        return;
    lineState = LineState::Show;
    engine::LineRenderer *line = lineRenderer.Get();
    if (!line)
        return;
    line->SetEnabled(true);
    line->SetPositionCount(2);
    engine::Vector3 here = transform()->position();
    // Both ends start on this object, so the line has no length until Update puts point 1 on the
    // character.
    line->SetPosition(0, here);
    line->SetPosition(1, here);
    _alpha = 1.0f;
    line->material().SetColor("_TintColor", engine::Color(1, 1, 1, 1));
}

void LineController::Hide() {
    lineState = LineState::Hiding;
}

void LineController::Update() {
    engine::LineRenderer *line = lineRenderer.Get();
    switch (lineState) {
    case LineState::Show: {
        CharacterEntity *chosen = Living(choseEntity);
        if (!chosen || !line || !line->gameObject()->activeInHierarchy())
            return;
        line->SetPositionCount(2);
        line->SetPosition(1, chosen->GetPosition());
        line->SetPosition(0, transform()->position());
        return;
    }
    case LineState::Hiding: {
        // Kept: the fade pauses while the chosen character is dead (or gone).
        CharacterEntity *chosen = Living(choseEntity);
        if (!chosen || !line)
            return;
        line->SetPositionCount(2);
        line->SetPosition(1, chosen->GetPosition());
        line->SetPosition(0, transform()->position());
        _color = line->material().GetColor("_TintColor");
        // The tint is written before the alpha is lowered, so a fade starts at the full value:
        // with alphaSpeed 2 and frames of 0.1 s it writes 1, 0.8, 0.6 and so on.
        line->material().SetColor("_TintColor", engine::Color(1, 1, 1, _alpha));
        _alpha -= alphaSpeed * engine::Engine::Current().time().deltaTime();
        if (_alpha < 0.0f) {
            lineState = LineState::Hide;
            line->SetEnabled(false);
        }
        return;
    }
    case LineState::Hide:
        return;
    }
}

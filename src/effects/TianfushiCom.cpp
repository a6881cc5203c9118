/*
 * Moves a UI icon between two points as frame time adds up, then destroys its object; Init has to
 * run first, as it stores the points and the rect.
 */
#include "effects/TianfushiCom.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/RectTransform.h"

void TianfushiCom::Init(const engine::Vector2 &pos1, const engine::Vector2 &pos2) {
    _pos1 = pos1;
    _pos2 = pos2;
    _tick = 0.0f;
    _rectTransform = dynamic_cast<engine::RectTransform *>(transform());
}

void TianfushiCom::Update() {
    _tick += engine::Engine::Current().time().deltaTime();
    if (!(_tick < duration)) {
        scene().Destroy(gameObject());
        return;
    }
    engine::RectTransform *rect = _rectTransform.Get();
    // The flight takes one second whatever duration is, so a duration below 1 ends it on the way.
    if (!rect || !(_tick < 1.0f))
        return;
    float x = _pos1.x + (_pos2.x - _pos1.x) * std::clamp(_tick, 0.0f, 1.0f);
    float y = _pos1.y + posCurve.Evaluate(_tick) * (_pos2.y - _pos1.y);
    rect->SetAnchoredPosition({x, y});
}

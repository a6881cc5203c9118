/*
 * Keeps a group of line renderers in step as one beam: points are written to all lines at the same
 * index, and each frame gives their materials the same alpha and scroll step. Lines whose handle
 * no longer resolves are skipped.
 */
#include "battle/skill/LaserController.h"

#include "engine/runtime/Engine.h"

namespace {

constexpr const char *kTint = "_TintColor";
constexpr const char *kMask = "_Mask";
constexpr const char *kDistortion = "_Distortion";

} // namespace

void LaserController::SetPosition(int index, const engine::Vector3 &position) {
    if (index < 0)
        return;
    for (const auto &handle : lineRendererList) {
        engine::LineRenderer *line = handle.Get();
        if (!line)
            continue;
        // Writing index 4 on a line of two points first grows it to five; points 2 and 3 then
        // still need positions from the caller.
        if (index >= line->positionCount())
            line->SetPositionCount(index + 1);
        line->SetPosition(index, position);
    }
}

void LaserController::ClearPosition() {
    for (const auto &handle : lineRendererList)
        if (engine::LineRenderer *line = handle.Get())
            line->SetPositionCount(2);
}

void LaserController::Update() {
    UpdateMaterials(engine::Engine::Current().time().deltaTime());
}

void LaserController::UpdateMaterials(float deltaTime) {
    for (const auto &handle : lineRendererList) {
        engine::LineRenderer *line = handle.Get();
        if (!line)
            continue;
        engine::MaterialProperties &material = line->material();
        // The colour is read back first so that red, green and blue survive and just the alpha is
        // replaced.
        _ColorBuffer = material.GetColor(kTint);
        _ColorBuffer.a = _FadeIn;
        material.SetColor(kTint, _ColorBuffer);
        _Offset1 = material.GetTextureOffset(kMask);
        _Offset2 = material.GetTextureOffset(kDistortion);
        // The step scales with frame time: speed 2 over 0.02 seconds moves both textures by 0.04,
        // added to each one's own offset.
        float step = speed * deltaTime;
        _Offset1.x += step;
        _Offset2.x += step;
        material.SetTextureOffset(kMask, _Offset1);
        material.SetTextureOffset(kDistortion, _Offset2);
    }
}

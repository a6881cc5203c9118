#include "battle/skill/LaserController.h"

void LaserController::SetPosition(int index, const engine::Vector3 &position) {
    if (index < 0)
        return;
    for (const auto &handle : lineRendererList) {
        engine::LineRenderer *line = handle.Get();
        if (!line)
            continue;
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

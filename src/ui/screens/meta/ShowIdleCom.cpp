/*
 * Advances a private clock each update, turns it into a looping frame index, and assigns the
 * sprite only when it differs from the one shown.
 */
#include "ui/screens/meta/ShowIdleCom.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"

int ShowIdleCom::FrameAt(float t) const {
    if (frames.empty())
        return -1;
    if (length <= 0.0f)
        return 0;
    // With 4 frames over 1 second, t = 2.6 gives phase 0.6, then 2.4, so index 2. The clamp keeps
    // the index inside the list at the edges.
    const float phase = std::fmod(t, length) / length;
    const int index = static_cast<int>(phase * static_cast<float>(frames.size()));
    return std::clamp(index, 0, static_cast<int>(frames.size()) - 1);
}

void ShowIdleCom::Update() {
    // Unscaled: the pictures keep moving while a battle pause holds the game clock.
    _time += engine::Engine::Current().time().unscaledDeltaTime();
    const int index = FrameAt(_time);
    engine::Image *image = gameObject()->GetComponent<engine::Image>();
    if (index >= 0 && image && image->sprite != frames[static_cast<size_t>(index)])
        image->sprite = frames[static_cast<size_t>(index)];
}

#pragma once

#include "engine/core/Vector3.h"

// The pointer layer under the battlefield input: touches on phones, the mouse elsewhere (the
// scripted input of headless runs is a mouse). Kept: a second touch makes every test false.
class GameInput {
public:
    // The pointer's screen position in pixels (lower-left origin); (0, 0, 0) without touches on a
    // touch platform.
    static engine::Vector3 mousePosition();
    // Touch: exactly one touch that began this frame; mouse: the button went down this frame.
    static bool GetMouseButtonDown(int button);
    // Touch: exactly one touch that moved or stayed; mouse: the button is held (also in the
    // pressing frame).
    static bool GetMouseButtonMove(int button);
    // Touch: exactly one touch that ended or was cancelled; mouse: the button went up this frame.
    static bool GetMouseButtonUp(int button);
    static bool IsMobileTouchPlatform() { return false; }
};

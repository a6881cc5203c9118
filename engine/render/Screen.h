#pragma once

namespace engine {

// The logical screen size in pixels (the renderer's resolution; 1280x720 before one exists).
// Screen, viewport and canvas positions grow upward from the bottom-left corner.
class Screen {
public:
    static int width();
    static int height();
    static void SetSize(int width, int height);
};

} // namespace engine

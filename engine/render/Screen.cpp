/*
 * Holds the logical size in two process-wide integers, raising a zero or negative dimension to 1.
 */
#include "engine/render/Screen.h"

namespace engine {

namespace {
int g_width = 1280;
int g_height = 720;
} // namespace

int Screen::width() {
    return g_width;
}
int Screen::height() {
    return g_height;
}

void Screen::SetSize(int width, int height) {
    g_width = width > 0 ? width : 1;
    g_height = height > 0 ? height : 1;
}

} // namespace engine

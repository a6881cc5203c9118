#pragma once

namespace engine {

class Canvas;
class FontLibrary;
class Renderer;
class SpriteLibrary;

// What a graphic needs to draw itself: the renderer, the asset lookups, its canvas and the
// product of the canvas-group alphas above it.
struct UIDrawContext {
    Renderer &renderer;
    SpriteLibrary &sprites;
    FontLibrary &fonts;
    const Canvas &canvas;
    // Screen pixels per canvas unit at the canvas root.
    float scaleFactor = 1.0f;
    float alpha = 1.0f;
};

} // namespace engine

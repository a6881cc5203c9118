#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/MaterialProperties.h"

namespace engine {

class Canvas;
class RectTransform;
struct UIDrawContext;

// Base of everything a canvas draws (images, raw images, texts). It covers its object's
// RectTransform; raycastTarget decides whether pointer events can hit it. Material properties
// read: "_Color" multiplies the colour and "_Bright" the brightness (1 is normal).
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    MaterialProperties &material() { return _material; }
    const MaterialProperties &material() const { return _material; }
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    RectTransform *rectTransform() const;
    virtual void Draw(UIDrawContext &context);
    // True when the screen point lies on this graphic's rectangle.
    virtual bool ContainsScreenPoint(const Canvas &canvas, const Vector2 &screenPoint) const;

    // The local rectangle's corners on screen: lower-left, lower-right, upper-right, upper-left.
    void ScreenCorners(const Canvas &canvas, const Rect &local, Vector2 out[4]) const;
    // Colour with the material's "_Color" and "_Bright" and the context's alpha applied.
    Color EffectiveColor(const UIDrawContext &context) const;

private:
    MaterialProperties _material;
};

} // namespace engine

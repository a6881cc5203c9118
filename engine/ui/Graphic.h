#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/MaterialProperties.h"

namespace engine {

class Canvas;
class RectTransform;
class UIMesh;
struct UIDrawContext;

// Base of everything a canvas draws (images, raw images, texts). It covers its object's
// RectTransform; raycastTarget decides whether pointer events can hit it. Material properties
// read: "_Color" multiplies the colour and "_Bright" the brightness (1 is normal). The template
// field "material" sets the shader and values ({"shader": "UI/Wave", "floats": {...}}).
// Mesh hook: a graphic with an active mesh effect (BaseMeshEffect) on its object is drawn from
// the mesh PopulateMesh builds, after each effect has reworked it.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    MaterialProperties &material() { return _material; }
    const MaterialProperties &material() const { return _material; }
    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }

    RectTransform *rectTransform() const;
    // What the canvas calls: Draw, or the mesh through the mesh effects.
    void Render(UIDrawContext &context);
    virtual void Draw(UIDrawContext &context);
    // The geometry in the rectangle's local space, coloured as Draw would colour it (without the
    // canvas-group alpha); false for a graphic that has none, which then draws as usual.
    virtual bool PopulateMesh(UIMesh &mesh, UIDrawContext &context);
    // Draws a mesh of local-space vertices, alphas times the canvas-group alpha.
    void DrawMesh(const UIMesh &mesh, UIDrawContext &context) const;
    // True when the screen point lies on this graphic's rectangle.
    virtual bool ContainsScreenPoint(const Canvas &canvas, const Vector2 &screenPoint) const;

    // The local rectangle's corners on screen: lower-left, lower-right, upper-right, upper-left.
    void ScreenCorners(const Canvas &canvas, const Rect &local, Vector2 out[4]) const;
    // Colour with the material's "_Color" and "_Bright" and the context's alpha applied.
    Color EffectiveColor(const UIDrawContext &context) const;

    // The material as a template field.
    static MaterialProperties Graphic::*MaterialField() { return &Graphic::_material; }

private:
    MaterialProperties _material;
};

} // namespace engine

#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

struct SDL_Texture;

namespace engine {

// One corner of a UI triangle: a position in the graphic's local rectangle space, a colour and
// a texture coordinate (0..1, v up).
struct UIVertex {
    Vector3 position;
    Color color = Color::White();
    Vector2 uv;
};

// A graphic's geometry as its canvas builds it each frame: vertices and triangles (three indices
// each) over one texture. Mesh effects on the graphic's object rework it before it is drawn.
class UIMesh {
public:
    std::vector<UIVertex> vertices;
    std::vector<int> indices;
    // What the uvs read; null draws plain colour.
    SDL_Texture *texture = nullptr;

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
    // Corners lower-left, lower-right, upper-right, upper-left, with their uvs; two triangles.
    void AddQuad(const Vector3 corners[4], const Vector2 uvs[4], const Color &color);
    void AddTriangle(int a, int b, int c);
    // The triangles as three vertices each, and back (the form the colour and bend effects edit).
    std::vector<UIVertex> TriangleStream() const;
    void SetTriangleStream(const std::vector<UIVertex> &stream);
};

} // namespace engine

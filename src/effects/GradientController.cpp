/*
 * Recolours a widget's mesh by projecting each vertex onto an angled axis and looking up the
 * gradient there. ModifyMesh takes the triangles out, measures their extent along the axis, then
 * either puts them back recoloured or builds a fresh grid. Text keeps its own triangles, since its
 * glyph shapes depend on them, while images get the grid. Setups that cannot be measured or
 * divided fall back to the gradient's start.
 */
#include "effects/GradientController.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/mathf.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIMesh.h"

// Uses the radians stored by the latest ModifyMesh, not the angle field directly. At 0 degrees the
// height is y, at 90 degrees it is x, giving a sideways gradient.
float GradientController::GetPosAfterRotate(const engine::Vector3 &position) const {
    return position.x * std::sin(_angle) + position.y * std::cos(_angle);
}

void GradientController::Report(const char *why) {
    if (!_reported)
        engine::Log::Error("GradientController on " + gameObject()->name() + ": " + why +
                           "; the gradient's start colour is used");
    _reported = true;
}

void GradientController::ModifyMesh(engine::UIMesh &mesh) {
    // The widget kind is looked up once, on the first mesh, so a text or image added later is not
    // noticed.
    if (!_lookedUp) {
        _lookedUp = true;
        _text = GetComponent<engine::Text>();
        _image = GetComponent<engine::Image>();
        _rawImage = GetComponent<engine::RawImage>();
    }
    _angle = angle * engine::mathf::PI / 180.0f;
    // The triangles must be copied out before the mesh is cleared, as everything below works from
    // this copy.
    std::vector<engine::UIVertex> stream = mesh.TriangleStream();
    mesh.Clear();
    if (stream.empty())
        return;
    float least = GetPosAfterRotate(stream.front().position), greatest = least;
    for (const engine::UIVertex &v : stream) {
        float y = GetPosAfterRotate(v.position);
        least = std::min(least, y);
        greatest = std::max(greatest, y);
    }
    float range = greatest - least;
    // A zero range would be a division by zero in colourAt; the negated test also catches NaN.
    bool flat = !(range > 0.0f);
    if (flat)
        Report("all vertices lie at one height along the angle");
    auto colourAt = [&](const engine::Vector3 &p) {
        // With heights from 20 to 60, a point at 30 takes the colour at (30 - 20) / 60 - 20, that
        // is 10 / 40 = 0.25.
        return gradient.Evaluate(flat ? 0.0f : (GetPosAfterRotate(p) - least) / range);
    };
    // Puts the widget's own triangles back, coloured at their heights.
    auto keepTriangles = [&]() {
        for (engine::UIVertex &v : stream)
            v.color = colourAt(v.position);
        mesh.SetTriangleStream(stream);
    };
    if (_text) {
        keepTriangles();
        return;
    }
    if (!_image && !_rawImage)
        return;
    // Triangles repeat their shared corners, so a plain quad arrives as six vertices. Sorting by x
    // and then y brings equal positions together, which std::unique needs, and leaves lower left
    // first and upper right fourth.
    std::vector<engine::UIVertex> corners = stream;
    std::sort(corners.begin(), corners.end(), [](const engine::UIVertex &a, const engine::UIVertex &b) {
        return a.position.x != b.position.x ? a.position.x < b.position.x : a.position.y < b.position.y;
    });
    corners.erase(
        std::unique(corners.begin(), corners.end(),
                    [](const engine::UIVertex &a, const engine::UIVertex &b) { return a.position == b.position; }),
        corners.end());
    // This check must precede the step below, where a line of 1 would divide by zero, and the
    // reads of corners[0] and corners[3].
    if (corners.size() < 4 || line < 2) {
        Report(line < 2 ? "line must be 2 or more" : "the image has fewer than four corners");
        // colourAt holds flat by reference, so setting it now makes keepTriangles use the start
        // colour throughout.
        flat = true;
        keepTriangles();
        return;
    }
    const engine::Vector3 lowerLeft = corners[0].position, upperRight = corners[3].position;
    // A line of 5 gives a step of 0.25, so both the grid and its texture coordinates run from 0 to
    // 1 in quarters.
    float step = 1.0f / static_cast<float>(line - 1);
    for (int j = 0; j < line; ++j)
        for (int k = 0; k < line; ++k) {
            engine::Vector3 p(lowerLeft.x + (upperRight.x - lowerLeft.x) * step * static_cast<float>(k),
                              lowerLeft.y + (upperRight.y - lowerLeft.y) * step * static_cast<float>(j), 0.0f);
            mesh.vertices.push_back({p, colourAt(p), {step * static_cast<float>(k), step * static_cast<float>(j)}});
        }
    for (int j = 0; j + 1 < line; ++j)
        for (int k = 0; k + 1 < line; ++k) {
            int here = k + j * line, above = k + (j + 1) * line;
            mesh.AddTriangle(here, here + 1, above);
            mesh.AddTriangle(here + 1, above, above + 1);
        }
}

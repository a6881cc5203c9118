/*
 * Collects quads and triangles as indexed vertices, and converts them to and from a flat list of
 * three vertices per triangle.
 */
#include "engine/ui/UIMesh.h"

namespace engine {

void UIMesh::AddQuad(const Vector3 corners[4], const Vector2 uvs[4], const Color &color) {
    int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i)
        vertices.push_back({corners[i], color, uvs[i]});
    // The triangles share the diagonal from corner 0 to corner 2: on a base of 8 the indices are
    // 8, 9, 10 and 10, 11, 8.
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base + 2, base + 3, base);
}

void UIMesh::AddTriangle(int a, int b, int c) {
    indices.insert(indices.end(), {a, b, c});
}

std::vector<UIVertex> UIMesh::TriangleStream() const {
    std::vector<UIVertex> stream;
    stream.reserve(indices.size());
    for (int i : indices)
        if (i >= 0 && static_cast<size_t>(i) < vertices.size())
            stream.push_back(vertices[static_cast<size_t>(i)]);
    return stream;
}

void UIMesh::SetTriangleStream(const std::vector<UIVertex> &stream) {
    // Clears first, so stream must not be this mesh's own vertices.
    Clear();
    // An incomplete last triangle is dropped: 8 vertices keep 6.
    size_t whole = stream.size() - stream.size() % 3;
    vertices.assign(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(whole));
    for (size_t i = 0; i < whole; ++i)
        indices.push_back(static_cast<int>(i));
}

} // namespace engine

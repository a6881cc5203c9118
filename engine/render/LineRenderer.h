#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/MaterialProperties.h"

namespace engine {

enum class LineTextureMode { Stretch, Tile };

template <> struct EnumNames<LineTextureMode> {
    static constexpr std::pair<const char *, int> values[] = {{"Stretch", 0}, {"Tile", 1}};
};

// A strip through a list of points, drawn as triangles (width in world units, colour from start
// to end). The texture (an asset key, optional) runs along the line: stretched once over its
// length, or tiled once per width; textureScale and textureOffset move it (scrolling lightning).
// Material properties read: "_TintColor" and "_Color" multiply the colour.
class LineRenderer : public Component {
public:
    std::vector<Vector3> positions;
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    std::string texture;
    LineTextureMode textureMode = LineTextureMode::Stretch;
    Vector2 textureScale = Vector2::One();
    Vector2 textureOffset = Vector2::Zero();
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    int positionCount() const { return static_cast<int>(positions.size()); }
    // Grows with copies of the last point (or the origin), or drops points from the end.
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3 &position);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { positions = std::move(points); }

    MaterialProperties &material() { return _material; }
    const MaterialProperties &material() const { return _material; }

    void OnEnable() override;
    void OnDisable() override;
    unsigned long long enableSequence() const { return _enableSequence; }

private:
    template <class T> friend class RenderList;
    MaterialProperties _material;
    size_t _renderListIndex = static_cast<size_t>(-1);
    unsigned long long _enableSequence = 0;
};

} // namespace engine

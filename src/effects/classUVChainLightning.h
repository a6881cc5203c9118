#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

namespace engine {
class LineRenderer;
class Transform;
} // namespace engine

// The chain-lightning bolt of the lightning effect: every frame a new jagged line from start to
// target by midpoint displacement (from displacement down to detail), drawn by the line renderer
// on its object. Ends more than 5 units apart draw nothing; a zero time scale keeps the shape.
class classUVChainLightning : public engine::Component {
public:
    static constexpr float kDefaultDetail = 3.0f;
    static constexpr int kMaxDepth = 10;

    float detail = kDefaultDetail;
    float displacement = 15.0f;
    engine::Handle<engine::Transform> start;
    engine::Handle<engine::Transform> target;
    float yOffset = 0.0f;
    // Kept: read by nothing.
    float tick = 0.5f;

    const std::vector<engine::Vector3> &points() const { return _linePosList; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Subdivide(const engine::Vector3 &a, const engine::Vector3 &b, float d, float smallest, int depth);
    engine::Vector3 End(const engine::Handle<engine::Transform> &end) const;

    engine::Handle<engine::LineRenderer> _lineRender;
    std::vector<engine::Vector3> _linePosList;
    bool _reportedDetail = false;
};

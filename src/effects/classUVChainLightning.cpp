/*
 * Rebuilds a jagged bolt between two transforms on each update. Subdivide splits the line
 * recursively and appends points to the shared list in order from start to target; Update then
 * closes the list and hands it to the line renderer. Setting the position count to 0 is how the
 * bolt is hidden.
 */
#include "effects/classUVChainLightning.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Engine.h"

void classUVChainLightning::Awake() {
    _lineRender = GetComponent<engine::LineRenderer>();
    _linePosList.clear();
}

void classUVChainLightning::OnEnable() {
    if (engine::LineRenderer *line = _lineRender.Get())
        line->SetPositionCount(0);
}

void classUVChainLightning::OnDisable() {
    if (engine::LineRenderer *line = _lineRender.Get())
        line->SetPositionCount(0);
}

// An end that does not resolve counts as the world origin, without yOffset.
engine::Vector3 classUVChainLightning::End(const engine::Handle<engine::Transform> &end) const {
    const engine::Transform *t = end.Get();
    return t ? t->position() + engine::Vector3::Up() * yOffset : engine::Vector3::Zero();
}

void classUVChainLightning::Update() {
    engine::Engine &engine = engine::Engine::Current();
    // Leaves before the list is cleared, so points() also keeps the last shape.
    if (engine.time().timeScale() == 0.0f)
        return;
    _linePosList.clear();
    engine::Vector3 d = End(target), s = End(start);
    engine::LineRenderer *line = _lineRender.Get();
    if ((d - s).SqrMagnitude() > 25.0f) {
        if (line)
            line->SetPositionCount(0);
        return;
    }
    // A detail of 0 or less (or not a number) would never stop splitting: bad template data.
    float smallest = detail;
    if (!(smallest > 0.0f)) {
        if (!_reportedDetail)
            engine::Log::Error("classUVChainLightning on " + gameObject()->name() +
                               ": detail must be above 0; using 3");
        _reportedDetail = true;
        smallest = kDefaultDetail;
    }
    Subdivide(s, d, displacement, smallest, 0);
    // Subdivide stores only the first point of each piece, so the far end is added here.
    _linePosList.push_back(d);
    if (line)
        line->SetPositions(_linePosList);
}

// With d 15 and smallest 3, d halves to 7.5, 3.75 and 1.875, where it stops: three levels, 8
// pieces and 9 points with the target. The depth cap allows at most 1024 pieces.
void classUVChainLightning::Subdivide(const engine::Vector3 &a, const engine::Vector3 &b, float d, float smallest,
                                      int depth) {
    // The depth cap bounds the bolt for any displacement (huge, infinite or not a number too).
    if (d < smallest || !(d == d) || depth >= kMaxDepth) {
        _linePosList.push_back(a);
        return;
    }
    engine::Random &random = engine::Engine::Current().random();
    engine::Vector3 m = (a + b) * 0.5f;
    m.x += (random.Value() - 0.5f) * d;
    m.y += (random.Value() - 0.5f) * d;
    m.z += (random.Value() - 0.5f) * d;
    // The half nearer a goes first, which keeps the list in drawing order.
    Subdivide(a, m, d / 2.0f, smallest, depth + 1);
    Subdivide(m, b, d / 2.0f, smallest, depth + 1);
}

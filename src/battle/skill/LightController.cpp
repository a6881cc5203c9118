/*
 * Draws lightning from a fixed pool of line renderers. A strike claims a free bolt for each live
 * target and marks it for rebuilding; the drawing pass then shapes it, lights it, fades it and
 * either schedules another flash or frees it. Update strikes before it draws, so a new strike
 * shows in the same frame. The prefab, material, start point and targets must be set before
 * CreateLightningPool, which copies the first two and strikes immediately.
 */
#include "battle/skill/LightController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr float kFadeRate = 6.0f;

engine::Random &Rng() {
    return engine::Engine::Current().random();
}

// A point inside the unit circle, as (x, y).
engine::Vector3 InsideUnitCircle() {
    // Draws from the square until a point lands in the circle, about 79% of tries. The cap keeps
    // the loop finite, and the fallback is the centre, meaning no jitter.
    for (int i = 0; i < 64; ++i) {
        float x = Rng().Range(-1.0f, 1.0f);
        float y = Rng().Range(-1.0f, 1.0f);
        if (x * x + y * y <= 1.0f)
            return {x, y, 0.0f};
    }
    return {};
}

engine::Color Lerp(const engine::Color &a, const engine::Color &b, float t) {
    // Without the clamp, a long frame would push the fade past its end colour into negative
    // values.
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

} // namespace

void LightController::Awake() {
    RefreshStrikeCooldown();
}

void LightController::Start() {
    if (!_lightningBoltPrefab.Get())
        engine::Log::Error("Lightning bolt prefab is not assigned");
    if (!_lightningBoltMaterial)
        engine::Log::Error("Lightning bolt material is not assigned");
}

void LightController::Update() {
    // Stopping holds both the cooldown and the fade, so lit bolts stay on screen exactly as they
    // were.
    if (isStop || !_from.Get() || !_lightningBoltPrefab.Get() || !_lightningBoltMaterial)
        return;
    UpdateLightningStrikes();
    UpdateLineRenderers();
}

void LightController::RefreshStrikeCooldown() {
    _strikeElapsedTime = 0.0f;
    _strikeCooldown = Rng().Range(_strikeCooldownPair.Min, _strikeCooldownPair.Max);
}

int LightController::DrawCount() const {
    // An equal or inverted range gives its minimum without drawing a random number.
    if (_boltsOnTargetPair.Min >= _boltsOnTargetPair.Max)
        return _boltsOnTargetPair.Min;
    return Rng().Range(_boltsOnTargetPair.Min, _boltsOnTargetPair.Max);
}

// Call Clear before building a second pool: the handle to the previous pool object is overwritten
// here, and Clear can then no longer reach it.
void LightController::CreateLightningPool() {
    engine::GameObject *prefab = _lightningBoltPrefab.Get();
    if (!prefab)
        return;
    engine::Scene &s = scene();
    engine::GameObject *pool = s.CreateObject("Lightning bolts pool " + gameObject()->name());
    _boltsPool = pool;
    _bolts.clear();
    // The first failure ends the loop and leaves a shorter pool. Whatever was instantiated stays
    // under the pool object and goes away with it.
    for (int i = 0; i < _maxBoltsCount; ++i) {
        engine::GameObject *bolt = engine::Engine::Current().Instantiate(*prefab, pool->transform());
        if (!bolt)
            break;
        bolt->SetName("bolt_" + std::to_string(i) + "_" + gameObject()->name());
        auto *line = bolt->GetComponent<engine::LineRenderer>();
        if (!line) {
            engine::Log::Error("Lightning bolt prefab doesn't contains LineRenderer");
            break;
        }
        line->SetEnabled(false);
        if (!_lightningBoltMaterial) {
            engine::Log::Error("Lightning bolt material is not assigned");
            break;
        }
        // Each bolt gets its own copy of the properties, so that fading one does not change the
        // tint of the others.
        line->material() = *_lightningBoltMaterial;
        LightningBolt entry;
        entry.BoltTransform = bolt->transform();
        entry.LineRenderer = line;
        _bolts.push_back(entry);
    }
    // The first strike does not wait for the cooldown.
    StrikeAll();
}

void LightController::StrikeAll() {
    engine::Transform *from = _from.Get();
    if (!from)
        return;
    for (const auto &handle : _strikeTargets)
        if (engine::Transform *target = handle.Get())
            InitBolt(from->position(), target->position(), DrawCount());
}

// Takes the first free bolt and just records the strike; the points are made later in
// UpdateLineRenderers, when it sees IsRebuild.
void LightController::InitBolt(const engine::Vector3 &from, const engine::Vector3 &to, int count) {
    // Every bolt busy: this strike on the target is lost.
    for (LightningBolt &bolt : _bolts)
        if (!bolt.IsActive) {
            bolt.From = from;
            bolt.To = to;
            bolt.Count = count;
            bolt.IsRebuild = true;
            bolt.IsActive = true;
            return;
        }
}

void LightController::UpdateLightningStrikes() {
    _strikeElapsedTime += scene().time().deltaTime();
    if (_strikeElapsedTime < _strikeCooldown)
        return;
    // Time beyond the cooldown is dropped, not carried over. A cooldown of 0 strikes on each
    // update.
    RefreshStrikeCooldown();
    StrikeAll();
}

int LightController::SegmentCount(float distance, float stepLength) {
    // With step 1, a distance of 5 gives 6 points (five spans), 0 gives 1, raised to 3, and 100 is
    // cut to 32. A step of zero or less takes the maximum and avoids the division. Clamping
    // happens before the cast, so a huge ratio cannot overflow the int.
    float count = stepLength > 0.0f ? distance / stepLength + 1.0f : static_cast<float>(kMaxSegments);
    return static_cast<int>(std::clamp(count, static_cast<float>(kMinSegments), static_cast<float>(kMaxSegments)));
}

void LightController::GetBoltsPositions(std::vector<engine::Vector3> &points, const engine::Vector3 &from,
                                        const engine::Vector3 &to, float zigzag, float spreadCoeff) {
    int n = static_cast<int>(points.size());
    if (n < 2)
        return;
    engine::Vector3 step = (to - from) / static_cast<float>(n - 1);
    // Offsets are made in the flat xy plane and turned by this rotation to lie across the bolt. A
    // bolt of zero length has no direction to normalise, so it keeps the identity.
    engine::Quaternion rot = step.SqrMagnitude() > 0.0f ? engine::Quaternion::LookRotation(step.Normalized())
                                                        : engine::Quaternion::Identity();
    engine::Vector3 prev;
    float half = static_cast<float>(n) * 0.5f;
    // A bolt of length 5 with zigzag 3 jitters by up to 0.3; one of length 1 by up to 0.1, so
    // short bolts are not torn apart.
    float jitterScale = 0.1f * std::min((to - from).Magnitude(), zigzag);
    for (int i = 0; i < n; ++i) {
        engine::Vector3 offset;
        if (i != 0 && i != n - 1) {
            // The weight rises to 1 at the middle and falls again: for 6 points, half is 3 and
            // points 1 to 4 get 1/3, 2/3, 1 and 2/3.
            float w = (half - std::abs(half - static_cast<float>(i))) / half;
            engine::Vector3 jitter = InsideUnitCircle() * jitterScale;
            // The drift continues in the direction of the previous offset, which bends the bolt to
            // one side instead of scattering it around the line. The first inner point has no
            // predecessor and gets jitter alone.
            engine::Vector3 drift =
                prev.SqrMagnitude() > 0.0f ? prev.Normalized() * (w * spreadCoeff) : engine::Vector3();
            engine::Vector3 p = jitter + drift;
            prev = p;
            offset = rot * p;
        }
        points[static_cast<size_t>(i)] = from + step * static_cast<float>(i) + offset;
    }
    // Both ends are written again because the summed steps can miss the target by a rounding
    // error.
    points[static_cast<size_t>(n - 1)] = to;
    points.front() = from;
}

void LightController::BuildBolt(LightningBolt &bolt) {
    engine::LineRenderer *line = bolt.LineRenderer.Get();
    bolt.IsRebuild = false;
    // The flash is counted as it is built, so a count of 2 gives two flashes, and a count of 0
    // still gives one.
    --bolt.Count;
    // Picks how dark this flash may get before it ends, so bolts lit together go out at different
    // times.
    bolt.RebuildCoeff = Rng().Value();
    _segmentCount = SegmentCount((bolt.To - bolt.From).Magnitude(), _stepLength);
    if (line) {
        line->textureOffset = {Rng().Value(), 0.0f};
        // The texture repeats with the point count, so longer bolts do not stretch it: 6 points
        // give a scale of 1.5.
        line->textureScale = {static_cast<float>(_segmentCount) * 0.25f, 1.0f};
    }
    _segments.assign(static_cast<size_t>(_segmentCount), engine::Vector3());
    GetBoltsPositions(_segments, bolt.From, bolt.To, _zigZagValue, _segmentSpreadCoeff);
    // Needed for repeat flashes, because the fade cleared this flag when the previous one ended.
    bolt.IsActive = true;
    bolt.Tint = _lightningTintColor;
    if (line) {
        line->useWorldSpace = true;
        line->SetPositions(_segments);
        // An empty curve leaves the line's own widths alone. Otherwise just the two ends of the
        // curve are used.
        if (_widthCurve.length() > 0) {
            line->startWidth = _widthCurve.Evaluate(0.0f);
            line->endWidth = _widthCurve.Evaluate(1.0f);
        }
        line->SetEnabled(true);
    }
}

void LightController::UpdateLineRenderers() {
    float dt = scene().time().deltaTime();
    // The fade goes to black at the tint's own alpha, so brightness drops while alpha holds.
    engine::Color black(0, 0, 0, _lightningTintColor.a);
    for (LightningBolt &bolt : _bolts) {
        if (bolt.IsRebuild)
            BuildBolt(bolt);
        if (!bolt.IsActive)
            continue;
        // At 0.02 seconds per frame a bolt loses 12% of its colour each time, and a frame of 1/6
        // second or longer turns it black at once.
        bolt.Tint = Lerp(bolt.Tint, black, dt * kFadeRate);
        engine::LineRenderer *line = bolt.LineRenderer.Get();
        if (line)
            line->material().SetColor("_TintColor", bolt.Tint);
        float glow = std::sqrt(bolt.Tint.r * bolt.Tint.r + bolt.Tint.g * bolt.Tint.g + bolt.Tint.b * bolt.Tint.b);
        // With the default tint the glow starts near 1.35. For a coefficient of 1 the limit is
        // 0.5, reached after 8 frames of 0.02 seconds; smaller coefficients let the flash last
        // longer.
        if (glow < bolt.RebuildCoeff * 0.5f) {
            // The rebuild happens at the top of the loop on the next update, so the line is dark
            // in between.
            if (bolt.Count > 0)
                bolt.IsRebuild = true;
            bolt.IsActive = false;
            if (line)
                line->SetEnabled(false);
        }
    }
}

// The bolts are children of the pool object and go with it. Targets, start point and settings are
// kept for another CreateLightningPool.
void LightController::Clear() {
    if (engine::GameObject *pool = _boltsPool.Get())
        scene().Destroy(pool);
    _boltsPool = {};
    _bolts.clear();
}

void LightController::AddTarget(engine::Transform *target) {
    // Duplicates are kept: a target added twice gets two bolts per strike.
    _strikeTargets.emplace_back(target);
}

void LightController::RemoveTarget(int id) {
    if (id >= 0 && id < static_cast<int>(_strikeTargets.size()))
        _strikeTargets.erase(_strikeTargets.begin() + id);
}

void LightController::RemoveTarget(engine::Transform *target) {
    // Removes the first match; a target added twice stays once.
    auto it = std::find(_strikeTargets.begin(), _strikeTargets.end(), target);
    if (it != _strikeTargets.end())
        _strikeTargets.erase(it);
}

void LightController::SetLightningBoltPrefab(engine::GameObject *prefab) {
    _lightningBoltPrefab = prefab;
}

void LightController::SetLightningBoltMaterial(std::shared_ptr<engine::MaterialProperties> material) {
    _lightningBoltMaterial = std::move(material);
}

void LightController::SetFrom(engine::Transform *from) {
    _from = from;
}

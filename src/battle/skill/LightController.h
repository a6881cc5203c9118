#pragma once

#include <memory>
#include <vector>

#include "effects/MinMaxPairFloat.h"
#include "effects/MinMaxPairInt.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/render/MaterialProperties.h"

namespace engine {
class GameObject;
class LineRenderer;
class Transform;
} // namespace engine

// Procedural lightning: zig-zag bolts on line renderers from one point to each target, struck
// again after a random cooldown and fading out between strikes. A lightning effect template builds
// one (LightingEffectController); nothing in the battle code does.
class LightController : public engine::Component {
public:
    // One bolt of the pool: where it runs, how many flashes remain and how it fades.
    struct LightningBolt {
        engine::Handle<engine::Transform> BoltTransform;
        engine::Vector3 From;
        engine::Vector3 To;
        int Count = 0;
        engine::Handle<engine::LineRenderer> LineRenderer;
        engine::Color Tint;
        float RebuildCoeff = 0.0f;
        bool IsRebuild = false;
        bool IsActive = false;
    };
    static constexpr int kMinSegments = 3;
    static constexpr int kMaxSegments = 32;

    void Awake() override;
    void Start() override;
    // Strikes, then draws, while not frozen and set up.
    void Update() override;

    // Builds the bolt pool from the template and strikes once.
    void CreateLightningPool();
    void RefreshStrikeCooldown();
    // Destroys the pool with its bolts.
    void Clear();

    void AddTarget(engine::Transform *target);
    void RemoveTarget(int id);
    void RemoveTarget(engine::Transform *target);
    const std::vector<engine::Handle<engine::Transform>> &GetTargets() const { return _strikeTargets; }
    void ClearTargets() { _strikeTargets.clear(); }
    void SetBoltsOnTarget(int min, int max) { _boltsOnTargetPair = {min, max}; }
    MinMaxPairInt GetBoltsOnTarget() const { return _boltsOnTargetPair; }
    void SetStrikeCooldownPair(float min, float max) { _strikeCooldownPair = {min, max}; }
    MinMaxPairFloat GetStrikeCooldownPair() const { return _strikeCooldownPair; }
    engine::Color GetColor() const { return _lightningTintColor; }
    void SetColor(const engine::Color &color) { _lightningTintColor = color; }
    float GetBoltStepLenght() const { return _stepLength; }
    void SetBoltStepLenght(float stepLength) { _stepLength = stepLength; }
    float GetZigZagValue() const { return _zigZagValue; }
    void SetZigZagValue(float zigZag) { _zigZagValue = zigZag; }
    float GetSegmentSpreadCoeff() const { return _segmentSpreadCoeff; }
    void SetSegmentSpreadCoeff(float coeff) { _segmentSpreadCoeff = coeff; }
    void SetLightningBoltPrefab(engine::GameObject *prefab);
    void SetLightningBoltMaterial(std::shared_ptr<engine::MaterialProperties> material);
    void SetFrom(engine::Transform *from);
    void SetWidthCurve(engine::AnimationCurve curve) { _widthCurve = std::move(curve); }

    // The point count of a bolt between two points: distance / step + 1, within 3 to 32.
    static int SegmentCount(float distance, float stepLength);
    // Fills points (its size is the count) from from to to: the ends exact, the middle jittered by
    // up to 0.1 x min(length, zigzag) and drifting along the last offset, most at the middle.
    static void GetBoltsPositions(std::vector<engine::Vector3> &points, const engine::Vector3 &from,
                                  const engine::Vector3 &to, float zigzag, float spreadCoeff);

    const std::vector<LightningBolt> &bolts() const { return _bolts; }
    int segmentCount() const { return _segmentCount; }
    const std::vector<engine::Vector3> &segments() const { return _segments; }

    bool isStop = false;

private:
    void UpdateLightningStrikes();
    void UpdateLineRenderers();
    void StrikeAll();
    void InitBolt(const engine::Vector3 &from, const engine::Vector3 &to, int count);
    void BuildBolt(LightningBolt &bolt);
    int DrawCount() const;

    engine::AnimationCurve _widthCurve;
    engine::Handle<engine::GameObject> _lightningBoltPrefab;
    std::shared_ptr<engine::MaterialProperties> _lightningBoltMaterial;
    engine::Handle<engine::Transform> _from;
    std::vector<engine::Handle<engine::Transform>> _strikeTargets;
    int _maxBoltsCount = 32;
    MinMaxPairInt _boltsOnTargetPair{1, 1};
    engine::Color _lightningTintColor{0.5f, 0.75f, 1.0f, 1.0f};
    float _stepLength = 1.0f;
    float _zigZagValue = 3.0f;
    float _segmentSpreadCoeff = 0.65f;
    MinMaxPairFloat _strikeCooldownPair{0.0f, 0.5f};
    engine::Handle<engine::GameObject> _boltsPool;
    float _strikeCooldown = 0.0f;
    float _strikeElapsedTime = 0.0f;
    std::vector<LightningBolt> _bolts;
    std::vector<engine::Vector3> _segments;
    int _segmentCount = 0;
};

#pragma once

#include <memory>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/render/MaterialProperties.h"

class BaseStageEntity;
class LightController;

namespace engine {
class GameObject;
class Transform;
} // namespace engine

// On a lightning effect template: its clip's events call CreateTargetEmpty and StartLightning,
// which build a LightController aimed at the target for duration seconds. The bolts dim to a third
// while the owner entity is frozen (and the time waits); when the time is up or the target goes,
// the bolts go and the owner entity is cleared.
class LightingEffectController : public engine::Component {
public:
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The bolts' end point, "lightEmptyGo", at the target.
    void CreateTargetEmpty();
    // One frame later: finds the owner entity and builds the controller on a new child.
    void StartLightning();
    void InitController();
    void ResetChainLightning();
    static void ResetController(LightController *controller);

    LightController *controller() const;
    engine::GameObject *targetEmpty() const;

    engine::Handle<BaseStageEntity> owner;
    engine::Handle<engine::Transform> target;
    engine::Color tintColor{0.5f, 0.75f, 1.0f, 1.0f};
    engine::AnimationCurve widthCurve;
    float stepLength = 1.0f;
    int minCount = 1;
    int maxCount = 1;
    float segmentSpreadCoeff = 0.65f;
    float minStrikeCooldownPair = 0.0f;
    float maxStrikeCooldownPair = 0.5f;
    float zigZagValue = 3.0f;
    // Shared by every bolt; "_TintColor" is the bolts' colour.
    std::shared_ptr<engine::MaterialProperties> material = std::make_shared<engine::MaterialProperties>();
    float duration = 0.0f;

private:
    static engine::Sequence StartLightningCor(engine::Handle<LightingEffectController> self);
    void ApplyTint(const engine::Color &tint);

    engine::Handle<LightController> _lController;
    engine::Handle<engine::GameObject> _prefab;
    engine::Handle<engine::GameObject> _go;
    engine::Color _color = engine::Color::White();
    engine::Handle<engine::GameObject> _targetEmpty;
};

#pragma once

#include <memory>
#include <string>

#include "battle/entity/BaseStageEntity.h"
#include "engine/core/Sequence.h"

class EffectModel;

namespace engine {
class Transform;
}

// A visual effect (hit spark, ground shadow, revive, crit mark, skill effect) that plays its body
// for a set time, optionally following its holder, and then returns record and body to their
// pools (push) or parks the body for a later StartEffect. Spawned from an EffectModel.
class EffectEntity : public BaseStageEntity {
public:
    EffectEntity();

    void OnInit(std::shared_ptr<EntityModel> model) override;
    void LoadFinish() override;
    void StartEffect();
    // Ends a playing effect at once.
    void StopEffect();

    // A pooled record filled for a played, pushed, socket-following effect with a fresh id (and
    // the target it is meant for), spawned; null when it could not be (the registry logs why).
    static EffectEntity *Spawn(const std::string &path, float duration, engine::Transform *target = nullptr);

private:
    engine::Sequence PlayCor();
    engine::Sequence PreloadCor();
    void StopEffectCor();
    EffectModel *effectModel() const;

    bool _isOnSocket = false;
    // Set after the stage load, so a preload of a pooled body waits one frame: kept as designed.
    float _waitForSeconds = 0.0f;
    engine::SequenceHandle _playing;
    float _duration = 0.0f;
};

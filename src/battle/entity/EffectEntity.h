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
    // A body that failed to load clears the effect at once (one line per path), so a mistyped
    // effect name costs nothing for the rest of the battle.
    void LoadFinish() override;
    // A pushed record goes back to its pool here, when the entity lets go of it.
    void OnDestroy() override;
    void StartEffect();
    // Ends a playing effect at once.
    void StopEffect();

    // A pooled record filled for a played, pushed, socket-following effect with a fresh id (and
    // the target it is meant for), spawned; null when it could not be (the registry logs why).
    static EffectEntity *Spawn(const std::string &path, float duration, engine::Transform *target = nullptr);
    // A pooled record for a played, pushed effect of that path and duration with a fresh id, for
    // the caller to finish and spawn; null without a registry.
    static std::shared_ptr<EffectModel> NewRecord(const std::string &path, float duration, bool isOnSocket);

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
    // Set when the effect ended with push: the record returns when the holder is destroyed, so a
    // spawn later in the same frame never shares it with the ended effect.
    bool _returnRecord = false;
};

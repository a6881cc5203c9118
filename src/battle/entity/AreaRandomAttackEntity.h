#pragma once

#include <memory>

#include "battle/entity/BaseAttackEntity.h"

class AreaRandomAttackSkillEventModel;

// Random strikes over a rectangle of the field for a duration: each strike moves the holder to a
// random point, shows the strike effect there and hits everybody within its radius (no hit list,
// no block test). The first strike comes on the first frame.
class AreaRandomAttackEntity : public BaseAttackEntity {
public:
    static constexpr float kStrikeEffectSeconds = 2.0f;

    void OnInit(std::shared_ptr<EntityModel> model) override;
    // No body: the holder goes to the scene root at the origin.
    void LoadFinish() override;
    void Beat(const CharacterList &targets) override;
    void Update() override;

    // Strikes made so far.
    int strikes() const { return _strikes; }

private:
    void Strike();

    std::shared_ptr<const AreaRandomAttackSkillEventModel> _eventModel;
    float _tick = 0.0f;
    float _currentDuration = 0.0f;
    int _strikes = 0;
};

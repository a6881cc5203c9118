#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/entity/BaseAttackEntity.h"

class AttackSkillEventModel;

// An invisible melee hit area that rides on its attacker's bosom socket: it hits in the frame it
// is spawned and is gone (once), or strikes again for a duration. No buffs and no life steal.
// Kept as designed: with hitType duration and a hitCount of 2 or more it strikes hitCount + 2
// times (at spawn, then once more while its strike counter is 0 to hitCount).
class AttackEntity : public BaseAttackEntity {
public:
    AttackEntity();

    void OnInit(std::shared_ptr<EntityModel> model) override;
    // Rides on attachingObject at the owner's attack position, strikes, and ends at once for a
    // single hit.
    void LoadFinish() override;
    void Beat(const CharacterList &targets) override;
    // One victim: skipped when already hit, when it blocks or when it cannot be attacked.
    void Beat(CharacterEntity *target);
    void Update() override;

    const AttackSkillEventModel *eventModel() const { return _eventModel.get(); }
    // Strikes made after the one at spawn.
    int strikesAfterSpawn() const { return _hitCount; }

private:
    void Search();

    std::shared_ptr<const AttackSkillEventModel> _eventModel;
    float _intervalTime = 0.0f;
    int _hitCount = 0;
    std::vector<engine::Handle<CharacterEntity>> _hitTargetList;
    std::map<ShapeType, FindHandler> _findHandlerDic;
};

#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/entity/AOEMoveControllerItem.h"
#include "battle/entity/BaseAttackEntity.h"
#include "engine/core/Sequence.h"

class AOESkillEventModel;
class SkillObject;

// A visible area attack: after an optional warning effect and delay it runs a chain of movement
// segments, hits once, every frame or at an interval, heals its owner by a share of the damage
// (with a drop that flies to the owner) and ends after its last segment or on contact.
// Its per-frame work starts with its movement (one frame after loading, or after the delay).
class AOEEntity : public BaseAttackEntity {
public:
    // Seconds the life-steal drop lives at most.
    static constexpr float kDrinkBloodSeconds = 10.0f;
    static constexpr float kDrinkBloodSpeed = 6.0f;

    void OnInit(std::shared_ptr<EntityModel> model) override;
    // The attack completion, then the set-up one frame later.
    void LoadFinish() override;
    void Beat(const CharacterList &targets) override;
    void Update() override;

    // Shows the body, starts segment 0 (hitting once for a hit count of 0) and starts the
    // per-frame work. A record without segments is logged and ends the area at once.
    void StartMove();
    // The next segment, or the end after the last.
    void ToNext();
    // Searches the area once with the record's shape and selection rule.
    void Search();

    const AOESkillEventModel *eventModel() const { return _eventModel.get(); }
    CharacterEntity *target() const { return _target.Get(); }
    int moveInfoIndex() const { return _moveInfoIndex; }
    // The characters hit since the hit list was last emptied.
    const std::vector<engine::Handle<CharacterEntity>> &hitTargetList() const { return _hitTargetList; }
    // The life-steal drop of the last hit that healed, if it still exists.
    BaseStageEntity *drinkBloodDrop() const { return _drop.Get(); }

    std::weak_ptr<const SkillObject> skillObject;

private:
    // Body at the holder, warning effect, segments; returns the delay before the movement.
    float SetUp();
    void StealLife(const CharacterList &targets, int64_t total);
    static engine::Sequence SetUpCor(engine::Handle<AOEEntity> area);
    static engine::Sequence DrinkBloodDropCor(engine::Handle<BaseStageEntity> drop);

    std::shared_ptr<const AOESkillEventModel> _eventModel;
    std::vector<AOEMoveControllerItem> _AOEMoveControllerList;
    int _moveInfoIndex = 0;
    std::map<ShapeType, FindHandler> _findHandlerDic;
    float _intervalTime = 0.0f;
    std::vector<engine::Handle<CharacterEntity>> _hitTargetList;
    engine::Handle<CharacterEntity> _target;
    bool _isMoving = false;
    engine::Handle<BaseStageEntity> _drop;
};

#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/entity/BaseStageEntity.h"
#include "battle/manager/TargetItem.h"
#include "data/FightData.h"
#include "data/FightParty.h"
#include "data/skillTypes.h"
#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class BaseShapeInfo;
class BeatenEffectModel;
class BeatenModel;
class BuffRateInfo;
class CharacterEntity;
class HitAmountsInfo;

// Base of the short-lived attack objects (areas, melee hit areas, random strikes, missiles,
// lasers). It fights in its owner's name with a copy of the owner's FightData taken at launch, so
// an attack in flight keeps hitting when its owner is gone (without kill credit or life steal).
// It owns the five shape searches, the selection rule that picks the victims for Beat, the block
// test and the chance-based hit buffs.
//
// Searches measure each candidate's bosom socket in the battlefield plane against an area
// around the holder. A sector faces along the holder's turn about the vertical axis; an unturned
// holder (every melee hit area, and areas placed any way but by position) faces as its owner does
// (yaw 90, or 270 when the owner's sprite is flipped). Rectangles face +x, or -x when flipped.
class BaseAttackEntity : public BaseStageEntity, public FightParty {
public:
    using CharacterList = std::vector<CharacterEntity *>;
    using FindHandler = void (BaseAttackEntity::*)(const BaseShapeInfo &, const HitAmountsInfo &);

    BaseAttackEntity();

    // The stage completion, then StartEffect.
    void LoadFinish() override;
    // Deactivates the body, then the stage clear (body to the pool, entity unregistered).
    void Clear() override;
    void OnLeaveScene() override;
    // Destroyed without a clear (riding under a caster that went): the registry drops it.
    void OnDestroy() override;

    // Activates the body and names the holder after it.
    virtual void StartEffect();
    // Hits the chosen victims; nothing here.
    virtual void Beat(const CharacterList &targets);

    // Area searches that end in SelectTargets; the record must be of the named shape.
    void FindTargetInRound(const BaseShapeInfo &shapeInfo, const HitAmountsInfo &hitAmountsInfo);
    void FindTargetInSector(const BaseShapeInfo &shapeInfo, const HitAmountsInfo &hitAmountsInfo);
    void FindTargetInRectangle(const BaseShapeInfo &shapeInfo, const HitAmountsInfo &hitAmountsInfo);
    void FindTargetInHalfRectangle(const BaseShapeInfo &shapeInfo, const HitAmountsInfo &hitAmountsInfo);
    void FindTargetInHalfHalfRectangle(const BaseShapeInfo &shapeInfo, const HitAmountsInfo &hitAmountsInfo);
    // Applies the selection rule and calls Beat (also with an empty list; not for rule target
    // without a live target, nor for a rule outside the table). The items may be reordered.
    void SelectTargets(std::vector<TargetItem> &targets, const HitAmountsInfo &hitAmountsInfo);

    // The target blocks this hit (and casts its block skill): it always blocks, or it blocks
    // from the front and the owner stands left of it.
    bool IsHitOnBlock(CharacterEntity &target);
    // One roll per entry: below its rate the victim gets the buff.
    void AddHitBuffs(CharacterEntity &victim, const std::vector<BuffRateInfo> &buffs);
    // The hit itself through the victim's one entry; returns the damage dealt.
    int Hurt(CharacterEntity &victim, const BeatenModel *beatenInfo, const BeatenEffectModel *beatenEffectInfo,
             float percent);

    // The yaw of the sector test and of the rectangle tests (see the class comment).
    float SectorYaw();
    float RectangleYaw();

    // FightParty: the attacking side of the formula.
    bool IsMagic() const override { return isMagic; }
    bool IsEnemy() const override { return isEnemy; }
    FightData *GetFightData() override { return &_fightData; }
    int SocketCount() const override { return 0; }
    std::string PartyName() const override;

    const FightData &fightData() const { return _fightData; }

    // The attacker; every hit is dealt in its name.
    engine::Handle<CharacterEntity> owner;
    // What the object hangs on or aims from.
    engine::Handle<engine::Transform> attachingObject;

protected:
    // The common initialisation: owner, its side, magic and search radius, and the copy of its
    // combat block owned by this object.
    void TakeOwner(CharacterEntity *attacker);
    // The search of the area through the shape handler table.
    void SearchArea(const std::map<ShapeType, FindHandler> &handlers, const BaseShapeInfo *areaShapeInfo,
                    const HitAmountsInfo &hitAmountsInfo);
    static std::map<ShapeType, FindHandler> MakeFindHandlers();
    // The owner's x and facing, remembered for the time it is gone.
    float OwnerX();
    bool OwnerFlipped();

    FightData _fightData;

private:
    template <class Test> void Search(const HitAmountsInfo &hitAmountsInfo, float keepAtLeast, Test &&test);
    // The three rectangle forms share their measures and facing; only the point test differs.
    template <class Shape, class Test>
    void SearchRectangle(const BaseShapeInfo &shapeInfo, const HitAmountsInfo &hitAmountsInfo, Test &&test);

    float _ownerX = 0.0f;
    bool _ownerFlipped = false;
    bool _loggedMissingArea = false;
};

#pragma once

#include <map>

#include "data/skillTypes.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

class AOEEntity;
class BaseMoveInfo;
class CharacterEntity;

// One movement segment of an area attack, owned by the area: it runs for its time, moves the
// area (only line segments do) and then hands over to the next segment.
class AOEMoveControllerItem {
public:
    // Keeps the record (owned by the area's event record) and fills the movement table.
    void OnInit(const BaseMoveInfo *moveInfo);
    // A line segment picks its direction and turns the body along it; the others do nothing.
    void StartMove();
    // Runs the movement; past the segment's time the area goes to its next segment.
    void Update(float deltaTime);
    // A line segment that ends the area on its first hit.
    bool IsFinishWhenAttack() const;

    void StillMove(float deltaTime);
    void LineMove(float deltaTime);
    void SizeMove(float deltaTime);
    void RotateMove(float deltaTime);

    engine::Handle<AOEEntity> aoeObject;
    // Copied from the area; not consulted.
    engine::Handle<CharacterEntity> target;
    // Unit direction of a line segment.
    engine::Vector3 direction;

private:
    // The character a line segment heads for, or null.
    CharacterEntity *ChooseCharacter(AOEEntity &area) const;

    const BaseMoveInfo *_moveInfo = nullptr;
    float _time = 0.0f;
    std::map<MoveType, void (AOEMoveControllerItem::*)(float)> _moveDic;
};

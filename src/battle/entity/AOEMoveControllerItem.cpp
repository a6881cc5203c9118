/*
 * Carries one movement segment of an area attack from start to hand-over. OnInit binds the record
 * and a table from move type to handler, StartMove fixes the heading, and Update runs the matching
 * handler with the frame time and adds up the elapsed time until the area is told to go on. The
 * heading lives in direction, which StartMove writes and LineMove reads. OnInit and aoeObject
 * therefore have to be in place before StartMove, or a line segment gets no heading.
 */
#include "battle/entity/AOEMoveControllerItem.h"

#include <cmath>

#include "app/Main.h"
#include "battle/entity/AOEEntity.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/BaseMoveInfo.h"
#include "data/LineMoveInfo.h"
#include "data/SocketID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

namespace {

// The range of the nearest and random searches of a line segment.
constexpr float kSearchRange = 20.0f;
constexpr float kDegreesPerRadian = 57.29578f;

// Tests the type tag before the cast, so a null record and the other segment types both give null,
// which callers read as "not a line segment".
const LineMoveInfo *AsLine(const BaseMoveInfo *moveInfo) {
    return moveInfo && moveInfo->moveType == MoveType::line ? dynamic_cast<const LineMoveInfo *>(moveInfo) : nullptr;
}

} // namespace

void AOEMoveControllerItem::OnInit(const BaseMoveInfo *moveInfo) {
    _moveInfo = moveInfo;
    _moveDic = {
        {MoveType::still, &AOEMoveControllerItem::StillMove},
        {MoveType::line, &AOEMoveControllerItem::LineMove},
        {MoveType::size, &AOEMoveControllerItem::SizeMove},
        {MoveType::rotate, &AOEMoveControllerItem::RotateMove},
    };
}

// An attacker that is not an enemy prefers its team's selected target while that one has hp left;
// no range test applies to it. Otherwise the search decides, and no candidate gives null.
CharacterEntity *AOEMoveControllerItem::ChooseCharacter(AOEEntity &area) const {
    const LineMoveInfo *line = AsLine(_moveInfo);
    CharacterEntity *attacker = area.owner.Get();
    if (!line || !attacker)
        return nullptr;
    if (!attacker->isEnemy)
        if (SelfTeamManager *team = Main::GetSelfTeamManager())
            if (CharacterEntity *selected = team->target.Get(); selected && selected->fightData.hp > 0)
                return selected;
    EntityManager *entities = Main::GetEntityManager();
    if (!entities)
        return nullptr;
    // The index counts from 0, so one more character is requested: index 2 asks for 3 and takes
    // list[2].
    int wanted = line->index + 1;
    EntityManager::CharacterList list;
    if (line->moveTowardsType == MoveTowardsType::nearest) {
        if (auto nearest = entities->GetNearestTargets(attacker, kSearchRange, wanted, false))
            list = std::move(*nearest);
    } else {
        list = entities->GetRandomTargets(attacker, kSearchRange, wanted);
    }
    // A full list proves the index is in range. If index 2 finds just two characters, the first of
    // them is taken instead.
    if (static_cast<int>(list.size()) == wanted)
        return list[line->index];
    return list.empty() ? nullptr : list.front();
}

void AOEMoveControllerItem::StartMove() {
    const LineMoveInfo *line = AsLine(_moveInfo);
    AOEEntity *area = aoeObject.Get();
    if (!line || !area)
        return;
    CharacterEntity *attacker = area->owner.Get();
    CharacterEntity *chosen = nullptr;
    bool aimed = false;
    // A forward segment without an owner leaves aimed false, and a missing character leaves chosen
    // null; both end in the caster fallback below.
    switch (line->moveTowardsType) {
    case MoveTowardsType::forward:
        if (attacker) {
            direction = engine::RotateAround(attacker->GetForward(), engine::Vector3::Forward(), line->angle);
            aimed = true;
        }
        break;
    case MoveTowardsType::nearest:
    case MoveTowardsType::random:
        chosen = ChooseCharacter(*area);
        break;
    case MoveTowardsType::target:
        chosen = attacker ? attacker->target.Get() : nullptr;
        break;
    }
    if (chosen) {
        // The aim is taken once, from the area to the bosom socket; LineMove does not correct it
        // when the character walks on.
        direction = (chosen->GetSocketPosition(SocketID::BosomSocket) - area->GetPosition()).Normalized();
    } else if (!aimed) {
        if (engine::Transform *caster = area->attachingObject.Get())
            direction = caster->forward();
    }
    // The body turns in the battlefield plane, so its sprite stays face-on to the camera.
    if (engine::GameObject *body = area->body()) {
        // A direction of (0, 1) gives 90 degrees and (-1, 0) gives 180.
        float degrees = std::atan2(direction.y, direction.x) * kDegreesPerRadian;
        body->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees));
    }
}

void AOEMoveControllerItem::Update(float deltaTime) {
    if (!_moveInfo)
        return;
    _time += deltaTime;
    auto it = _moveDic.find(_moveInfo->moveType);
    if (it != _moveDic.end())
        (this->*(it->second))(deltaTime);
    // The handler has already run, so the frame that passes the limit still moves the area. ToNext
    // comes last because the area owns this segment and may be done with it afterwards.
    if (_time > _moveInfo->time)
        if (AOEEntity *area = aoeObject.Get())
            area->ToNext();
}

bool AOEMoveControllerItem::IsFinishWhenAttack() const {
    const LineMoveInfo *line = AsLine(_moveInfo);
    return line && line->isFinishWhenAttack;
}

void AOEMoveControllerItem::StillMove(float deltaTime) {
    (void)deltaTime;
}

void AOEMoveControllerItem::LineMove(float deltaTime) {
    const LineMoveInfo *line = AsLine(_moveInfo);
    AOEEntity *area = aoeObject.Get();
    if (!line || !area)
        return;
    engine::Transform *holder = area->transform();
    // Speed is per second: 5 over a frame of 0.02 s moves the holder by 0.1.
    holder->SetPosition(holder->position() + direction * (line->speed * deltaTime));
}

// A size or rotate segment only lasts its time.
void AOEMoveControllerItem::SizeMove(float deltaTime) {
    (void)deltaTime;
}

void AOEMoveControllerItem::RotateMove(float deltaTime) {
    (void)deltaTime;
}

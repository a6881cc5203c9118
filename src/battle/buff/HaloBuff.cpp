#include "battle/buff/HaloBuff.h"

#include <algorithm>
#include <optional>

#include "battle/entity/CharacterEntity.h"
#include "battle/manager/TargetFindManager.h"
#include "data/HaloBuffModel.h"
#include "data/HitAmountsInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {

using Found = std::optional<TargetFindManager::CharacterList>;

// The finder of the area's shape on one side; friend items search a half-half rectangle with the
// half-rectangle finder. False for a shape without a finder (the previous result stands).
bool Search(const BaseShapeInfo &shape, CharacterEntity &holder, bool isEnemy, bool friendItem, Found &result) {
    HitAmountsInfo all;
    all.attackAmountsType = AttackAmountsType::all;
    engine::Vector3 at = holder.GetPosition();
    float yaw = holder.transform()->eulerAngles().y;
    switch (shape.aoeShapeType) {
    case ShapeType::round:
        result = TargetFindManager::FindTargetInRound(shape, &holder, isEnemy, at, all);
        return true;
    case ShapeType::half_halfRectangle:
        // Kept: friend items search the half rectangle, not the half-half one.
        result = friendItem ? TargetFindManager::FindTargetInHalfRectangle(shape, &holder, isEnemy, at, yaw, all)
                            : TargetFindManager::FindTargetInHalfHalfRectangle(shape, &holder, isEnemy, at, yaw, all);
        return true;
    case ShapeType::sector:
        result = TargetFindManager::FindTargetInSector(shape, &holder, isEnemy, at, yaw, all);
        return true;
    case ShapeType::halfRectangle:
        result = TargetFindManager::FindTargetInHalfRectangle(shape, &holder, isEnemy, at, yaw, all);
        return true;
    case ShapeType::rectangle:
        result = TargetFindManager::FindTargetInRectangle(shape, &holder, isEnemy, at, yaw, all);
        return true;
    case ShapeType::position:
        break;
    }
    return false;
}

} // namespace

const HaloBuffModel &HaloBuff::record() const {
    return static_cast<const HaloBuffModel &>(*model);
}

void HaloBuff::OnStart() {
    BaseBuff::OnStart();
    // The first tick searches at once.
    _timeTemp = record().interval;
}

void HaloBuff::OnUpdate(float deltaTime) {
    _frameTime = deltaTime;
    OnDeal();
    _timeTick += deltaTime;
    if (duration < _timeTick)
        End();
}

void HaloBuff::OnDeal() {
    CharacterEntity *holder = target.Get();
    if (!holder || isEnded())
        return;
    _timeTemp += _frameTime;
    const HaloBuffModel &halo = record();
    if (_timeTemp < halo.interval)
        return;
    _timeTemp = 0.0f;
    Found result;
    for (const HaloBuffItem &item : halo.haloBuffItemList) {
        bool friendItem = item.targetType == TargetType::Friend;
        if ((friendItem || item.targetType == TargetType::enemy) && halo.areaShapeInfo) {
            bool side = friendItem ? holder->isEnemy : !holder->isEnemy;
            Search(*halo.areaShapeInfo, *holder, side, friendItem, result);
        }
        if (!result) {
            engine::Log::Info("加光环没有目标 : " + std::to_string(halo.id));
            return;
        }
        for (CharacterEntity *reached : *result) {
            // A buff given to the holder itself may end this halo (a death clears its buffs).
            if (isEnded())
                return;
            engine::Handle<CharacterEntity> handle(reached);
            if (std::find(_entityList.begin(), _entityList.end(), handle) != _entityList.end())
                continue;
            reached->AddBuff(item.buffID, holder, true);
            _entityList.push_back(handle);
        }
    }
}

void HaloBuff::OnDestroy() {
    BaseBuff::OnDestroy();
    for (const engine::Handle<CharacterEntity> &handle : _entityList)
        if (CharacterEntity *reached = handle.Get())
            for (const HaloBuffItem &item : record().haloBuffItemList)
                // Kept: this ends the first buff of that id on the character, whoever gave it.
                reached->RemoveBuff(item.buffID);
    _entityList.clear();
}

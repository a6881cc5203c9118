/*
 * Runs a melee hit area from its spawn strike to its end. LoadFinish places it and strikes at
 * once; for a duration attack Update then repeats the search, either at intervals or every frame.
 * Victims arrive in Beat from the shape search or straight from the owner's target, and
 * _hitTargetList, shared by all these paths, keeps a damaged victim from being hit again until it
 * is emptied.
 */
#include "battle/entity/AttackEntity.h"

#include <algorithm>
#include <string>

#include "battle/entity/AttackEntityModel.h"
#include "battle/entity/CharacterEntity.h"
#include "data/AttackSkillEventModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

AttackEntity::AttackEntity() : _findHandlerDic(MakeFindHandlers()) {}

void AttackEntity::OnInit(std::shared_ptr<EntityModel> model) {
    if (auto *record = dynamic_cast<AttackEntityModel *>(model.get())) {
        _eventModel = record->attackSkillEventModel;
        TakeOwner(record->owner.Get());
        attachingObject = record->attachingObject;
    }
    if (!_eventModel)
        engine::Log::Error("AttackEntity spawned without its event record");
    BaseStageEntity::OnInit(std::move(model));
}

void AttackEntity::LoadFinish() {
    _hitTargetList.clear();
    if (!_eventModel) {
        Clear();
        return;
    }
    if (engine::Transform *socket = attachingObject.Get()) {
        transform()->SetParent(socket, false);
        transform()->SetLocalPosition(engine::Vector3::Zero());
        transform()->SetLocalRotation(engine::Quaternion::Identity());
    }
    // Set after the parenting, so the attack position becomes an offset from the socket and
    // follows it.
    if (CharacterEntity *attacker = owner.Get())
        transform()->SetPosition(attacker->GetAttackPosition());
    // The target rule skips the area at spawn: the owner's current target is hit without a shape
    // or distance test.
    if (_eventModel->hitAmountsInfo.attackAmountsType != AttackAmountsType::target) {
        Search();
    } else if (CharacterEntity *attacker = owner.Get()) {
        if (CharacterEntity *current = attacker->target.Get())
            Beat(current);
    }
    IsLoadFinish = true;
    gameObject()->SetName("AttackEntity");
    // A single hit ends here even if it struck nobody.
    if (_eventModel->hitType == HitType::once)
        Clear();
}

void AttackEntity::Search() {
    SearchArea(_findHandlerDic, _eventModel->areaShapeInfo.get(), _eventModel->hitAmountsInfo);
}

void AttackEntity::Update() {
    BaseEntity::Update();
    if (!IsLoadFinish || isStop() || isCleared() || !_eventModel || _eventModel->hitType != HitType::duration)
        return;
    const AttackSkillEventModel &event = *_eventModel;
    _intervalTime += engine::Engine::Current().time().deltaTime();
    // Here duration is the gap between strikes. With hitCount 2 the counter strikes at 0, 1 and 2,
    // and the next frame finds 3 and clears.
    if (event.hitCount >= 2) {
        if (_hitCount > event.hitCount) {
            Clear();
            return;
        }
        if (_intervalTime > event.duration) {
            _intervalTime = 0.0f;
            ++_hitCount;
            Search();
            // Emptied after the search, so the next strike can hit this strike's victims again.
            _hitTargetList.clear();
        }
        return;
    }
    // Here duration is the whole lifetime, and the area is searched each frame until then, so
    // characters walking in late are hit too.
    if (_intervalTime > event.duration) {
        Clear();
        return;
    }
    Search();
}

void AttackEntity::Beat(const CharacterList &targets) {
    for (CharacterEntity *target : targets)
        Beat(target);
}

void AttackEntity::Beat(CharacterEntity *target) {
    if (!target || !_eventModel)
        return;
    if (std::find(_hitTargetList.begin(), _hitTargetList.end(), target) != _hitTargetList.end())
        return;
    if (IsHitOnBlock(*target) || !target->CanBeAttack())
        return;
    // Only a hit that did damage is remembered; a blocked or zero-damage victim can be tried again
    // by a later search.
    if (Hurt(*target, &_eventModel->beatenInfo, &_eventModel->beatenEffectInfo, _eventModel->percent) > 0)
        _hitTargetList.emplace_back(target);
}

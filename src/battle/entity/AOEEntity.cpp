/*
 * Runs an area attack from spawn to end. OnInit takes over the event record, and LoadFinish starts
 * a sequence that, one frame later, calls SetUp, waits out its delay and calls StartMove. From
 * then on Update searches according to the hit count and moves the current segment; ToNext steps
 * the chain and clears the area after the last one. Beat deals damage to the characters it is
 * given, skipping those in the hit list, and may heal the owner through StealLife, whose drop is
 * watched by a sequence of its own.
 */
#include "battle/entity/AOEEntity.h"

#include <algorithm>
#include <string>

#include "app/Main.h"
#include "battle/animation/StateType.h"
#include "battle/entity/AOEEntityModel.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EffectEntity.h"
#include "battle/entity/EffectModel.h"
#include "battle/manager/EntityManager.h"
#include "battle/skill/MissileMoveController.h"
#include "battle/skill/SkillObject.h"
#include "data/AOESkillEventModel.h"
#include "data/SocketID.h"
#include "data/valuetext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace {

float FrameTime() {
    return engine::Engine::Current().time().deltaTime();
}

bool IsAlive(const CharacterEntity *c) {
    return c && c->fightData.hp > 0 && c->state != StateType::DeadState && !c->characterInfo.isDead;
}

} // namespace

void AOEEntity::OnInit(std::shared_ptr<EntityModel> model) {
    // A model of another type gives null here: the event record is not set, which is logged, and
    // LoadFinish then clears the area.
    auto *record = dynamic_cast<AOEEntityModel *>(model.get());
    if (record) {
        _eventModel = record->aoeSkillEventModel;
        TakeOwner(record->owner.Get());
        attachingObject = record->attachingObject;
        skillObject = record->skillObject;
        _target = record->target;
        if (!record->attachingObject.Get())
            engine::Log::Error("attachingObjectattachingObjectattachingObjectattachingObject == null");
    }
    if (!_eventModel)
        engine::Log::Error("AOEEntity spawned without its event record : " + (model ? model->path : std::string()));
    _findHandlerDic = MakeFindHandlers();
    _hitTargetList.clear();
    // Moved last, because record points into the model and the log above reads its path.
    BaseStageEntity::OnInit(std::move(model));
}

void AOEEntity::LoadFinish() {
    BaseAttackEntity::LoadFinish();
    if (!_eventModel) {
        Clear();
        return;
    }
    StartSequence(SetUpCor(engine::Handle<AOEEntity>(this)));
}

engine::Sequence AOEEntity::SetUpCor(engine::Handle<AOEEntity> area) {
    co_await engine::NextFrame{};
    AOEEntity *self = area.Get();
    if (!self || self->isCleared())
        co_return;
    float delay = self->SetUp();
    if (delay != 0.0f) {
        co_await engine::WaitSeconds(delay);
        // The area can be gone or cleared after a wait, so the handle is resolved again each time
        // instead of keeping a pointer across it.
        self = area.Get();
        if (!self || self->isCleared())
            co_return;
    }
    self->StartMove();
}

float AOEEntity::SetUp() {
    const AOESkillEventModel &event = *_eventModel;
    engine::GameObject *body = go.Get();
    if (body) {
        body->transform()->SetLocalPosition(engine::Vector3::Zero());
        body->transform()->SetRotation(engine::Quaternion::Identity());
    }
    gameObject()->SetName("AOEEntity_" + gameObject()->name());
    _AOEMoveControllerList.clear();
    for (const auto &moveInfo : event.moveInfoList) {
        AOEMoveControllerItem &item = _AOEMoveControllerList.emplace_back();
        item.target = _target;
        item.OnInit(moveInfo.get());
        item.aoeObject = this;
    }
    if (!event.alertArea.empty())
        if (std::shared_ptr<EffectModel> record =
                EffectEntity::NewRecord(event.alertArea, event.effectDelayTime, true)) {
            record->position = GetPosition();
            Main::GetEntityManager()->OnSpawn<EffectEntity>(record);
        }
    if (event.delayTime == 0.0f)
        return 0.0f;
    // Hidden and marked as not loaded for the delay; StartMove undoes both.
    if (body)
        body->SetActive(false);
    IsLoadFinish = false;
    return event.delayTime;
}

void AOEEntity::StartMove() {
    const AOESkillEventModel &event = *_eventModel;
    if (engine::GameObject *body = go.Get())
        body->SetActive(true);
    IsLoadFinish = true;
    _isMoving = true;
    _moveInfoIndex = 0;
    if (_AOEMoveControllerList.empty()) {
        std::shared_ptr<const SkillObject> skill = skillObject.lock();
        engine::Log::Error("移动信息出错  _moveInfoIndex: " + std::to_string(_moveInfoIndex) +
                           "   list : " + std::to_string(_AOEMoveControllerList.size()) +
                           "  skillid : " + std::to_string(skill ? skill->skillId() : 0));
        // Nothing could end it: it would hit for the rest of the battle.
        Clear();
        return;
    }
    _AOEMoveControllerList.front().StartMove();
    // Update does not search for a count of 0, so this is its one search.
    if (event.hitInfo.hitCount == 0)
        Search();
    _hitTargetList.clear();
}

void AOEEntity::ToNext() {
    ++_moveInfoIndex;
    const int count = static_cast<int>(_AOEMoveControllerList.size());
    // With 3 segments the indexes run 0 to 2; the third call makes it 3 and clears. Testing for
    // equality means a further call does nothing.
    if (_moveInfoIndex < count)
        _AOEMoveControllerList[_moveInfoIndex].StartMove();
    else if (_moveInfoIndex == count)
        Clear();
}

void AOEEntity::Search() {
    if (_eventModel)
        SearchArea(_findHandlerDic, _eventModel->areaShapeInfo.get(), _eventModel->hitAmountsInfo);
}

void AOEEntity::Update() {
    BaseEntity::Update();
    if (!_isMoving || !IsLoadFinish || isStop() || isCleared() || !_eventModel)
        return;
    const HitInfo &hit = _eventModel->hitInfo;
    float dt = FrameTime();
    // Any count from 2 up means hits at an interval; the number is not counted down here. With an
    // interval of 0.5 and frames of 0.2 the search comes on the third frame, at 0.6, and the timer
    // restarts at 0 without the extra 0.1.
    if (hit.hitCount >= 2) {
        _intervalTime += dt;
        if (_intervalTime > hit.hitInterval) {
            _intervalTime = 0.0f;
            Search();
            // Emptied after each pass so that the next one can hit the same characters again.
            _hitTargetList.clear();
        }
    } else if (hit.hitCount == 1) {
        // Searches each frame but leaves the hit list alone, so a character that took damage is
        // not hit a second time.
        Search();
    }
    // A hit that finished the area on contact ends this frame's work too.
    if (isCleared())
        return;
    if (_moveInfoIndex < static_cast<int>(_AOEMoveControllerList.size()))
        _AOEMoveControllerList[_moveInfoIndex].Update(dt);
}

void AOEEntity::Beat(const CharacterList &targets) {
    if (targets.empty() || !_eventModel || isCleared())
        return;
    const AOESkillEventModel &event = *_eventModel;
    int64_t total = 0;
    for (CharacterEntity *target : targets) {
        if (std::find(_hitTargetList.begin(), _hitTargetList.end(), target) != _hitTargetList.end())
            continue;
        if (!target->CanBeAttack() || IsHitOnBlock(*target))
            continue;
        int damage = Hurt(*target, &event.beatenInfo, &event.beatenEffectInfo, event.hitInfo.percent);
        // No damage means no buffs and no entry in the list, so a later search may try this
        // character again.
        if (damage <= 0)
            continue;
        AddHitBuffs(*target, event.hitBuffIDList);
        _hitTargetList.emplace_back(target);
        total += damage;
    }
    if (total > 0 && event.hitInfo.drinkBloodPercent > 0.0f)
        StealLife(targets, total);
    // Reached even when every target was skipped above, so finding one is enough to finish here.
    // The heal comes first, while the area is still uncleared.
    if (_moveInfoIndex < static_cast<int>(_AOEMoveControllerList.size()) &&
        _AOEMoveControllerList[_moveInfoIndex].IsFinishWhenAttack())
        Clear();
}

void AOEEntity::StealLife(const CharacterList &targets, int64_t total) {
    const HitInfo &hit = _eventModel->hitInfo;
    CharacterEntity *attacker = owner.Get();
    // Only a living owner heals; a dead or gone one gets neither points nor the drop.
    if (!IsAlive(attacker))
        return;
    // The fraction is cut and the sum capped: 0.25 of 150 damage gives 37, and 980 + 37 points
    // stop at a maximum of 1000.
    int64_t heal = valuetext::TruncToInt64(hit.drinkBloodPercent * static_cast<float>(total));
    attacker->fightData.hp = std::min(attacker->fightData.hp + heal, attacker->fightData.maxHP);
    attacker->ShowProgress();
    std::shared_ptr<EffectModel> record =
        hit.drinkBloodEffect.empty() ? nullptr
                                     : EffectEntity::NewRecord(hit.drinkBloodEffect, kDrinkBloodSeconds, false);
    if (!record)
        return;
    const engine::Vector3 at = targets.front()->GetSocketPosition(SocketID::BosomSocket);
    engine::Handle<CharacterEntity> flyTo(attacker);
    // Captures a copied position and a handle, so the callback does not depend on the area, which
    // Beat may clear right after the heal.
    record->loadFinishCallback = [at, flyTo](engine::GameObject *body) {
        body->transform()->SetPosition(at);
        if (auto *flight = body->GetComponentInChildren<MissileMoveController>(true)) {
            flight->speed = kDrinkBloodSpeed;
            flight->needToCal = true;
            flight->entityTarget = flyTo;
            flight->StartPlay();
        }
    };
    BaseStageEntity *drop = Main::GetEntityManager()->OnSpawn<BaseStageEntity>(record);
    if (!drop)
        return;
    drop->transform()->SetPosition(at);
    _drop = drop;
    drop->StartSequence(DrinkBloodDropCor(engine::Handle<BaseStageEntity>(drop)));
}

engine::Sequence AOEEntity::DrinkBloodDropCor(engine::Handle<BaseStageEntity> drop) {
    float elapsed = 0.0f;
    while (true) {
        co_await engine::NextFrame{};
        BaseStageEntity *self = drop.Get();
        if (!self || self->isCleared())
            co_return;
        // Time spent stopped does not count towards the limit.
        if (!self->isStop())
            elapsed += FrameTime();
        bool landed = false;
        if (engine::GameObject *body = self->body(); body && self->IsLoadFinish)
            if (auto *flight = body->GetComponentInChildren<MissileMoveController>(true))
                landed = flight->IsFinish();
        // Without a flight component landed stays false and the time limit alone ends the drop.
        if (landed || elapsed >= kDrinkBloodSeconds) {
            self->Clear();
            co_return;
        }
    }
}

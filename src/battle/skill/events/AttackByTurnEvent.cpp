/*
 * Picks one target per firing from the caster's list and strikes it in a timed sequence. The list
 * and the position in it live on the caster, so they carry over between firings and are shared by
 * every event that uses them. The damage comes from the sequence itself when its waits are over;
 * the missile is only launched to fill the flight time.
 */
#include "battle/skill/events/AttackByTurnEvent.h"

#include "app/Main.h"
#include "battle/buff/BuffController.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EffectEntity.h"
#include "battle/entity/EffectModel.h"
#include "battle/entity/EmptyMissileEntity.h"
#include "battle/entity/EmptyMissileEntityModel.h"
#include "battle/manager/EntityManager.h"
#include "data/AttackByTurnSkillEventModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace {

// Still a target: present, with a body and at least one hit point.
bool Strikable(const CharacterEntity *c) {
    return c && c->go && c->fightData.hp >= 1;
}

} // namespace

void AttackByTurnEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    if (!caster || caster->targets.empty())
        return;
    std::vector<engine::Handle<CharacterEntity>> &targets = caster->targets;
    int &index = caster->findTargetIndex;
    auto count = [&targets] { return static_cast<int>(targets.size()); };
    // The last firing may have left the index one past the end, or the list may have been refilled
    // since.
    if (index < 0 || index >= count())
        index = 0;
    // Erasing moves the next entry into the same index, so the index stays put. With targets A and
    // a dead B at index 1, B is erased, the index wraps to 0 and A is struck.
    while (!Strikable(targets[static_cast<size_t>(index)].Get())) {
        targets.erase(targets.begin() + index);
        if (targets.empty())
            return;
        if (index >= count()) {
            index = 0;
            break;
        }
    }
    CharacterEntity *target = targets[static_cast<size_t>(index)].Get();
    // After a wrap the loop ends without testing entry 0, so it is tested here; if it is unfit,
    // this firing strikes nobody.
    if (!target || target->fightData.hp < 1)
        return;
    caster->StartSequence(AttackTargetCor(Record<AttackByTurnSkillEventModel>(), caster, target));
    ++index;
}

// The record and both handles are taken by value, so they stay valid across the waits without the
// event object.
engine::Sequence AttackByTurnEvent::AttackTargetCor(std::shared_ptr<const AttackByTurnSkillEventModel> record,
                                                    engine::Handle<CharacterEntity> caster,
                                                    engine::Handle<CharacterEntity> target) {
    if (CharacterEntity *t = target.Get())
        PlayEffect(record->effectPath, record->effectDuration, *t);
    co_await engine::WaitSeconds(record->missileDelayTime);
    // Either character may vanish during a wait, so both handles are resolved again after each
    // one.
    CharacterEntity *self = caster.Get();
    CharacterEntity *t = target.Get();
    if (!self || !t)
        co_return;
    // Without a flight time there is nothing to fly: the hit lands after the delay all the same.
    if (record->delayTime > 0.0f)
        CreateMissile(*record, *self, *t);
    co_await engine::WaitSeconds(record->delayTime);
    self = caster.Get();
    t = target.Get();
    if (!self || !t)
        co_return;
    // A target that died meanwhile is still struck; the hit ignores the dead.
    int damage = t->BeatenBackClient(self->fightData, self, nullptr, &record->beatenEffectInfo, record->hitPercent);
    // Buffs are rolled only for a hit that did damage.
    if (damage > 0)
        BuffController::RollBuffs(*t, record->buffList, self);
}

void AttackByTurnEvent::PlayEffect(const std::string &path, float duration, CharacterEntity &target) {
    if (path.empty())
        return;
    std::shared_ptr<EffectModel> record = EffectEntity::NewRecord(path, duration, true);
    if (!record)
        return;
    if (EffectEntity *effect = Main::GetEntityManager()->OnSpawn<EffectEntity>(record))
        effect->transform()->SetPosition(target.GetPosition());
}

void AttackByTurnEvent::CreateMissile(const AttackByTurnSkillEventModel &record, CharacterEntity &caster,
                                      CharacterEntity &target) {
    EntityManager *entities = Main::GetEntityManager();
    if (record.missilePath.empty() || !entities)
        return;
    // A socket the body lacks is logged and the flight starts at the body.
    engine::Vector3 from = caster.GetSocketPosition(record.socketId);
    EmptyMissileEntityModel spawn;
    spawn.id = entities->CreateID();
    spawn.position = from;
    spawn.path = record.missilePath;
    spawn.target = &target;
    spawn.owner = &caster;
    // The speed covers the distance at launch in exactly delayTime: 6 units in 0.5 seconds make 12
    // per second. The division needs a delayTime above 0, which AttackTargetCor checks before
    // calling.
    spawn.speed = (target.GetPosition() - from).Magnitude() / record.delayTime;
    if (EmptyMissileEntity *missile = entities->OnSpawn<EmptyMissileEntity>(std::move(spawn)))
        missile->gameObject()->SetName("EmptyMissileEntity");
}

/*
 * Splits the caster over the record's sockets. OnEventStart draws one place for the caster and has
 * CreateEnemy spawn a copy for each other socket, with member and place stored under the same id
 * in enemyDic and posList. SetHpCor parks a loaded copy off the field; IdleCor waits until the
 * caster is idle, then shares its hp and places the members. IdleCor takes both maps by value, so
 * they must be filled before it starts.
 */
#include "battle/skill/events/DivideBodyEvent.h"

#include <string>

#include "app/Main.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/entity/kindSupport.h"
#include "battle/entity/mainHost.h"
#include "battle/manager/EntityManager.h"
#include "battle/skill/SkillObject.h"
#include "data/DivideBodySkillEventModel.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace {

const engine::Vector3 kOffField(100.0f, 100.0f, 100.0f);

bool Gone(const CharacterEntity *caster) {
    return !caster || caster->characterInfo.isDead || caster->IsDying() || caster->fightData.hp <= 0;
}

} // namespace

void DivideBodyEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    // Emptied ahead of the early return, so no firing inherits earlier members; an IdleCor still
    // running has its own maps.
    posList.clear();
    enemyDic.clear();
    std::shared_ptr<const DivideBodySkillEventModel> record = Record<DivideBodySkillEventModel>();
    if (!caster || record->socketList.empty())
        return;
    int count = static_cast<int>(record->socketList.size());
    // With three sockets k is 0, 1 or 2: the caster takes that place and copies are requested for
    // the other two.
    int k = engine::Engine::Current().random().Range(0, count);
    for (int i = 0; i < count; ++i) {
        engine::Vector3 q = caster->GetSocketPosition(record->socketList[i]);
        if (i == k) {
            auto self = static_cast<int32_t>(caster->id());
            posList[self] = q;
            // The cast gives null for a caster that is not an EnemyEntity; IdleCor then finds it
            // by its id.
            enemyDic[self] = engine::Handle<EnemyEntity>(dynamic_cast<EnemyEntity *>(caster));
        } else {
            CreateEnemy(record->enemyType, record->duration, q);
        }
    }
    mainhost::Start(IdleCor(caster, posList, enemyDic), *caster);
}

// On failure neither map gets an entry, so that place simply stays empty.
EnemyEntity *DivideBodyEvent::CreateEnemy(int enemyType, float duration, const engine::Vector3 &point) {
    CharacterEntity *caster = _entity.Get();
    EntityManager *entities = Main::GetEntityManager();
    SkillObject *owner = skill();
    const EnemyLevelPropertyConfig *row = EnemyEntity::RowFor(
        enemyType, "split of skill " + std::to_string(owner ? owner->skillId() : 0) + ", no copy is made");
    if (!caster || !entities || !row)
        return nullptr;
    EntityModel model;
    model.id = entities->CreateID();
    model.position = kOffField;
    model.path = row->path;
    model.delayTime = kCopyDelay;
    EnemyEntity::KindFields fields;
    fields.type = enemyType;
    fields.isCall = true;
    fields.duration = duration;
    fields.owner = engine::Handle<CharacterEntity>(caster);
    // Read before the model is moved from.
    auto id = static_cast<int32_t>(model.id);
    EnemyEntity *copy = EnemyEntity::Spawn(std::move(model), fields);
    if (!copy)
        return nullptr;
    // Kept: copies are not handed to the rounds, as designed.
    caster->callEntityList[id] = engine::Handle<CharacterEntity>(copy);
    enemyDic[id] = engine::Handle<EnemyEntity>(copy);
    posList[id] = point;
    mainhost::Start(SetHpCor(engine::Handle<EnemyEntity>(copy)), *caster);
    return copy;
}

// Sets a position, not hp, which IdleCor copies. The body must be loaded first, as there is
// nothing to move before.
engine::Sequence DivideBodyEvent::SetHpCor(engine::Handle<EnemyEntity> copy) {
    float counter = 0.0f;
    while (true) {
        EnemyEntity *c = copy.Get();
        if (!c)
            co_return;
        if (!c->isStop() && c->IsLoadFinish && c->body()) {
            c->body()->transform()->SetPosition(kOffField);
            co_return;
        }
        // Stopped frames count too, so a copy that never loads cannot keep this running past
        // kParkGiveUp.
        counter += kinds::FrameTime();
        if (counter >= kParkGiveUp)
            co_return;
        co_await engine::NextFrame{};
    }
}

engine::Sequence DivideBodyEvent::IdleCor(engine::Handle<CharacterEntity> caster, Places places, Members members) {
    while (true) {
        CharacterEntity *self = caster.Get();
        // Tested before the state, so a dying caster ends the split even when idle.
        if (Gone(self)) {
            // The split never finished: its copies go with the caster.
            for (auto &[id, member] : members)
                if (EnemyEntity *copy = member.Get(); copy && copy != self)
                    copy->Clear();
            co_return;
        }
        if (self->state == StateType::IdleState)
            break;
        co_await engine::NextFrame{};
    }
    CharacterEntity *self = caster.Get();
    for (auto &[id, point] : places) {
        auto found = members.find(id);
        CharacterEntity *member = found == members.end() ? nullptr : found->second.Get();
        // Covers the caster whose entry holds null after the failed cast.
        if (!member && id == static_cast<int32_t>(self->id()))
            member = self;
        if (!member)
            continue;
        // Copies take the hp of this moment, not of the firing: a caster at 300 of 1000 by now
        // gives each copy 300 of 1000. The bar is refreshed after both values are set.
        if (member != self) {
            member->fightData.hp = self->fightData.hp;
            member->fightData.maxHP = self->fightData.maxHP;
            member->ShowProgress();
        }
        if (engine::GameObject *body = member->body())
            body->transform()->SetPosition(point);
    }
}

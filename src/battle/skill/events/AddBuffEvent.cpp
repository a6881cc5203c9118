/*
 * Works through the record's buff list, picks a group of characters for each item and gives them
 * the item's buff with the caster as its source. Groups are chosen item by item, so a later item
 * sees what earlier buffs have changed.
 */
#include "battle/skill/events/AddBuffEvent.h"

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/EntityManager.h"
#include "data/AddBuffSkillEventModel.h"

namespace {

bool IsCrystal(const CharacterEntity &c) {
    return c.entityType == EntityType::General;
}

} // namespace

CharacterEntity *AddBuffEvent::GetMinHpCharacter(const std::vector<CharacterEntity *> &list) {
    CharacterEntity *found = nullptr;
    for (CharacterEntity *c : list) {
        if (!c || IsCrystal(*c))
            continue;
        // The comparison is strict, so of two equal candidates the earlier one stays.
        if (!found || (c->fightData.hp < found->fightData.hp && c->fightData.hp != 0))
            found = c;
    }
    return found;
}

void AddBuffEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    EntityManager *entities = Main::GetEntityManager();
    if (!caster || !entities)
        return;
    // Each item's group is taken before its buffs go out, as handles: a buff may kill.
    for (const BuffItemInSkillEvent &item : Record<AddBuffSkillEventModel>()->buffList) {
        std::vector<engine::Handle<CharacterEntity>> chosen;
        // Null is ignored here, so a missing target or an empty minimum search simply adds nobody.
        auto take = [&chosen](CharacterEntity *c) {
            if (c)
                chosen.emplace_back(c);
        };
        switch (item.targetType) {
        case TargetType::enemy:
            // The flag names the side to fetch: a hero passes true and gets the enemies, an enemy
            // passes false and gets the player's side.
            for (CharacterEntity *c : entities->GetTargets(!caster->isEnemy))
                take(c);
            break;
        case TargetType::self:
            take(caster);
            break;
        case TargetType::Friend:
            for (CharacterEntity *c : entities->GetTargets(caster->isEnemy))
                take(c);
            break;
        case TargetType::target:
            take(caster->target.Get());
            break;
        case TargetType::minHpFriend:
            take(GetMinHpCharacter(entities->GetTargets(false)));
            break;
        case TargetType::front:
            // Front members must also be attackable; the back group has no such condition.
            for (CharacterEntity *c : entities->GetTargets(false))
                if (!IsCrystal(*c) && c->characterInfo.isFront && c->characterInfo.canBeAttack)
                    take(c);
            break;
        case TargetType::back:
            for (CharacterEntity *c : entities->GetTargets(false))
                if (!IsCrystal(*c) && !c->characterInfo.isFront)
                    take(c);
            break;
        default:
            break;
        }
        // Each handle is resolved just before its buff, so a character removed by an earlier one
        // is skipped.
        for (const engine::Handle<CharacterEntity> &handle : chosen)
            if (CharacterEntity *c = handle.Get())
                c->AddBuff(item.buffID, caster, false);
    }
}

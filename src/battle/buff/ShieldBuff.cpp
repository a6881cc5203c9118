/*
 * Keeps a shield's points, filled at the start from the record, and ends the buff once damage
 * brings them to 0 or below.
 */
#include "battle/buff/ShieldBuff.h"

#include "battle/entity/CharacterEntity.h"
#include "data/ShieldBuffModel.h"

const ShieldBuffModel &ShieldBuff::record() const {
    return static_cast<const ShieldBuffModel &>(*model);
}

void ShieldBuff::OnStart() {
    BaseBuff::OnStart();
    hp = 0;
    AddHP(record().hp);
    addCount = 0;
}

void ShieldBuff::AddHP(float deltaHP) {
    // The fraction is cut first: 12.9 counts as 12.
    int points = static_cast<int>(deltaHP);
    if (!record().isPrecent) {
        hp += points;
        return;
    }
    CharacterEntity *carrier = target.Get();
    int64_t maxHP = carrier ? carrier->fightData.maxHP : 0;
    // Multiplied before dividing: 10 percent of 255 gives 2550 / 100 = 25.
    hp += maxHP * points / 100;
}

bool ShieldBuff::Attack(int damage) {
    hp -= damage;
    if (hp > 0)
        return false;
    End();
    return true;
}

bool ShieldBuff::IsReboundDamage() const {
    return record().isReboundDamage;
}

/*
 * Keeps immunities as counters on the carrier, so they can overlap: two buffs of one type take a
 * counter from 0 to 2, and it is still 1 when the first ends.
 */
#include "battle/buff/ImmuneBuff.h"

#include "battle/entity/CharacterEntity.h"
#include "data/ImmuneBuffModel.h"

ImmuneType ImmuneBuff::immuneType() const {
    return static_cast<const ImmuneBuffModel &>(*model).immuneType;
}

// Start and end both find the counter here, so what one raises the other lowers.
int *ImmuneBuff::Counter(CharacterEntity &carrier, ImmuneType type) {
    CharacterInfo &info = carrier.characterInfo;
    switch (type) {
    case ImmuneType::Control:
        return &info.immuneControlIndex;
    case ImmuneType::Damage:
        return &info.immuneDamageIndex;
    case ImmuneType::Beaten:
        return &info.immuneBeatenIndex;
    case ImmuneType::Debuff:
        return &info.immuneDebuffIndex;
    case ImmuneType::Wuxing:
        return &info.immuneWuxingIndex;
    case ImmuneType::Silence:
        return &info.immuneSilenceIndex;
    case ImmuneType::Curse:
        return &info.immuneCurseIndex;
    }
    return nullptr;
}

void ImmuneBuff::OnStart() {
    BaseBuff::OnStart();
    if (CharacterEntity *carrier = target.Get())
        if (int *counter = Counter(*carrier, immuneType()))
            ++*counter;
}

void ImmuneBuff::OnDestroy() {
    // A carrier that is gone has no counter left to lower.
    if (CharacterEntity *carrier = target.Get())
        if (int *counter = Counter(*carrier, immuneType()))
            --*counter;
    BaseBuff::OnDestroy();
}

#pragma once

#include "battle/buff/BaseBuff.h"

// Makes the carrier immune to one kind of effect: raises the counter of its immunity type on
// the carrier's CharacterInfo at the start and lowers it at the end.
class ImmuneBuff : public BaseBuff {
public:
    void OnStart() override;
    ImmuneType immuneType() const;

    // The carrier's counter of an immunity type; null for a type outside 0 to 6.
    static int *Counter(CharacterEntity &carrier, ImmuneType type);

protected:
    void OnDestroy() override;
};

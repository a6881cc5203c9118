#pragma once

#include <memory>

#include "ui/screens/meta/BaikeSlot.h"

class CharacterInfoConfig;

// One character slot of the encyclopedia: the character's icon when it is available, else the
// lock; pressed it shows the character in the info panel either way.
class CharacterBaikeItem : public BaikeSlot {
public:
    // The row shown; null while the slot shows none.
    std::shared_ptr<const CharacterInfoConfig> characterInfo;

    void Init(std::shared_ptr<const CharacterInfoConfig> info);
    // A slot beyond the table's rows: hidden, holding no row, never pressable.
    void Empty();
};

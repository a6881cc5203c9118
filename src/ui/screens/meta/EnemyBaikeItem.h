#pragma once

#include <memory>

#include "ui/screens/meta/BaikeSlot.h"

class EnemyLevelPropertyConfig;

// One enemy slot of an encyclopedia page: the enemy's icon, pressed it shows the enemy in the
// info panel.
class EnemyBaikeItem : public BaikeSlot {
public:
    // The row shown; null while the slot shows none.
    std::shared_ptr<const EnemyLevelPropertyConfig> characterInfo;

    void Init(std::shared_ptr<const EnemyLevelPropertyConfig> info);
    // A slot past the page's rows: hidden, holding no row, never pressable.
    void Empty();
};

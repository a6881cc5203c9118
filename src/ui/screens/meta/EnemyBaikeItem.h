#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}
class EnemyLevelPropertyConfig;
class HButton;

// One enemy slot of an encyclopedia page: the enemy's icon, pressed it shows the enemy in the
// info panel. Enemies are never locked.
class EnemyBaikeItem : public engine::Component {
public:
    // Set on the template; btn is taken from the slot's own object when not set.
    engine::Handle<HButton> btn;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> selectbg;
    // Kept on the template, never used.
    engine::Handle<engine::Image> unselectbg;
    engine::Handle<engine::Image> lockbg;
    // The row shown; null while the slot shows none.
    std::shared_ptr<const EnemyLevelPropertyConfig> characterInfo;

    void Init(std::shared_ptr<const EnemyLevelPropertyConfig> info);
    // A slot past the page's rows: hidden, holding no row, never pressable.
    void Empty();
    void Select();
    void Unselect();
};

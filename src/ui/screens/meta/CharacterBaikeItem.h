#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}
class CharacterInfoConfig;
class HButton;

// One character slot of the encyclopedia: the character's icon when it is available, else the
// lock; pressed it shows the character in the info panel either way.
class CharacterBaikeItem : public engine::Component {
public:
    // Set on the template; btn is taken from the slot's own object when not set.
    engine::Handle<HButton> btn;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> selectbg;
    // Kept on the template, never used.
    engine::Handle<engine::Image> unselectbg;
    engine::Handle<engine::Image> lockbg;
    // The row shown; null while the slot shows none.
    std::shared_ptr<const CharacterInfoConfig> characterInfo;

    void Init(std::shared_ptr<const CharacterInfoConfig> info);
    // A slot beyond the table's rows: hidden, holding no row, never pressable.
    void Empty();
    void Select();
    void Unselect();
};

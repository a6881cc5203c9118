#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}
class HButton;

// What the encyclopedia's character and enemy slots share: the icon, the selection and lock
// marks, the press that sends the slot itself, and the hiding of a slot without a row.
class BaikeSlot : public engine::Component {
public:
    // Set on the template; btn is taken from the slot's own object when not set.
    engine::Handle<HButton> btn;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Image> selectbg;
    // Kept on the template, never used.
    engine::Handle<engine::Image> unselectbg;
    engine::Handle<engine::Image> lockbg;

    void Select();
    void Unselect();

protected:
    // Shows the slot with its icon or its lock, the icon's sprite set when one is given, and
    // makes its press send name with the slot, replacing any earlier press.
    void Show(bool locked, const std::string &sprite, std::string_view name);
    // Hides the slot and clears its press, so it can never be pressed.
    void Hide();

private:
    HButton *Button();
};

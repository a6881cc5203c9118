#pragma once

#include "engine/core/Handle.h"

namespace engine {
class Component;
class Image;
class Text;
}  // namespace engine

// What the game's two button kinds (HButton, HLongButton) share besides their events.
namespace buttonparts {

// Selected buttons stop taking pointer events; the toggle-look components on the object follow.
void SetToggleState(engine::Component &button, engine::Handle<engine::Image> &image, bool &isSelect, bool value);
// The text of the direct child named "Text", cached in the given handle.
engine::Text *ChildText(engine::Component &button, engine::Handle<engine::Text> &cache);

}  // namespace buttonparts

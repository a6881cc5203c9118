#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class HButton;

// The panel a screen opens when something falls short: a title, a content line, two lists of
// currency icons, a close button and a second button (labelled by the text of its first child)
// that leads on, usually to the shop. The screen's view sets the parts from its template fields.
class TipPanel {
public:
    struct Content {
        std::string title;
        std::string content;
        // Each image of the list shows this sprite; none: the list is hidden.
        std::optional<std::string> firstIcon;
        std::optional<std::string> secondIcon;
        std::string shopLabel;
    };

    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::Text> title;
    engine::Handle<engine::Text> content;
    std::vector<engine::Handle<engine::Image>> firstIcons;
    std::vector<engine::Handle<engine::Image>> secondIcons;
    engine::Handle<HButton> okBtn;
    engine::Handle<HButton> shopBtn;

    // Fills and shows the panel; OK hides it, the second button hides it and runs onShop.
    void Show(const Content &tip, std::function<void()> onShop);
    void Hide();
    bool shown() const;
};

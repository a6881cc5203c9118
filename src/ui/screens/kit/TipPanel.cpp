/*
 * Fills a tip panel from a Content and wires its two buttons anew on each Show. The handlers work
 * through a handle to the panel object, not through the TipPanel.
 */
#include "ui/screens/kit/TipPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/screenParts.h"

namespace {

// Without a sprite the images keep their old one and are only hidden.
void ShowIcons(const std::vector<engine::Handle<engine::Image>> &icons, const std::optional<std::string> &sprite) {
    for (const auto &handle : icons)
        if (engine::Image *image = handle.Get()) {
            if (sprite)
                image->sprite = *sprite;
            image->gameObject()->SetActive(sprite.has_value());
        }
}

// Null when the button is missing, has no children, or its first child carries no Text.
engine::Text *FirstChildText(HButton *button) {
    engine::GameObject *obj = button ? button->gameObject() : nullptr;
    engine::GameObject *first = obj && obj->childCount() > 0 ? obj->child(0) : nullptr;
    return first ? first->GetComponent<engine::Text>() : nullptr;
}

} // namespace

void TipPanel::Show(const Content &tip, std::function<void()> onShop) {
    screenparts::SetText(title.Get(), tip.title);
    screenparts::SetText(content.Get(), tip.content);
    ShowIcons(firstIcons, tip.firstIcon);
    ShowIcons(secondIcons, tip.secondIcon);
    screenparts::SetText(FirstChildText(shopBtn.Get()), tip.shopLabel);
    engine::Handle<engine::GameObject> self = panel;
    if (HButton *ok = okBtn.Get())
        ok->onClickAction = [self](HButton *) { screenparts::SetShown(self.Get(), false); };
    // Assigning replaces the handler of the previous Show, so only the latest onShop can run.
    if (HButton *shop = shopBtn.Get())
        shop->onClickAction = [self, onShop = std::move(onShop)](HButton *) {
            // Hidden before onShop runs, so a callback that shows this panel again leaves it
            // visible.
            screenparts::SetShown(self.Get(), false);
            if (onShop)
                onShop();
        };
    screenparts::SetShown(panel.Get(), true);
}

void TipPanel::Hide() {
    screenparts::SetShown(panel.Get(), false);
}

bool TipPanel::shown() const {
    engine::GameObject *obj = panel.Get();
    return obj && obj->activeSelf();
}

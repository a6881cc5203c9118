/*
 * Fills, empties and wires the encyclopedia's slots and page tabs. An item's Init keeps its config
 * row and passes lock state, sprite and notification name to BaikeSlot::Show, while a null row
 * leads through Empty to Hide. A press sends the notification with the slot or tab itself as
 * payload, so the receiver can read the row from it.
 */
#include <string>

#include "app/GlobalUIVariables.h"
#include "app/payloadTypes.h"
#include "data/CharacterInfoConfig.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "progress/UnlockManager.h"
#include "ui/framework/HButton.h"
#include "ui/screens/meta/BaikeSlot.h"
#include "ui/screens/meta/CharacterBaikeItem.h"
#include "ui/screens/meta/EnemyBaikeItem.h"
#include "ui/screens/meta/EnemyBaikePageItem.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"

namespace {

template <class T> void ShowPart(const engine::Handle<T> &part, bool shown) {
    screenparts::SetShown(part.Get() ? part->gameObject() : nullptr, shown);
}

} // namespace

// Looks the button up on the slot's own object when btn is unset and keeps it there for later
// calls. The result can still be null, so callers test it.
HButton *BaikeSlot::Button() {
    if (!btn.Get())
        btn = gameObject()->GetComponent<HButton>();
    return btn.Get();
}

void BaikeSlot::Select() {
    ShowPart(selectbg, true);
}

void BaikeSlot::Unselect() {
    ShowPart(selectbg, false);
}

void BaikeSlot::Show(bool locked, const std::string &sprite, std::string_view name) {
    gameObject()->SetActive(true);
    ShowPart(icon, !locked);
    ShowPart(selectbg, false);
    ShowPart(lockbg, locked);
    // A locked slot or an empty sprite name leaves the image's previous sprite in place; on a
    // locked slot the icon is hidden anyway.
    if (engine::Image *image = icon.Get(); image && !locked && !sprite.empty())
        image->sprite = sprite;
    HButton *button = Button();
    if (!button)
        return;
    engine::Handle<BaikeSlot> self(this);
    // Show can run again on the same slot. Without this removal the listeners would pile up and
    // one press would send several notifications.
    button->onClick.RemoveAllListeners();
    // The listener keeps name as a string_view, so the text behind it must outlive the listener.
    button->onClick.AddListener([self, name] {
        if (BaikeSlot *slot = self.Get())
            screennotify::Send(name, {BoxObject(slot)});
    });
}

void BaikeSlot::Hide() {
    if (HButton *button = Button())
        button->onClick.RemoveAllListeners();
    gameObject()->SetActive(false);
}

void CharacterBaikeItem::Init(std::shared_ptr<const CharacterInfoConfig> info) {
    characterInfo = std::move(info);
    if (!characterInfo)
        return Empty();
    // Kept: a locked character can still be inspected.
    Show(!UnlockManager::IsUnlock(characterInfo->type), characterInfo->fighticon,
         GlobalUIVariables::ShowCharacterBaikeInfo);
}

void CharacterBaikeItem::Empty() {
    characterInfo = nullptr;
    Hide();
}

void EnemyBaikeItem::Init(std::shared_ptr<const EnemyLevelPropertyConfig> info) {
    characterInfo = std::move(info);
    if (!characterInfo)
        return Empty();
    // Kept: enemies are never locked.
    Show(false, characterInfo->icon, GlobalUIVariables::ShowEnemyBaikeInfo);
}

void EnemyBaikeItem::Empty() {
    characterInfo = nullptr;
    Hide();
}

void EnemyBaikePageItem::Init() {
    ShowPart(selectImage, false);
    HButton *button = pageBtn.Get();
    if (!button)
        return;
    engine::Handle<EnemyBaikePageItem> self(this);
    // Clearing first keeps a repeated Init from making one press send the page notification twice.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
        if (EnemyBaikePageItem *tab = self.Get())
            screennotify::Send(GlobalUIVariables::EnemyPage, {BoxObject(tab)});
    });
}

void EnemyBaikePageItem::Select() {
    ShowPart(selectImage, true);
}

void EnemyBaikePageItem::UnSelect() {
    ShowPart(selectImage, false);
}

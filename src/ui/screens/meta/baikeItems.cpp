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
#include "ui/screens/meta/CharacterBaikeItem.h"
#include "ui/screens/meta/EnemyBaikeItem.h"
#include "ui/screens/meta/EnemyBaikePageItem.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"

namespace {

template <class T> void Show(const engine::Handle<T> &part, bool shown) {
    screenparts::SetShown(part.Get() ? part->gameObject() : nullptr, shown);
}

void SetSprite(const engine::Handle<engine::Image> &image, const std::string &sprite) {
    if (engine::Image *i = image.Get(); i && !sprite.empty())
        i->sprite = sprite;
}

// The slot's press, replacing any earlier one: sends name with the slot itself.
template <class Item> void BindPress(Item &item, std::string_view name) {
    if (!item.btn.Get())
        item.btn = item.gameObject()->template GetComponent<HButton>();
    HButton *button = item.btn.Get();
    if (!button)
        return;
    engine::Handle<Item> self(&item);
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, name] {
        if (Item *slot = self.Get())
            screennotify::Send(name, {BoxObject(slot)});
    });
}

template <class Item> void EmptySlot(Item &item) {
    item.characterInfo = nullptr;
    if (!item.btn.Get())
        item.btn = item.gameObject()->template GetComponent<HButton>();
    if (HButton *button = item.btn.Get())
        button->onClick.RemoveAllListeners();
    item.gameObject()->SetActive(false);
}

} // namespace

void CharacterBaikeItem::Init(std::shared_ptr<const CharacterInfoConfig> info) {
    characterInfo = std::move(info);
    gameObject()->SetActive(true);
    if (!characterInfo)
        return;
    const bool open = UnlockManager::IsUnlock(characterInfo->type);
    Show(icon, open);
    Show(selectbg, false);
    Show(lockbg, !open);
    if (open)
        SetSprite(icon, characterInfo->fighticon);
    // Kept: a locked character can still be inspected.
    BindPress(*this, GlobalUIVariables::ShowCharacterBaikeInfo);
}

void CharacterBaikeItem::Empty() {
    EmptySlot(*this);
}

void CharacterBaikeItem::Select() {
    Show(selectbg, true);
}

void CharacterBaikeItem::Unselect() {
    Show(selectbg, false);
}

void EnemyBaikeItem::Init(std::shared_ptr<const EnemyLevelPropertyConfig> info) {
    characterInfo = std::move(info);
    gameObject()->SetActive(true);
    if (!characterInfo)
        return;
    // Kept: enemies are never locked.
    Show(icon, true);
    Show(selectbg, false);
    Show(lockbg, false);
    SetSprite(icon, characterInfo->icon);
    BindPress(*this, GlobalUIVariables::ShowEnemyBaikeInfo);
}

void EnemyBaikeItem::Empty() {
    EmptySlot(*this);
}

void EnemyBaikeItem::Select() {
    Show(selectbg, true);
}

void EnemyBaikeItem::Unselect() {
    Show(selectbg, false);
}

void EnemyBaikePageItem::Init() {
    Show(selectImage, false);
    HButton *button = pageBtn.Get();
    if (!button)
        return;
    engine::Handle<EnemyBaikePageItem> self(this);
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
        if (EnemyBaikePageItem *tab = self.Get())
            screennotify::Send(GlobalUIVariables::EnemyPage, {BoxObject(tab)});
    });
}

void EnemyBaikePageItem::Select() {
    Show(selectImage, true);
}

void EnemyBaikePageItem::UnSelect() {
    Show(selectImage, false);
}

/*
 * Runs one character card. Init copies the row's data, binds the buttons, spawns the picture,
 * reads the skill records and ends in SetUpgradeBtn, which reads the current level and redraws
 * price and stars. A skill press goes to ShowSkill, which fills the description panel. An upgrade
 * takes two presses: Upgrade raises the level and shows the mark, and pressing the mark runs
 * Confirm, which redraws the card.
 */
#include "ui/screens/meta/CharacterItem.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "app/Main.h"
#include "battle/entity/BaseStageEntity.h"
#include "battle/manager/MyGameManager.h"
#include "data/CharacterLevelPropertyConfig.h"
#include "data/SkillDataReadHelper.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/UnlockManager.h"
#include "ui/framework/HButton.h"
#include "ui/screens/meta/baikePicture.h"
#include "ui/screens/meta/baikeTexts.h"
#include "ui/screens/screenParts.h"

namespace {

// An empty handle is passed on as a null object, so callers need not test optional parts.
template <class T> void Show(const engine::Handle<T> &part, bool shown) {
    screenparts::SetShown(part.Get() ? part->gameObject() : nullptr, shown);
}

void OnPress(const engine::Handle<HButton> &button, std::function<void()> action) {
    // Replaces what was bound before, so a second Init does not make one press act twice.
    if (HButton *b = button.Get()) {
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(std::move(action));
    }
}

engine::Text *TextNamed(engine::Transform *parent, const char *name) {
    // A missing parent, child or Text component comes out as null.
    engine::Transform *child = parent ? parent->Find(name) : nullptr;
    return child ? child->gameObject()->GetComponent<engine::Text>() : nullptr;
}

} // namespace

std::string CharacterItem::CooldownText(float seconds) {
    // The fewest decimals that read back as the same float, never an exponent.
    char buffer[48];
    // For 15 the first try "15" already reads back equal. For 2.5 the first try gives "2", which
    // differs, and the second gives "2.5". When no try matches, the six-decimal text stays in the
    // buffer.
    for (int decimals = 0; decimals <= 6; ++decimals) {
        // The longest result just fits the 48 bytes: a sign, 39 digits for the largest float, the
        // point, six decimals and the terminator.
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(seconds));
        // Compared as float, not double: 0.1f widened to double is not exactly 0.1, yet "0.1"
        // reads back as the same float.
        if (std::strtof(buffer, nullptr) == seconds)
            break;
    }
    return buffer;
}

void CharacterItem::Init(const CharacterItemInfo &info) {
    itemInfo = info;
    screenparts::SetText(name.Get(), info.characterName);
    // The listeners hold a handle instead of this, so a press after the card is gone does nothing.
    engine::Handle<CharacterItem> self(this);
    auto bindSkill = [&](const engine::Handle<HButton> &button, int which) {
        // Captures the number of the skill, not its record, because the records are read further
        // down; the press picks whichever is current.
        OnPress(button, [self, which] {
            if (CharacterItem *card = self.Get())
                card->ShowSkill(which == 0   ? card->__specialSkillModel
                                : which == 1 ? card->_skill1Model
                                             : card->_skill2Model);
        });
    };
    bindSkill(specialSkillBtn, 0);
    bindSkill(skill1Btn, 1);
    bindSkill(skill2Btn, 2);
    OnPress(upgradeBtn, [self] {
        if (CharacterItem *card = self.Get())
            card->Upgrade();
    });
    OnPress(duigouBtn, [self] {
        if (CharacterItem *card = self.Get())
            card->Confirm();
    });
    // Kept: the card spawns its picture without clearing an earlier one; the view clears it first.
    if (!info.charactericon.empty())
        _characterEntity = baikepicture::Spawn(info.charactericon, icon.Get());
    auto readSkill = [](int id) { return id != 0 ? SkillDataReadHelper::ReadSkillData(id) : nullptr; };
    __specialSkillModel = readSkill(info.specialSkillId);
    _skill1Model = readSkill(info.skill1Id);
    _skill2Model = readSkill(info.skill2Id);
    // A skill without a record or image path leaves its picture as it was; its button stays bound,
    // but ShowSkill ignores a null record.
    for (const auto &[image, skill] :
         {std::pair{specialSkillImage.Get(), __specialSkillModel.get()},
          std::pair{skill1Image.Get(), _skill1Model.get()}, std::pair{skill2Image.Get(), _skill2Model.get()}})
        if (image && skill && !skill->propertyModel.image.empty())
            image->sprite = skill->propertyModel.image;
    SetUpgradeBtn();
}

void CharacterItem::SetUpgradeBtn() {
    MyGameManager *game = Main::GetGameManager();
    const int level = game ? game->GetLevel(itemInfo.characterType) : 0;
    // The level counts as 0 without a game manager. At level 3 this asks for row 4; a null result
    // means there is no further level to offer.
    _currentConfig = CharacterLevelPropertyConfig::GetConfig(itemInfo.characterType, level + 1);
    if (_currentConfig) {
        Show(upgradeBtn, true);
        Show(lockImage, !UnlockManager::IsUnlock(itemInfo.characterType));
        // Kept: the card shows the next row's cost while the upgrade charges the current one.
        screenparts::SetText(number.Get(), std::to_string(_currentConfig->cost));
    } else {
        // Only the button is hidden here; lockImage and number are not touched.
        Show(upgradeBtn, false);
    }
    SetStars();
}

void CharacterItem::SetStars() {
    MyGameManager *game = Main::GetGameManager();
    const int level = game ? game->GetLevel(itemInfo.characterType) : 0;
    for (size_t k = 0; k < starList.size(); ++k) {
        engine::Image *star = starList[k].Get();
        // At level 2 with five stars, stars 0 and 1 hide their first child and stars 2 to 4 show
        // it. A star without children is skipped, as GetChild(0) needs one.
        if (star && star->transform()->childCount() > 0)
            star->transform()->GetChild(0)->gameObject()->SetActive(level <= static_cast<int>(k));
    }
}

void CharacterItem::ShowSkill(const std::shared_ptr<const SkillResourceModel> &skill) {
    engine::Text *disc = skillDiscription.Get();
    if (!skill || !disc)
        return;
    const SkillPropertyModel &p = skill->propertyModel;
    disc->SetText(TranslateConfig::GetLValue(p.discripTranslateID));
    // The labels are siblings of the description text, and the panel to be shown is one level
    // above their common parent.
    engine::Transform *parent = disc->transform()->parent();
    if (engine::Transform *panel = parent ? parent->parent() : nullptr)
        panel->gameObject()->SetActive(true);
    screenparts::SetText(TextNamed(parent, "skillName"), TranslateConfig::GetLValue(p.nameTranslateID));
    screenparts::SetText(TextNamed(parent, "cdName"), TranslateConfig::GetLValue(baiketexts::kCooldownLabel));
    // Mended: the unit is translated.
    screenparts::SetText(TextNamed(parent, "cd"),
                         CooldownText(p.cd) + TranslateConfig::GetLValue(baiketexts::kSecondsUnit));
}

void CharacterItem::Upgrade() {
    MyGameManager *game = Main::GetGameManager();
    if (!game)
        return;
    switch (game->Upgrade(itemInfo.characterType)) {
    case 0:
        // Price and stars keep the old level until the mark is pressed; only the total is
        // refreshed at once.
        Show(duigouBtn, true);
        if (RefreshXinghunHandler)
            RefreshXinghunHandler();
        break;
    // Results 1 (too little currency) and 2 (top level reached) are only logged, and the card
    // stays as it is.
    case 1:
        engine::Log::Error("星魂不足");
        break;
    case 2:
        engine::Log::Error("达到最大等级");
        break;
    default:
        break;
    }
}

void CharacterItem::Confirm() {
    // Reads the level again, so this is where the new stars and the next price appear.
    SetUpgradeBtn();
    Show(duigouBtn, false);
}

void CharacterItem::Close() {
    baikepicture::Clear(_characterEntity);
}

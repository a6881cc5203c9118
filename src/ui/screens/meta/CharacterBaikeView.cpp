/*
 * Deals the character table's rows out to a fixed set of slots and shows one selected row in a
 * panel. InitValue fills the slots and ends in ShowInfo for the first one; later selections enter
 * at ShowInfo with the slot to show. ShowInfo moves the selection mark, then either writes the
 * row's texts, skills and picture or hands over to ClearInfo. The picture's handle,
 * _characterEntity, is the state they share: ShowInfo replaces it, ClearInfo and Close clear it.
 */
#include "ui/screens/meta/CharacterBaikeView.h"

#include <memory>
#include <string>

#include "app/GlobalUIVariables.h"
#include "battle/entity/BaseStageEntity.h"
#include "data/CharacterInfoConfig.h"
#include "data/SkillDataReadHelper.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/meta/CharacterBaikeItem.h"
#include "ui/screens/meta/baikePicture.h"
#include "ui/screens/meta/baikeTexts.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/viewContracts.h"

void CharacterBaikeView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("CharacterBaikeViewAction");
    viewcontracts::LogOnce(kViewName, gameObject());
}

void CharacterBaikeView::InitValue() {
    size_t i = 0;
    // The map's order decides which slot a row gets, and rows past the last slot are not shown:
    // with 4 slots and 6 rows the last two are left out.
    for (const auto &[type, row] : CharacterInfoConfig::characterInfoMap) {
        if (i >= characterBtnList.size())
            break;
        // A slot whose handle is empty still uses up its row, because i advances either way.
        if (CharacterBaikeItem *slot = characterBtnList[i].Get())
            slot->Init(row);
        ++i;
    }
    // Mended: slots past the table's rows are hidden instead of keeping what they showed.
    for (; i < characterBtnList.size(); ++i)
        if (CharacterBaikeItem *slot = characterBtnList[i].Get())
            slot->Empty();
    screenparts::SetText(zurenText.Get(), TranslateConfig::GetLValue(baiketexts::kCharactersHeading));
    if (HButton *b = okBtn.Get())
        SetBtnClickMethod(b->gameObject(),
                          [] {
                              screennotify::Send(GlobalUIVariables::CloseCharacterBaikeView);
                              screennotify::Send(GlobalUIVariables::OpenBaikeView);
                          },
                          {});
    // Must come after the filling, since ShowInfo reads the first slot's characterInfo.
    ShowInfo(characterBtnList.empty() ? nullptr : characterBtnList.front().Get());
}

void CharacterBaikeView::ShowInfo(CharacterBaikeItem *baikeItem) {
    // A null item matches no live slot, so it unselects them all.
    for (const auto &slot : characterBtnList)
        if (CharacterBaikeItem *s = slot.Get())
            s == baikeItem ? s->Select() : s->Unselect();
    const CharacterInfoConfig *row = baikeItem ? baikeItem->characterInfo.get() : nullptr;
    // Mended: a slot without a row clears the panel instead of reading a row that is not there.
    if (!row) {
        ClearInfo();
        return;
    }
    // Mended: names and the heading are translated; the description is the character's own.
    screenparts::SetText(nameText.Get(), TranslateConfig::GetLValue(row->nameTranslateID));
    screenparts::SetText(discText.Get(), TranslateConfig::GetLValue(row->contentTranslateID));
    screenparts::SetText(skillTitle.Get(), TranslateConfig::GetLValue(baiketexts::kSkillHeading));
    // Stays blank until a skill icon is pressed, so the text of the previous character's skill
    // does not linger.
    screenparts::SetText(skillDisc.Get(), "");
    ShowSkill(specialSkillIcon, row->specialSkill);
    ShowSkill(skill1Icon, row->skill1);
    ShowSkill(skill2Icon, row->skill2);
    baikepicture::Replace(_characterEntity, row->charactericon, icon.Get());
}

void CharacterBaikeView::ShowSkill(const engine::Handle<engine::Image> &image, int skillId) {
    engine::Image *shown = image.Get();
    if (!shown)
        return;
    HButton *button = shown->gameObject()->GetComponent<HButton>();
    // An id of 0 skips the lookup, so "no skill" and "no record" end in the same null.
    std::shared_ptr<const SkillResourceModel> skill =
        skillId != 0 ? SkillDataReadHelper::ReadSkillData(skillId) : nullptr;
    // Mended: an id of 0 or one without a record hides the icon and drops the last press.
    if (!skill) {
        if (button)
            button->onClick.RemoveAllListeners();
        shown->gameObject()->SetActive(false);
        return;
    }
    shown->gameObject()->SetActive(true);
    // A record without an image path leaves the icon with the sprite it had.
    if (!skill->propertyModel.image.empty())
        shown->sprite = skill->propertyModel.image;
    if (!button)
        return;
    // The listener captures a handle and the text id, not the view or the record, so it depends on
    // neither staying alive; the text is looked up at the press.
    engine::Handle<engine::Text> disc = skillDisc;
    const int textId = skill->propertyModel.discripTranslateID;
    // Listeners add up, so without this a press would also run those of earlier characters.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(
        [disc, textId] { screenparts::SetText(disc.Get(), TranslateConfig::GetLValue(textId)); });
}

void CharacterBaikeView::ClearInfo() {
    baikepicture::Clear(_characterEntity);
    for (auto *text : {nameText.Get(), discText.Get(), skillDisc.Get()})
        screenparts::SetText(text, "");
    screenparts::SetText(skillTitle.Get(), TranslateConfig::GetLValue(baiketexts::kSkillHeading));
    // An id of 0 takes the hiding branch of ShowSkill.
    for (const auto *image : {&specialSkillIcon, &skill1Icon, &skill2Icon})
        ShowSkill(*image, 0);
}

void CharacterBaikeView::Close() {
    baikepicture::Clear(_characterEntity);
}

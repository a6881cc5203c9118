/*
 * Builds the card list anew each time InitValue runs: old cards drop their pictures and are
 * cleared, then each table row gets a clone of the template, filled through CharacterItemInfo and
 * CharacterItem::Init. The cards report back through RefreshXinghunHandler, so one upgrade makes
 * the view reread the gold total. Close clears only the pictures; the cards stay listed until the
 * next InitValue.
 */
#include "ui/screens/meta/CharacterView.h"

#include <string>

#include "app/GlobalUIVariables.h"
#include "data/CharacterInfoConfig.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "progress/CoinManager.h"
#include "ui/framework/HButton.h"
#include "ui/screens/meta/CharacterItem.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/viewContracts.h"

void CharacterView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("CharacterViewAction");
    viewcontracts::LogOnce(kViewName, gameObject());
}

void CharacterView::InitValue() {
    // Mended: each card lets go of its picture before the card goes, so no picture outlives it.
    for (const auto &card : characterItemList)
        if (CharacterItem *c = card.Get())
            c->Close();
    // Follows the loop above because the cards are reached through characterItemList, which is
    // emptied here along with the clones.
    _cards.Clear();
    itemList.clear();
    characterItemList.clear();

    engine::Transform *source = cItem.Get();
    // The clone list is made anew only when it does not already stand for this template, as on the
    // first opening.
    if (source && _cards.templateChild() != source->gameObject())
        _cards = CloneList(source->gameObject());
    const CharacterItem *sourceCard =
        source ? source->gameObject()->GetComponentInChildren<CharacterItem>(true) : nullptr;
    engine::Handle<CharacterView> self(this);
    for (const auto &[type, row] : CharacterInfoConfig::characterInfoMap) {
        // Ends the whole filling, not just this turn: rows after a null one get no card.
        if (!source || !row)
            break;
        engine::GameObject *clone = _cards.Add();
        if (!clone)
            break;
        CharacterItem *card = clone->GetComponentInChildren<CharacterItem>(true);
        // Recorded before the card is checked, so itemList can be longer than characterItemList,
        // and equal indexes need not mean the same row.
        itemList.emplace_back(clone);
        if (!card)
            continue;
        // The description panel lies outside the card: the copy points at the view's one.
        if (!card->skillDiscription.Get() && sourceCard)
            card->skillDiscription = sourceCard->skillDiscription;
        // The card keeps its own copy of these values, so it does not hold on to the table row.
        CharacterItemInfo info;
        info.characterType = type;
        // Mended: the translated name, not the table's internal one.
        info.characterName = TranslateConfig::GetLValue(row->nameTranslateID);
        info.icon = row->icon;
        info.charactericon = row->charactericon;
        info.specialSkillId = row->specialSkill;
        info.skill1Id = row->skill1;
        info.skill2Id = row->skill2;
        // Holds a handle to the view, so an upgrade on a card that outlives it refreshes nothing.
        card->RefreshXinghunHandler = [self] {
            if (CharacterView *v = self.Get())
                v->RefreshXinghun();
        };
        card->view = self;
        card->Init(info);
        characterItemList.emplace_back(card);
    }
    InitAction();
    if (HButton *b = okBtn.Get())
        SetBtnClickMethod(b->gameObject(), GlobalUIVariables::CloseCharacterView, {});
    RefreshXinghun();
}

void CharacterView::InitAction() {
    // The panel's handle is copied into the listener, which therefore works without the view and
    // does nothing once the panel is gone.
    engine::Handle<engine::Transform> panel = skillDiscription;
    if (HButton *b = containerBtn.Get())
        SetBtnClickMethod(b->gameObject(),
                          [panel] { screenparts::SetShown(panel.Get() ? panel->gameObject() : nullptr, false); }, {});
}

void CharacterView::RefreshXinghun() {
    // Reads the total at each call, so it has to be called again after every change of the gold.
    screenparts::SetText(xinghunText.Get(), std::to_string(CoinManager::GetInstance().GetCoin(CoinType::jinbi)));
}

void CharacterView::Close() {
    for (const auto &card : characterItemList)
        if (CharacterItem *c = card.Get())
            c->Close();
}

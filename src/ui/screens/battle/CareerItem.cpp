/*
 * Works out the state of a career at a slot, draws a popup entry in that state and turns the
 * release of a press into a switch. Show stores the career and computes its state, SetCareerType
 * draws it and binds the button, and Release acts on what was stored. Because spar and slot can
 * change while the entry is on screen, Release reads them again instead of relying on the drawn
 * state. The switch goes through SwitchAndCharge, which takes the slot's turn as a callback and so
 * needs no item of its own.
 */
#include "ui/screens/battle/CareerItem.h"

#include <any>
#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/CharacterInfoConfig.h"
#include "data/CharacterLevelPropertyConfig.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/CoinManager.h"
#include "progress/LevelManager.h"
#include "progress/UnlockManager.h"
#include "ui/framework/HButton.h"
#include "ui/screens/battle/battleSpar.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"

namespace {

template <class Part> void Shown(const engine::Handle<Part> &part, bool shown) {
    if (Part *p = part.Get())
        p->gameObject()->SetActive(shown);
}

// The value is written even when the text is being hidden, so a hidden label does not keep the
// price of an earlier career.
void ShowText(const engine::Handle<engine::Text> &text, bool shown, const std::string &value) {
    Shown(text, shown);
    screenparts::SetText(text.Get(), value);
}

} // namespace

// The order of the tests sets the result. The current career is reported as such before its lock
// is looked at, and a held one before its price, so going back is offered even with 0 spar. With a
// cost of 50, spar 49 gives NoJingshi and spar 50 gives EnoughJingshi.
CareerItem::SwitchCareerType CareerItem::CareerState(int type, bool slotHoldsIt, bool isCurrent, int spar) {
    if (type == 0)
        return SwitchCareerType::CantUse;
    if (isCurrent)
        return SwitchCareerType::IsCurrent;
    const CharacterInfoConfig *row = CharacterInfoConfig::GetCharacterInfoConfig(type);
    if (!UnlockManager::IsUnlock(type) || !row || row->path.empty())
        return SwitchCareerType::CantUse;
    if (slotHoldsIt)
        return SwitchCareerType::Turnto;
    return spar < row->cost ? SwitchCareerType::NoJingshi : SwitchCareerType::EnoughJingshi;
}

// The turn runs before any payment because its result decides whether there is one. An empty
// function counts as NotOffered, and that result leaves coins, popups and sound untouched.
bool CareerItem::SwitchAndCharge(int type, const std::function<SlotTurn()> &turn, int cost) {
    const SlotTurn result = turn ? turn() : SlotTurn::NotOffered;
    if (result == SlotTurn::NotOffered) {
        engine::Log::Warning("Career " + std::to_string(type) + " is not offered by its slot; nothing switched");
        return false;
    }
    // Mended: only a character created now is paid for; a switch back is free.
    if (result == SlotTurn::NewGuard && cost > 0)
        CoinManager::GetInstance().UseCoin(CoinType::jingshi, cost);
    // Comes after the charge, so the spar announced is what is left after paying.
    battlespar::Announce();
    screennotify::Send(GlobalUIVariables::CloseSwitchCareerViewAction);
    screennotify::Send(GlobalUIVariables::CloseSwitchZhujueViewAction);
    screennotify::Send(GlobalUIVariables::CloseShuijingSkillView);
    screensound::Play(kSwitchSound);
    return true;
}

bool CareerItem::shown() const {
    return gameObject()->activeSelf();
}

void CareerItem::Hide() {
    // Mended: an item without a career shows nothing and keeps no press of an earlier slot.
    gameObject()->SetActive(false);
    if (HButton *b = btn.Get()) {
        b->onPointDown = nullptr;
        b->onPointUp = nullptr;
    }
}

// The career is stored before the state is drawn, since SetCareerType and Release take it from
// ctype and not as an argument.
void CareerItem::Show(int type, bool isCurrent) {
    ctype = type;
    if (type == 0) {
        Hide();
        return;
    }
    SetCareerType(CareerState(type, SlotHolds(type), isCurrent, battlespar::Current()));
}

// Both configuration rows are looked up before the item is activated, so a failed lookup hides the
// item instead of showing it half filled. Without a game manager the level row is looked up for
// level 1.
void CareerItem::SetCareerType(SwitchCareerType type) {
    MyGameManager *game = Main::GetGameManager();
    if (!CharacterLevelPropertyConfig::GetConfig(ctype, game ? game->GetLevel(ctype) : 1)) {
        engine::Log::Error("CharacterLevelPropertyConfig is null : " + std::to_string(ctype));
        Hide();
        return;
    }
    const CharacterInfoConfig *row = CharacterInfoConfig::GetCharacterInfoConfig(ctype);
    if (!row) {
        engine::Log::Error("CharacterInfoConfig is null : " + std::to_string(ctype));
        Hide();
        return;
    }
    gameObject()->SetActive(true);
    _type = type;
    if (engine::Image *i = icon.Get())
        i->sprite = row->skillicon;
    if (engine::Image *i = iconCantCall.Get())
        i->sprite = row->skillicon + "_Dark";
    const std::string price = std::to_string(row->cost);
    const bool cantUse = type == SwitchCareerType::CantUse;
    // IsCurrent counts as takeable too and gets the bright icon. NoJingshi gets the dark icon and
    // its price in cantUseJingshiText, but not cantUseImage, which is kept for CantUse.
    const bool takeable = !cantUse && type != SwitchCareerType::NoJingshi;
    Shown(cantUseImage, cantUse);
    Shown(iconCantCall, !takeable);
    Shown(icon, takeable);
    Shown(turntoImage, type == SwitchCareerType::EnoughJingshi || type == SwitchCareerType::Turnto);
    Shown(isCurrentImage, type == SwitchCareerType::IsCurrent);
    ShowText(jingshiText, takeable, cantUse ? std::string() : price);
    ShowText(cantUseJingshiText, !takeable, price);
    if (HButton *b = btn.Get()) {
        // The handlers hold a handle, not the raw pointer, so a release that arrives after the
        // item is gone does nothing.
        engine::Handle<CareerItem> self(this);
        b->onPointDown = [](const std::any &) { screenparts::SetTapUI(true); };
        b->onPointUp = [self](const std::any &) {
            if (CareerItem *item = self.Get())
                item->Release();
        };
    }
}

void CareerItem::Release() {
    // Cleared ahead of the early returns, so the flag raised on pointer down ends with the press
    // whatever the outcome.
    screenparts::SetTapUI(false);
    const CharacterInfoConfig *row = CharacterInfoConfig::GetCharacterInfoConfig(ctype);
    if (!row)
        return;
    // The callback carries its own copy of the career, so it turns the slot to the one that was
    // pressed even if ctype changes before it runs.
    const int type = ctype;
    auto turn = [self = engine::Handle<CareerItem>(this), type] {
        CareerItem *item = self.Get();
        return item ? item->SlotTurnTo(type) : SlotTurn::NotOffered;
    };
    // A character the slot no longer holds is taken as a new one.
    if (_type == SwitchCareerType::Turnto && SlotHolds(type)) {
        SwitchAndCharge(type, turn, 0);
        return;
    }
    if (_type == SwitchCareerType::CantUse) {
        // Mended: an unavailable career is not taken by a press.
        engine::Log::Info("Career " + std::to_string(type) + " is not available; the press does nothing");
        return;
    }
    // Spar is compared again at release. An entry drawn as EnoughJingshi with cost 50 is refused
    // with a hint if spar has since dropped to 40, and one drawn as NoJingshi goes through once
    // spar has reached 50.
    if (battlespar::Current() < row->cost) {
        engine::Log::Error("晶石不足");
        screennotify::Send(GlobalUIVariables::ShowHintTip, {std::any(TranslateConfig::GetLValue(kShortTextId))});
        return;
    }
    // The level must be at least unlockLevel: with 5 required, level 5 passes and level 4 is
    // refused.
    if (LevelManager::currentFightLevel < row->unlockLevel) {
        engine::Log::Error("此关卡不可解锁该职业");
        return;
    }
    if (_type == SwitchCareerType::IsCurrent) {
        // The career in play is neither switched again nor paid for.
        screennotify::Send(GlobalUIVariables::CloseSwitchCareerViewAction);
        screennotify::Send(GlobalUIVariables::CloseSwitchZhujueViewAction);
        return;
    }
    // Also reached by a Turnto entry whose slot has lost the character since it was drawn. The
    // full cost is passed, yet SwitchAndCharge takes it only when the slot answers NewGuard.
    SwitchAndCharge(type, turn, row->cost);
}

/*
 * Runs the shop screen: it shows the three balances, leads back to the screen the player came
 * from, and plays the reveal for a finished purchase. InitValue stores the source view, which Back
 * later uses to choose the next screen. The reveal methods turn their arguments into a chest or
 * currency description and hand it to the one shared overlay. They credit nothing, as the purchase
 * code has committed the reward before it sends the notification.
 */
#include "ui/screens/meta/ShopView.h"

#include <any>
#include <string>

#include "app/GlobalUIVariables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdsManager.h"
#include "platform/AnalyticsService.h"
#include "progress/CoinManager.h"
#include "ui/framework/HButton.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"
#include "ui/screens/viewContracts.h"

namespace {

// Passes a null component on as a null object, so callers can hand over an empty handle's result
// directly.
engine::GameObject *ObjectOf(const engine::Component *c) {
    return c ? c->gameObject() : nullptr;
}

} // namespace

void ShopView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("ShopViewAction");
    viewcontracts::LogOnce(kViewName, gameObject());
}

// Called on opening and again before each reveal, so the overlay works with what the handle gives
// at that moment. The collect button is the HButton on the panel object itself; without a panel
// both pointers are null.
void ShopView::BindOverlay() {
    engine::GameObject *panel = baoxiang.Get();
    _overlay.panel = panel;
    _overlay.collectBtn = panel ? panel->GetComponent<HButton>() : nullptr;
}

// BindOverlay comes before Stop, so that Stop acts on the current panel.
void ShopView::InitValue(int sourceView) {
    _sourceView = sourceView;
    BindOverlay();
    // A reopened shop starts without the reveal of an earlier visit (it was paid already).
    _overlay.Stop();
    AdsManager::GetInstance().ShowInterstitialByPercent(5);
    if (engine::Transform *list = scroll.Get())
        list->SetLocalPosition({0.0f, 0.0f, 0.0f});
    AnalyticsService::Get().Event("Enter_Shop_View");
    for (const auto &obj : hidens)
        screenparts::SetShown(obj.Get(), false);
    if (HButton *back = okBtn.Get()) {
        // The handler holds a handle instead of this, so a press that finds the view gone does
        // nothing.
        engine::Handle<ShopView> self(this);
        back->onClickAction = [self](HButton *) {
            if (ShopView *v = self.Get())
                v->Back();
        };
    }
    ResetShopValue();
}

// The shop is closed before the next screen is opened. A source outside the three known values
// only closes it.
void ShopView::Back() {
    screensound::Play(kCloseSound);
    screennotify::Send(GlobalUIVariables::CloseShopView);
    switch (_sourceView) {
    case kFromHome:
        screennotify::Send(GlobalUIVariables::OpenGameView, {std::any(false)});
        break;
    case kFromCharacters:
        screennotify::Send(GlobalUIVariables::OpenCharView);
        screennotify::Send(GlobalUIVariables::CloseCharTips);
        break;
    case kFromTalents:
        screennotify::Send(GlobalUIVariables::OpenTalentView);
        break;
    default:
        break;
    }
}

// Reads the balances afresh from CoinManager, so a purchase has to commit before it asks for this
// redraw.
void ShopView::ResetShopValue() {
    CoinManager &coins = CoinManager::GetInstance();
    screenparts::SetText(zuanshiText.Get(), std::to_string(coins.GetCoin(CoinType::zuanshi)));
    screenparts::SetText(jinbiText.Get(), std::to_string(coins.GetCoin(CoinType::jinbi)));
    screenparts::SetText(starText.Get(), std::to_string(coins.GetTotalStars()));
}

void ShopView::Close() {
    // Kept: the reveals go on after the shop closes; only their parts are hidden here.
    for (const auto &image : iconList)
        screenparts::SetShown(ObjectOf(image.Get()), false);
    screenparts::SetShown(ObjectOf(jinbi_Jiangli_Text.Get()), false);
    screenparts::SetShown(ObjectOf(zuanshi_Jiangli_Text.Get()), false);
    for (const auto *list : {&jinbiList, &zuanshiList})
        for (const auto &image : *list)
            screenparts::SetShown(ObjectOf(image.Get()), false);
}

// The two chest pictures share the overlay, so each look shows one and hides the other; otherwise
// the picture of an earlier purchase could stay visible beside the new one.
void ShopView::StartChest(bool medals, const std::vector<std::string> &sprites) {
    BindOverlay();
    CurrencyOverlay::Chest look;
    look.icons = iconList;
    look.iconSize = medals ? engine::Vector2{58.0f, 44.0f} : engine::Vector2{58.0f, 58.0f};
    look.shown = {medals ? realXunzhangBaoxiang : realBaoxiang, line};
    look.hidden = {medals ? realBaoxiang : realXunzhangBaoxiang};
    _overlay.StartChest(look, sprites);
}

void ShopView::StartCurrency(bool gold, int amount) {
    BindOverlay();
    CurrencyOverlay::Currency look;
    look.text = gold ? jinbi_Jiangli_Text : zuanshi_Jiangli_Text;
    look.images = gold ? jinbiList : zuanshiList;
    // A currency reveal has no chest, so it hides both chest pictures and the line that a chest
    // reveal may have left on.
    look.hidden = {realBaoxiang, realXunzhangBaoxiang, line};
    _overlay.StartCurrency(look, amount);
}

// Pairs the lists by index and stops at the shorter one. A stone of type 3 and level 2 becomes
// "Tex/UI/TalentView/icon/3/2": the type is the folder and the level the picture.
void ShopView::OpenTianfuBaoxiang(const std::vector<int> &levels, const std::vector<int> &types) {
    std::vector<std::string> sprites;
    for (size_t i = 0; i < levels.size() && i < types.size(); ++i)
        sprites.push_back("Tex/UI/TalentView/icon/" + std::to_string(types[i]) + "/" + std::to_string(levels[i]));
    StartChest(false, sprites);
}

void ShopView::OpenXunzhangBaoxiang(const std::vector<std::string> &xunzhangList) {
    StartChest(true, xunzhangList);
}

void ShopView::OpenJinbiBaoxiang(int jinbi) {
    StartCurrency(true, jinbi);
}

void ShopView::OpenZuanshiBaoxiang(int zuanshi) {
    StartCurrency(false, zuanshi);
}

/*
 * Shows a fixed offer and pays it after a rewarded video. InitValue sets the texts and amounts and
 * wires the buttons, handing over ShowAdByPercent as the watch action. The video's callback,
 * AdFinish, credits both currencies, closes the view and starts the diamond effect.
 */
#include "ui/screens/meta/NewAwardView.h"

#include <any>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "platform/AdsManager.h"
#include "progress/CoinManager.h"
#include "progress/StoreTransaction.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/kit/screenFormat.h"
#include "ui/screens/kit/screenHooks.h"
#include "ui/screens/meta/offerParts.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/viewContracts.h"

namespace {

constexpr int kWatchText = 8001;
constexpr int kTitleText = 8000;

} // namespace

void NewAwardView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("NewAwardViewAction");
    viewcontracts::LogOnce(kViewName, gameObject());
}

void NewAwardView::InitValue() {
    const int d = screenkit::Draw(0, 10);
    offerparts::ShowDecoration(tranList, d);
    screenparts::SetText(btnText.Get(), TranslateConfig::GetLValue(kWatchText));
    screenparts::SetText(titleText.Get(), TranslateConfig::GetLValue(kTitleText));
    // The amounts are static and public, so each opening sets them again; the texts below and the
    // payment in AdFinish read the same two variables.
    _rewardZuanshi = 100;
    _rewardjinbi = 100;
    screenparts::SetText(coinCount.Get(), screenkit::Plus(_rewardZuanshi));
    screenparts::SetText(jinbiCount.Get(), screenkit::Plus(_rewardjinbi));
    engine::Handle<NewAwardView> self(this);
    offerparts::WireButtons(watchBigBtn.Get(), watchBtn.Get(), okBtn.Get(), kViewName, [self] {
        if (NewAwardView *v = self.Get())
            v->ShowAdByPercent();
    });
}

// No percentage is drawn here: each call asks for the video. The callback captures nothing and
// AdFinish is static, so the payment does not depend on the view still being there.
void NewAwardView::ShowAdByPercent() {
    AdsManager::GetInstance().ShowRewarded([] { AdFinish(); });
}

void NewAwardView::AdFinish() {
    {
        // Both currencies go into one store change, and the block ends before the notifications,
        // so their receivers run outside it.
        StoreTransaction change;
        CoinManager::GetInstance().AddCoin(CoinType::zuanshi, _rewardZuanshi);
        CoinManager::GetInstance().AddCoin(CoinType::jinbi, _rewardjinbi);
        change.Commit("the offer's reward");
    }
    screennotify::Send(GlobalUIVariables::CloseNewAwardView);
    screennotify::Send(GlobalUIVariables::RefreshGameViewZuanshi);
    // Kept: the gold is paid too, but only the diamond effect shows.
    screennotify::Send(GlobalUIVariables::OpenZuanshiEffectView, {std::any(false), std::any(_rewardZuanshi)});
}

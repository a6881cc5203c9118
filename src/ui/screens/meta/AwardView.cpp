/*
 * Offers a reward for watching an ad. InitValue draws the amount, shows the part that matches it
 * and wires the buttons; their callback leads to ShowAdByPercent, which passes AdFinish to the ads
 * manager. AdFinish adds the coins, hides the view and sends the follow-up messages, with the page
 * stored by InitValue choosing the refresh.
 */
#include "ui/screens/meta/AwardView.h"

#include <any>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "platform/AdsManager.h"
#include "progress/CoinManager.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/kit/screenFormat.h"
#include "ui/screens/kit/screenHooks.h"
#include "ui/screens/meta/offerParts.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/viewContracts.h"

namespace {

constexpr int kWatchText = 8003;
constexpr int kTitleText = 8002;

void Show(const engine::Handle<engine::Transform> &part, bool shown) {
    if (engine::Transform *t = part.Get())
        t->gameObject()->SetActive(shown);
}

} // namespace

// For r from 0 to 99 this gives 40 in 20 cases, 30 in 40 and 25 in 40: 19 gives 40, 20 gives 30
// and 60 gives 25.
int AwardView::RewardFor(int r) {
    return r < 20 ? 40 : (r < 60 ? 30 : 25);
}

std::string_view AwardView::RefreshFor(int page) {
    switch (page) {
    case 0:
        return GlobalUIVariables::RefreshGameViewZuanshi;
    case 1:
        return GlobalUIVariables::RefreshTalentZuanshi;
    case 2:
        return GlobalUIVariables::ResetSettingZuanshi;
    case 3:
        return GlobalUIVariables::TaskShowRecieveValue;
    case 4:
        return GlobalUIVariables::ResetShopValue;
    default:
        return {};
    }
}

void AwardView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("AwardViewAction");
    viewcontracts::LogOnce(kViewName, gameObject());
}

void AwardView::InitValue(int pagevalue) {
    pageValue = pagevalue;
    // The reward is drawn before the decoration, an order scripted draws depend on: values 10 and
    // 3 give reward 40 and decoration 3.
    const int r = screenkit::Draw(0, 100);
    screenparts::SetText(btnText.Get(), TranslateConfig::GetLValue(kWatchText));
    screenparts::SetText(titleText.Get(), TranslateConfig::GetLValue(kTitleText));
    const int d = screenkit::Draw(0, 10);
    offerparts::ShowDecoration(tranList, d);
    _reward = RewardFor(r);
    Show(trans4, _reward == 40);
    Show(trans3, _reward == 30);
    Show(trans1, _reward == 25);
    Show(trans2, false);
    screenparts::SetText(coinCount.Get(), screenkit::Plus(_reward));
    // The callback holds a handle, so a press after the view is gone does nothing.
    engine::Handle<AwardView> self(this);
    offerparts::WireButtons(watchBigBtn.Get(), watchBtn.Get(), okBtn.Get(), kViewName, [self] {
        if (AwardView *v = self.Get())
            v->ShowAdByPercent();
    });
}

void AwardView::ShowAdByPercent() {
    engine::Handle<AwardView> self(this);
    AdsManager::GetInstance().ShowRewarded([self] { AdFinish(self); });
}

void AwardView::AdFinish(engine::Handle<AwardView> view) {
    // The ad callback calls this without an object, so _reward belongs to the class and is
    // readable even when the view is gone. The copy keeps the coins added and the amount announced
    // equal.
    const int reward = _reward;
    CoinManager::GetInstance().AddCoin(CoinType::zuanshi, reward);
    if (UIManager *ui = Main::GetUIManager())
        ui->HidePersistentView(kViewName);
    const AwardView *v = view.Get();
    // A view that is gone counts as page -1, which has no refresh message; the coins and the
    // effect still go out.
    const std::string_view refresh = RefreshFor(v ? v->pageValue : -1);
    if (!refresh.empty())
        screennotify::Send(refresh);
    screennotify::Send(GlobalUIVariables::OpenZuanshiEffectView, {std::any(false), std::any(reward)});
}

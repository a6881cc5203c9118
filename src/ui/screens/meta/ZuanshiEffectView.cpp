/*
 * Plays the gold or diamond reward effect by handing one shared overlay the matching text and
 * images. The overlay's end callback sends the close notification, so the view needs no input to
 * finish.
 */
#include "ui/screens/meta/ZuanshiEffectView.h"

#include "app/GlobalUIVariables.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/viewContracts.h"

void ZuanshiEffectView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("ZuanshiEffectViewAction");
    viewcontracts::LogOnce(kViewName, gameObject());
}

// With true and 50 the gold text and images are used for 50; with false, the diamond ones.
void ZuanshiEffectView::InitValue(bool isJinbi, int value) {
    if (isJinbi)
        OpenJinbiCor(value);
    else
        OpenZuanshiCor(value);
}

void ZuanshiEffectView::OpenZuanshiCor(int zuanshi) {
    Open({zuanshiJiangliText, zuanshiList, {}, {}}, zuanshi);
}

void ZuanshiEffectView::OpenJinbiCor(int jinbi) {
    Open({jinbiJiangliText, jinbiList, {}, {}}, jinbi);
}

void ZuanshiEffectView::Open(const CurrencyOverlay::Currency &look, int amount) {
    // The effect has no collect button: it always runs its 2.2 s.
    _overlay.panel = jiangliBG;
    // Cleared at each start along with setting the panel, so the overlay is fully set up before it
    // runs.
    _overlay.collectBtn = {};
    _overlay.StartCurrency(look, amount, {}, [] { screennotify::Send(GlobalUIVariables::CloseZuanshiEffectView); });
}

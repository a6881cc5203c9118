/*
 * Opens the defeat screen and runs its fade. InitValue arms the ways out inherited from
 * ResultView, switches the grey effect on at 0, shows and credits the battle's drops, then starts
 * GreyCor, which raises the amount frame by frame. LeaveBattlefield, called by ResultView on the
 * way home and before a replay, undoes the fade.
 */
#include "ui/screens/meta/LoseView.h"

#include "app/GlobalUIVariables.h"
#include "battle/manager/MyGameManager.h"
#include "effects/TestImageEffectGrey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "platform/AdsManager.h"
#include "platform/AnalyticsService.h"
#include "progress/LevelManager.h"
#include "progress/StoreTransaction.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenSound.h"
#include "ui/screens/viewContracts.h"

void LoseView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("LoseViewAction");
    viewcontracts::LogOnce(kViewName, gameObject());
}

// Looks the effect up again whenever the cached handle is empty; null without a main camera or
// without the effect on it.
TestImageEffectGrey *LoseView::Grey() {
    if (!_greyMainCamera.Get())
        if (engine::Camera *camera = engine::Camera::main())
            _greyMainCamera = camera->gameObject()->GetComponent<TestImageEffectGrey>();
    return _greyMainCamera.Get();
}

void LoseView::InitValue() {
    AnalyticsService::Get().LevelFail(std::to_string(LevelManager::currentFightLevel));
    StopBattleMusic();
    screensound::Play("audio/ui/lose");
    screennotify::Send(GlobalUIVariables::ClosePauseView);
    WireExits();
    ShowLogo();
    if (TestImageEffectGrey *grey = Grey()) {
        grey->grayScaleAmount = 0.0f;
        grey->SetEnabled(true);
    } else {
        engine::Log::Warning("LoseView: the main camera has no TestImageEffectGrey; the battlefield stays in colour");
    }
    ShowTally(MyGameManager::dropJinbi, MyGameManager::dropZuanshi);
    {
        StoreTransaction change;
        MyGameManager::CreditBattleDrops();
        change.Commit("the defeat's pay");
    }
    // Kept: the defeat's bonus reads without a plus sign.
    WireVideo(kBonus, std::to_string(kBonus));
    // A fade still running from an earlier opening would add its own step each frame and double
    // the speed.
    _greyCor.Stop();
    _greyCor = StartSequence(GreyCor(engine::Handle<LoseView>(this)));
    AdsManager::GetInstance().ShowInterstitialByPercent(100);
}

engine::Sequence LoseView::GreyCor(engine::Handle<LoseView> view) {
    while (true) {
        co_await engine::NextFrame();
        LoseView *v = view.Get();
        TestImageEffectGrey *grey = v ? v->_greyMainCamera.Get() : nullptr;
        if (!grey)
            co_return;
        // Tested before the step, so the amount may pass 1 for a frame: at 0.3 s a frame the step
        // is 0.15, the seventh gives 1.05 and the next frame sets 1.
        if (grey->grayScaleAmount >= 1.0f) {
            grey->grayScaleAmount = 1.0f;
            co_return;
        }
        grey->grayScaleAmount += kGreyPerSecond * engine::Engine::Current().time().deltaTime();
    }
}

void LoseView::LeaveBattlefield() {
    // Stopped first, or the fade would raise the amount again from the 0 set below.
    _greyCor.Stop();
    if (TestImageEffectGrey *grey = Grey()) {
        grey->grayScaleAmount = 0.0f;
        grey->SetEnabled(false);
    }
}

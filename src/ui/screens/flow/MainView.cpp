/*
 * Runs the boot splash as one coroutine begun in Start, which ends by switching the view's own
 * object off. The coroutine holds the view through a handle and looks it up again after waits and
 * after the notifications, since the view may be gone by then.
 */
#include "ui/screens/flow/MainView.h"

#include <any>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationData.h"
#include "app/NotificationManager.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"

void MainView::Start() {
    StartSequence(Boot(engine::Handle<MainView>(this)));
}

engine::Sequence MainView::Boot(engine::Handle<MainView> self) {
    co_await engine::WaitSeconds(kLogoTime);
    MainView *v = self.Get();
    if (!v)
        co_return;
    if (engine::Image *logo = v->logoImage.Get())
        logo->SetAlpha(1.0f);
    if (NotificationManager *bus = Main::GetNotificationManager()) {
        bus->SendNotification(GlobalUIVariables::OpenGameView, NotificationArgs{std::any(false)});
        bus->SendNotification(GlobalUIVariables::OpenEnterView);
    }
    screensound::Play(kTitleMusic, true, true);
    if (!(v = self.Get()))
        co_return;
    screenparts::SetShown(v->logoImage.Get() ? v->logoImage->gameObject() : nullptr, false);
    v->_tick = 0.0f;
    while (true) {
        if (!(v = self.Get()))
            co_return;
        // The alpha is set before the exit test, so the last pass still draws the faded end. With
        // lerpTime 1 a tick of 0.25 gives 0.75; a lerpTime of 0 gives 0 and leaves the loop on the
        // first pass.
        if (engine::Image *bg = v->bgImage.Get())
            bg->SetAlpha(v->lerpTime > 0.0f ? 1.0f - v->_tick / v->lerpTime : 0.0f);
        if (v->_tick >= v->lerpTime)
            break;
        v->_tick += engine::Engine::Current().time().deltaTime();
        co_await engine::NextFrame();
    }
    screenparts::SetShown(v->bgImage.Get() ? v->bgImage->gameObject() : nullptr, false);
    v->gameObject()->SetActive(false);
}

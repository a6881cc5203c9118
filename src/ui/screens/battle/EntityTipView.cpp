/*
 * Stops scaled time when the tip is shown and binds its OK button to start time again and hide the
 * view.
 */
#include "ui/screens/battle/EntityTipView.h"

#include "app/Main.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/Engine.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"

void EntityTipView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("EntityTipViewAction");
}

void EntityTipView::InitValue(int) {
    engine::Engine::Current().time().SetTimeScale(0.0f);
    if (HButton *ok = okBtn.Get())
        SetBtnClickMethod(ok->gameObject(),
                          [] {
                              // The callback captures nothing and fetches the engine and the UI
                              // manager when clicked, so it does not depend on this view's
                              // pointer.
                              engine::Engine::Current().time().SetTimeScale(1.0f);
                              // Mended: OK also closes the tip, so it cannot be left up over a stopped clock.
                              if (UIManager *ui = Main::GetUIManager())
                                  ui->HidePersistentView(kViewName);
                          },
                          {});
}

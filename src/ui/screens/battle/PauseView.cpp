#include "ui/screens/battle/PauseView.h"

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "core/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"
#include "ui/screens/viewContracts.h"

namespace {

void Hide() {
    if (UIManager *ui = Main::GetUIManager())
        ui->HidePersistentView(PauseView::kViewName);
}

} // namespace

void PauseView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("PauseViewAction");
}

engine::GameObject *PauseView::Marker(const HButton *btn) {
    if (!btn || btn->transform()->childCount() == 0)
        return nullptr;
    return btn->transform()->GetChild(0)->gameObject();
}

void PauseView::ShowMarkers() {
    screenparts::SetShown(Marker(musicBtn.Get()), AudioManager::isMusicMute);
    screenparts::SetShown(Marker(soundBtn.Get()), AudioManager::isSoundMute);
}

void PauseView::InitValue() {
    viewcontracts::LogOnce(kViewName, gameObject());
    screensound::Play(kPauseSound);
    // The first reason of the battle's pause also stops every entity's animation.
    if (MyGameManager *game = Main::GetGameManager())
        game->Pause(PauseReason::PauseScreen());
    ShowMarkers();
    screenparts::SetTapUI(true);
    engine::Handle<PauseView> self(this);
    auto bind = [this, self](const engine::Handle<HButton> &btn, void (PauseView::*step)()) {
        if (HButton *b = btn.Get())
            SetBtnClickMethod(b->gameObject(),
                              [self, step] {
                                  if (PauseView *v = self.Get())
                                      (v->*step)();
                              },
                              {});
    };
    bind(musicBtn, &PauseView::ToggleMusic);
    bind(soundBtn, &PauseView::ToggleSound);
    bind(backBtn, &PauseView::Back);
    bind(replayBtn, &PauseView::Replay);
    bind(continueBtn, &PauseView::Continue);
}

void PauseView::ToggleMusic() {
    if (AudioManager *audio = Main::GetAudioManager())
        audio->SetMusicMute();
    ShowMarkers();
}

void PauseView::ToggleSound() {
    if (AudioManager *audio = Main::GetAudioManager())
        audio->SetSoundMute();
    ShowMarkers();
}

void PauseView::Back() {
    Hide();
    // Leaving pays none of the battle's drops; it lifts every pause reason.
    if (MyGameManager *game = Main::GetGameManager())
        game->BackToMainView();
    screenparts::SetTapUI(false);
}

void PauseView::Replay() {
    Hide();
    Main::isFighting = false;
    screenparts::SetTapUI(false);
    // The old battle's rounds, tutorials and pause reasons end here; the loading builds the level
    // again with its starting spar and a fresh skill bar.
    if (MyGameManager *game = Main::GetGameManager()) {
        game->EndBattleSequences();
        game->ClearPause();
    }
    screennotify::Send(GlobalUIVariables::OpenLoadingView);
}

void PauseView::Continue() {
    screenparts::SetTapUI(false);
    Hide();
    // Only the pause screen's own reason goes: a tutorial or a story still up keeps the battle paused.
    if (MyGameManager *game = Main::GetGameManager())
        game->Resume(PauseReason::PauseScreen());
}

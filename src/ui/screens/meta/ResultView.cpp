/*
 * Holds the steps both result screens share. A subclass wires the ways out as it opens; after that
 * each of them must first win _exits.Take. OK, the background and the video then wait in a
 * coroutine and meet in GoHome, while Replay runs at once and ends in the loading view. Taps and
 * coroutines keep a Handle instead of a bare pointer, because the view may be gone by the time
 * they run.
 */
#include "ui/screens/meta/ResultView.h"

#include <any>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/LanguageManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/manager/battleAssets.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/kit/screenHooks.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"

void ResultView::WireExits() {
    // Must precede the opening() read below: BGBtnCor keeps that number and checks it after its
    // wait.
    _exits.Arm();
    engine::Handle<ResultView> self(this);
    if (HButton *ok = okBtn.Get())
        ok->onClickAction = [self](HButton *button) {
            if (ResultView *v = self.Get())
                v->OkBtnClick(button);
        };
    // Drops the action an earlier opening left behind; with it, a tap in the first 1.5 s would
    // already leave the screen.
    if (HButton *bg = bgBtn.Get())
        bg->onClickAction = nullptr;
    StartSequence(BGBtnCor(self, _exits.opening()));
    if (HButton *replay = reGameBtn.Get())
        replay->onClickAction = [self](HButton *) {
            if (ResultView *v = self.Get())
                v->Replay();
        };
}

void ResultView::ShowLogo() {
    const bool chinese =
        LanguageManager::Language == LanguageType::chinese || LanguageManager::Language == LanguageType::fanwen;
    screenparts::SetShown(winLogo.Get(), chinese);
    screenparts::SetShown(winLogoEnglish.Get(), !chinese);
}

void ResultView::ShowTally(int gold, int diamonds) {
    screenparts::SetText(monngText.Get(), std::to_string(diamonds));
    screenparts::SetText(xinghunText.Get(), std::to_string(gold));
}

void ResultView::WireVideo(int bonus, const std::string &text) {
    _videoBonus = bonus;
    screenparts::SetText(videoText.Get(), text);
    engine::Handle<ResultView> self(this);
    if (HButton *video = videoBtn.Get())
        video->onClickAction = [self, bonus](HButton *) {
            ResultView *v = self.Get();
            // The exit is taken at the tap, not in the coroutine, so a second tap during the wait
            // starts nothing.
            if (v && v->_exits.Take())
                v->StartSequence(WatchVideoCor(self, bonus));
        };
}

void ResultView::StopBattleMusic() {
    if (!SelfTeamManager::currentMusic.empty())
        screensound::Stop(SelfTeamManager::currentMusic);
    screensound::Stop(std::string(battleassets::kBossMusic));
}

void ResultView::OkBtnClick(HButton *) {
    if (!_exits.Take())
        return;
    screenkit::Shatter();
    StartSequence(OkBtnCor(engine::Handle<ResultView>(this)));
}

engine::Sequence ResultView::BGBtnCor(engine::Handle<ResultView> view, unsigned opening) {
    co_await engine::WaitSeconds(kBackgroundDelay);
    ResultView *v = view.Get();
    // Turns away a wait from an earlier opening. Opened at 0 s and again at 1 s, the first wait
    // ends at 1.5 s, only 0.5 s into the second opening, and must not arm the background yet.
    if (!v || !v->_exits.Live(opening))
        co_return;
    if (HButton *bg = v->bgBtn.Get())
        bg->onClickAction = [view](HButton *button) {
            if (ResultView *r = view.Get())
                r->OkBtnClick(button);
        };
}

engine::Sequence ResultView::OkBtnCor(engine::Handle<ResultView> view) {
    co_await engine::WaitSeconds(kHomeDelay);
    if (ResultView *v = view.Get())
        v->GoHome();
}

engine::Sequence ResultView::WatchVideoCor(engine::Handle<ResultView> view, int bonus) {
    ResultView *v = view.Get();
    if (!v)
        co_return;
    screennotify::Send(GlobalUIVariables::WatchVideo, {std::any(bonus), std::any(v->VideoPage())});
    co_await engine::WaitSeconds(v->VideoDelay());
    // The pointer from before the wait may be dead by now, so the handle is asked again.
    if ((v = view.Get()))
        v->GoHome();
}

void ResultView::GoHome() {
    if (UIManager *ui = Main::GetUIManager())
        ui->HidePersistentView(ScreenName());
    // Stands outside the null checks, so the subclass lets go of the battlefield even when a
    // manager is missing.
    LeaveBattlefield();
    if (MyGameManager *game = Main::GetGameManager())
        game->BackToMainView();
}

// Runs without a coroutine or a delay. The fighting and tap flags are cleared and the battlefield
// released before the loading view is asked for, so loading does not begin with the old battle's
// state.
void ResultView::Replay() {
    if (!_exits.Take())
        return;
    if (EntityManager *entities = Main::GetEntityManager())
        entities->StartOthersAnimationWithoutEntity(nullptr);
    if (UIManager *ui = Main::GetUIManager())
        ui->HidePersistentView(ScreenName());
    Main::isFighting = false;
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        team->tapUI = false;
    LeaveBattlefield();
    screennotify::Send(GlobalUIVariables::OpenLoadingView);
}

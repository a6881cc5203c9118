#pragma once

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "ui/framework/BaseView.h"
#include "ui/screens/kit/ExitGuard.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class HButton;

// What the victory and the defeat screen share: the tally texts, the logo of the display
// language and the four ways out (OK, the background from 1.5 s on, the video bonus, replay).
// OK and the background shatter the screen and go home 0.1 s later; the video asks the home map
// for the bonus and goes home without a shatter; replay builds the same level again. The first
// way out taken closes the others (and the background's delayed arming) until the next opening.
class ResultView : public BaseView {
public:
    static constexpr float kBackgroundDelay = 1.5f;
    static constexpr float kHomeDelay = 0.1f;

    // Set on the template.
    engine::Handle<HButton> okBtn;
    engine::Handle<HButton> bgBtn;
    engine::Handle<HButton> reGameBtn;
    engine::Handle<HButton> videoBtn;
    engine::Handle<engine::Text> videoText;
    engine::Handle<engine::Text> monngText;
    engine::Handle<engine::Text> xinghunText;
    engine::Handle<engine::GameObject> winLogo;
    engine::Handle<engine::GameObject> winLogoEnglish;

    // OK, and the background once armed.
    void OkBtnClick(HButton *button);
    int videoBonus() const { return _videoBonus; }
    const ExitGuard &exits() const { return _exits; }

protected:
    // The view's own name ("WinView"), its "WatchVideo" page and its wait before going home.
    virtual const char *ScreenName() const = 0;
    virtual int VideoPage() const = 0;
    virtual float VideoDelay() const = 0;
    // Every way out ends the screen's hold on the battlefield here (the defeat's grey).
    virtual void LeaveBattlefield() {}

    // The opening's common steps: the exits armed, OK and replay wired, the background inert and
    // its delayed arming started.
    void WireExits();
    // The Chinese logo for Chinese and Traditional Chinese, the other one for every other language.
    void ShowLogo();
    void ShowTally(int gold, int diamonds);
    // The bonus and its text; the video button starts the video way out.
    void WireVideo(int bonus, const std::string &text);
    void StopBattleMusic();

private:
    static engine::Sequence BGBtnCor(engine::Handle<ResultView> view, unsigned opening);
    static engine::Sequence OkBtnCor(engine::Handle<ResultView> view);
    static engine::Sequence WatchVideoCor(engine::Handle<ResultView> view, int bonus);
    void Replay();
    void GoHome();

    ExitGuard _exits;
    int _videoBonus = 0;
};

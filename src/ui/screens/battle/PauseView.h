#pragma once

#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"

class HButton;

// The pause screen over a running battle: music and sound mutes, back to the home map, replay the
// level, continue. Opening it adds the pause screen's reason to the battle's pause and gives the
// touch to the UI; continue lifts only that reason, back and replay end the battle.
class PauseView : public BaseView {
public:
    static constexpr const char *kViewName = "PauseView";
    static constexpr const char *kPauseSound = "audio/ui/pause";

    // Set on the template. The first child of each mute button is its marker.
    engine::Handle<HButton> musicBtn;
    engine::Handle<HButton> soundBtn;
    engine::Handle<HButton> backBtn;
    engine::Handle<HButton> replayBtn;
    engine::Handle<HButton> continueBtn;

    void ViewBind() override;

    void InitValue();

    // The marker of a mute button, or null.
    static engine::GameObject *Marker(const HButton *btn);

private:
    void ShowMarkers();
    void ToggleMusic();
    void ToggleSound();
    void Back();
    void Replay();
    void Continue();
};

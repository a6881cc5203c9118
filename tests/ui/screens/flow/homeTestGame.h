#pragma once

// The booted game driven to the title and the home map on the fixed clock, with the silent audio
// backend's call list.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "app/IBaseEventAction.h"
#include "app/NotificationData.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/ui/RectTransform.h"
#include "ui/framework/HButton.h"
#include "ui/screens/flow/EnterView.h"
#include "ui/screens/flow/GameView.h"
#include "ui/screens/flow/screenTestGame.h"

namespace test {

inline std::vector<std::string> Strings(const std::vector<std::string_view> &names) {
    return {names.begin(), names.end()};
}

class HomeTestGame : public ScreenTestGame {
public:
    explicit HomeTestGame(const std::string &language = "English") : ScreenTestGame(WithBootScreens(language)) {}

    static ScreenFixture::Options WithBootScreens(const std::string &language) {
        ScreenFixture::Options options;
        options.language = language;
        options.bootScreens = true;
        return options;
    }

    EnterView *Title() { return Bound<EnterView>("EnterViewAction"); }
    GameView *Home() { return Bound<GameView>("GameViewAction"); }

    // Steps until the splash has opened the title (at most 3 s).
    bool StepToTitle() {
        for (int i = 0; i < 192 && !Title(); ++i)
            Step();
        return Title() != nullptr;
    }
    // Steps until the title's start button is bound.
    bool StepToBoundOk() {
        if (!StepToTitle())
            return false;
        for (int i = 0; i < 64 && !(Title() && Title()->okBound()); ++i)
            Step();
        return Title() && Title()->okBound();
    }
    void Press(HButton *button) {
        if (button)
            button->OnSubmit();
    }

    engine::NullAudioBackend *audio() {
        auto *system = game.engine().GetSystem<engine::AudioSystem>();
        return system ? dynamic_cast<engine::NullAudioBackend *>(&system->backend()) : nullptr;
    }
    int Plays(std::string_view clip, bool loop) {
        engine::NullAudioBackend *backend = audio();
        if (!backend)
            return -1;
        int n = 0;
        for (const auto &call : backend->calls())
            n += call.kind == engine::NullAudioBackend::Call::Kind::Play && call.clip == clip && call.loop == loop;
        return n;
    }
};

} // namespace test

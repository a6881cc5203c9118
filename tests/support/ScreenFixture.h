#pragma once

// The harness of the screens' tests: the booted game on the real templates, headless, driven by
// frames of an exact length; a recording bus observer; objects reached by path for clicks and
// reads; the scripted rewarded-video service and the analytics recorder; scripted random draws;
// the grey of the main camera and the screen shatters recorded frame by frame; screenshots.
#include <algorithm>
#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/BaseViewAction.h"
#include "app/IBaseEventAction.h"
#include "app/Main.h"
#include "app/NotificationCenter.h"
#include "app/NotificationData.h"
#include "app/NotificationManager.h"
#include "app/UIActionRegister.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/PixelBuffer.h"
#include "engine/runtime/Engine.h"
#include "platform/ScriptedRewardedVideoService.h"
#include "support/AnalyticsRecorder.h"
#include "support/GameFixture.h"

class TestImageEffectGrey;

namespace engine {
class GameObject;
}

namespace test {

// 1/64 s: exact in binary, so waits resolve on the same frame every run (0.1 s is 7 frames).
inline constexpr float kFrame = 1.0f / 64.0f;

// Records the names it observes with the frame each arrived on. (Named apart from the battle
// tests' recorder of KindFixture.h: the two live in one support library.)
class NoticeRecorder : public IBaseEventAction {
public:
    struct Entry {
        std::string name;
        int64_t frame;
        NotificationData data;
    };
    NoticeRecorder(NotificationManager &bus, const std::vector<std::string_view> &names)
        : _bus(bus), _names(names.begin(), names.end()) {
        for (const std::string &n : _names)
            _bus.RegisterObserver(n, this);
    }
    ~NoticeRecorder() override {
        for (const std::string &n : _names)
            _bus.RemoveObserver(n, this);
    }
    void HandleNotification(const NotificationData &notification) override {
        entries.push_back({notification.Name(), engine::Engine::Current().time().frameCount(), notification});
    }
    std::vector<std::string> ListNotificationString() override { return _names; }

    int Count(std::string_view name) const {
        return static_cast<int>(
            std::count_if(entries.begin(), entries.end(), [&](const Entry &e) { return e.name == name; }));
    }
    const Entry *First(std::string_view name) const {
        for (const Entry &e : entries)
            if (e.name == name)
                return &e;
        return nullptr;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Entry &e : entries)
            out.push_back(e.name);
        return out;
    }

    std::vector<Entry> entries;

private:
    NotificationManager &_bus;
    std::vector<std::string> _names;
};

// The screens' tests know it by this name.
using BusRecorder = NoticeRecorder;

class ScreenFixture {
public:
    struct Options {
        std::string language = "ChineseSimplified"; // the device language of the first launch
        bool bootScreens = false;                   // let the splash open the home map and title
        // Installed before the boot: the rewarded videos answer in this order.
        std::optional<std::vector<AdOutcome>> ads;
        int width = 1280, height = 720;
    };
    // One sample of the main camera's grey, taken after each frame.
    struct GreySample {
        float time; // seconds since the fixture's clock started
        float amount;
        bool enabled;
    };

    explicit ScreenFixture(const std::string &language = "ChineseSimplified");
    explicit ScreenFixture(Options options);
    ~ScreenFixture();
    ScreenFixture(const ScreenFixture &) = delete;
    ScreenFixture &operator=(const ScreenFixture &) = delete;

    static Options WithLanguage(const std::string &language);
    static GameFixture::Options InLanguage(const std::string &language);

    // The bus and its views.
    NotificationManager &bus() { return *Main::GetNotificationManager(); }
    void Send(std::string_view name, std::vector<std::any> args = {});
    // The view the action of that name is bound to, as V (null before it exists).
    template <class V> V *Bound(const std::string &actionName) {
        BaseViewAction *action = ActionNamed(actionName);
        return action ? dynamic_cast<V *>(action->ViewComponent()) : nullptr;
    }
    template <class A> A *Action(const std::string &actionName) { return dynamic_cast<A *>(ActionNamed(actionName)); }

    // The fixed clock: frames of dt unscaled seconds; Seconds runs whole frames until at least
    // that much has passed. Each frame samples the grey.
    void Step(int frames = 1, float dt = kFrame);
    void Seconds(float seconds);
    // Seconds since the fixture's clock started.
    float now() const { return _clock; }
    int64_t frame() { return game.engine().time().frameCount(); }

    // Objects by path: the first segment names any object of the scene (a view's name or its
    // "(Clone)"), the rest a child path below it, e.g. "WinView/Panel/okBtn". Inactive objects
    // count. Null when missing.
    engine::GameObject *Find(std::string_view path) const;
    // Presses the button at the path as a click does (needs an active, interactable button);
    // false when there is no button there.
    bool Click(std::string_view path);
    // Reads by path; empty or default when the part is missing.
    std::optional<std::string> TextAt(std::string_view path) const;
    std::optional<std::string> SpriteAt(std::string_view path) const;
    bool ActiveAt(std::string_view path) const; // active in the hierarchy
    std::optional<engine::Vector3> ScaleAt(std::string_view path) const;
    std::optional<engine::Color> ColourAt(std::string_view path) const;
    std::optional<float> SliderAt(std::string_view path) const;

    // The services a test drives.
    ScriptedRewardedVideoService *ads() const { return _ads; }
    AnalyticsRecorder analytics;
    // The next screen draws return these.
    void ScriptRandom(std::vector<int> values);
    // Shatters started, by frame; each also runs the real one unless realShatter is false.
    std::vector<int64_t> shatters;
    bool realShatter = true;
    // The main camera's grey, sampled after every frame of Step.
    std::vector<GreySample> grey;
    TestImageEffectGrey *Grey() const;

    // The frame as drawn now; saved under QUILLON_SCREENSHOT_DIR as name when that is set.
    engine::PixelBuffer Screenshot(const std::string &name = {});

private:
    BaseViewAction *ActionNamed(const std::string &actionName) const;
    GameFixture::Options Prepare(const Options &options);

    ScriptedRewardedVideoService *_ads = nullptr;
    float _clock = 0.0f;

public:
    // Declared last: it boots once the services above are in place.
    GameFixture game;
};

} // namespace test

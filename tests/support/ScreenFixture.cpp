/*
 * Boots the game for a test, drives it frame by frame and reads or clicks scene objects by path.
 * Both public constructors end in one that sets up the ad script before the game boots, then hooks
 * the shatters and runs a few frames. Step advances the clock and samples the grey, and Seconds is
 * built on it. The path reads and Click resolve their object through Find, so one path means the
 * same object to each. The shatter hook, scripted draws and ad factory live outside the fixture,
 * so its destructor has to clear them.
 */
#include "support/ScreenFixture.h"

#include <cstdlib>
#include <filesystem>

#include "battle/manager/UIFragmentManager.h"
#include "effects/TestImageEffectGrey.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/AdsManager.h"
#include "ui/framework/HButton.h"
#include "ui/screens/kit/screenHooks.h"

namespace test {

namespace {

// Searches depth first and tests a node before its children, so the first match nearest the top of
// a branch wins. With activeOnly an inactive match is passed over, but the search still continues
// below it.
engine::GameObject *Named(engine::Transform *t, std::string_view name, bool activeOnly) {
    engine::GameObject *obj = t->gameObject();
    const std::string &n = obj->name();
    if ((n == name || n == std::string(name) + "(Clone)") && (!activeOnly || obj->activeInHierarchy()))
        return obj;
    for (engine::Transform *child : t->children())
        if (engine::GameObject *found = Named(child, name, activeOnly))
            return found;
    return nullptr;
}

} // namespace

ScreenFixture::ScreenFixture(const std::string &language) : ScreenFixture(WithLanguage(language)) {}

ScreenFixture::ScreenFixture(Options options) : game(Prepare(options)) {
    // The hook holds this, so it must not outlive the fixture. The frame is recorded even when
    // realShatter is false; the flag decides only whether the break itself starts.
    screenkit::SetShatterHook([this] {
        shatters.push_back(frame());
        if (realShatter)
            UIFragmentManager::Get().StartBreak();
    });
    // The hint view binds itself one frame after it starts.
    Step(3);
}

ScreenFixture::~ScreenFixture() {
    // This body runs before the game member is destroyed, so nothing during the game's teardown
    // can reach the fixture through the hook.
    screenkit::SetShatterHook({});
    screenkit::ScriptDraws({});
    AdsManager::GetInstance().SetServiceFactory({});
}

// Static because the delegating constructor calls it before any member exists.
ScreenFixture::Options ScreenFixture::WithLanguage(const std::string &language) {
    Options options;
    options.language = language;
    return options;
}

GameFixture::Options ScreenFixture::InLanguage(const std::string &language) {
    GameFixture::Options options;
    options.deviceLanguage = language;
    return options;
}

// Runs inside the initialiser of game, the last member, so _ads already has its null default. Were
// _ads declared after game, that default would overwrite a pointer stored during the boot.
GameFixture::Options ScreenFixture::Prepare(const Options &options) {
    if (options.ads) {
        // Copied into the factory because options refers to a constructor parameter, while the
        // factory stays installed until the destructor.
        std::vector<AdOutcome> script = *options.ads;
        AdsManager::GetInstance().SetServiceFactory([this, script] {
            auto service = std::make_unique<ScriptedRewardedVideoService>(script);
            // A borrowed pointer: ownership leaves with the return. If the factory runs again,
            // _ads moves to the newer service.
            _ads = service.get();
            return service;
        });
    }
    GameFixture::Options game = InLanguage(options.language);
    game.bootScreens = options.bootScreens;
    game.width = options.width;
    game.height = options.height;
    return game;
}

void ScreenFixture::Send(std::string_view name, std::vector<std::any> args) {
    if (args.empty())
        bus().SendNotification(name);
    else
        bus().SendNotification(name, NotificationArgs(std::move(args)));
}

BaseViewAction *ScreenFixture::ActionNamed(const std::string &actionName) const {
    auto *center = dynamic_cast<NotificationCenter *>(Main::GetNotificationManager());
    return center && center->UIRegister() ? center->UIRegister()->GetAction(actionName) : nullptr;
}

void ScreenFixture::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        game.engine().Step(dt);
        _clock += dt;
        // Taken after the clock moves, so the first default frame is stamped 0.015625. Frames
        // without a camera or effect add no sample, so grey can hold fewer entries than frames
        // were run.
        if (TestImageEffectGrey *effect = Grey())
            grey.push_back({_clock, effect->grayScaleAmount, effect->enabled()});
    }
}

void ScreenFixture::Seconds(float seconds) {
    // With the default frame, 0.05 s is 3.2 frames and runs 4, while 0.5 s runs exactly 32. Zero
    // or less runs none.
    const float end = _clock + seconds;
    while (_clock < end)
        Step();
}

engine::GameObject *ScreenFixture::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const auto &roots = engine::Engine::Current().scene().rootObjects();
    // Active heads come first, so an open view is preferred to a hidden one of the same name. If
    // the rest of the path is missing below a head, the search goes on to the next root. Only the
    // head is filtered; the child found may be inactive.
    for (bool activeOnly : {true, false})
        for (engine::Transform *root : roots)
            if (engine::GameObject *start = Named(root, head, activeOnly)) {
                if (rest.empty())
                    return start;
                if (engine::Transform *found = start->transform()->Find(rest))
                    return found->gameObject();
            }
    return nullptr;
}

bool ScreenFixture::Click(std::string_view path) {
    engine::GameObject *obj = Find(path);
    HButton *button = obj ? obj->GetComponent<HButton>() : nullptr;
    if (!button)
        return false;
    // The result true means that a button was found and submitted, not that the game reacted.
    button->OnSubmit();
    return true;
}

std::optional<std::string> ScreenFixture::TextAt(std::string_view path) const {
    engine::GameObject *obj = Find(path);
    auto *text = obj ? obj->GetComponent<engine::Text>() : nullptr;
    // An empty string means a text component with no text; nullopt means that the object or the
    // component is missing.
    return text ? std::optional<std::string>(text->text) : std::nullopt;
}

std::optional<std::string> ScreenFixture::SpriteAt(std::string_view path) const {
    engine::GameObject *obj = Find(path);
    auto *image = obj ? obj->GetComponent<engine::Image>() : nullptr;
    return image ? std::optional<std::string>(image->sprite) : std::nullopt;
}

bool ScreenFixture::ActiveAt(std::string_view path) const {
    engine::GameObject *obj = Find(path);
    return obj && obj->activeInHierarchy();
}

std::optional<engine::Vector3> ScreenFixture::ScaleAt(std::string_view path) const {
    engine::GameObject *obj = Find(path);
    return obj ? std::optional<engine::Vector3>(obj->transform()->localScale()) : std::nullopt;
}

std::optional<engine::Color> ScreenFixture::ColourAt(std::string_view path) const {
    engine::GameObject *obj = Find(path);
    auto *graphic = obj ? obj->GetComponent<engine::Graphic>() : nullptr;
    return graphic ? std::optional<engine::Color>(graphic->color) : std::nullopt;
}

std::optional<float> ScreenFixture::SliderAt(std::string_view path) const {
    engine::GameObject *obj = Find(path);
    auto *slider = obj ? obj->GetComponent<engine::Slider>() : nullptr;
    return slider ? std::optional<float>(slider->value) : std::nullopt;
}

void ScreenFixture::ScriptRandom(std::vector<int> values) {
    screenkit::ScriptDraws(std::move(values));
}

TestImageEffectGrey *ScreenFixture::Grey() const {
    // Looked up anew on each call, so a camera that appears or changes later is still found.
    engine::GameObject *camera = engine::Engine::Current().scene().FindIncludingInactive("MainCamera");
    return camera ? camera->GetComponent<TestImageEffectGrey>() : nullptr;
}

engine::PixelBuffer ScreenFixture::Screenshot(const std::string &name) {
    engine::PixelBuffer frame = game.presentation().render->CaptureFrame();
    // An empty name or an unset variable skips only the file; the pixels are returned either way.
    if (!name.empty())
        if (const char *dir = std::getenv("QUILLON_SCREENSHOT_DIR"))
            frame.SavePng(std::filesystem::path(dir) / name);
    return frame;
}

} // namespace test

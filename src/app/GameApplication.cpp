/*
 * Takes a run from the command line to an exit code. Run checks the options and packs them into
 * RunSettings; Play then builds the engine, the managers and the scene, runs the loop and tears
 * everything down again. Play can be called repeatedly in one process, so the static state it
 * touches is set at its start or cleared at its end. A bad option gives exit code 2, a failed
 * start-up or a refused battle 1.
 */
#include "app/GameApplication.h"

#include <charconv>
#include <optional>
#include <string_view>
#include <utility>

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/BattleLauncher.h"
#include "app/Main.h"
#include "app/appComponents.h"
#include "battle/ai/aiTasks.h"
#include "battle/entity/entityComponents.h"
#include "battle/manager/battleManagerComponents.h"
#include "battle/skill/skillComponents.h"
#include "data/dataComponents.h"
#include "effects/effectComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/Presentation.h"
#include "pathfinding/pathFindingComponents.h"
#include "platform/AdsManager.h"
#include "platform/adsOption.h"
#include "platform/platformComponents.h"
#include "ui/framework/Label3DManager.h"
#include "ui/framework/frameworkComponents.h"
#include "ui/framework/viewComponents.h"
#include "ui/screens/screenComponents.h"

namespace {

// Stops the loop when a signal arrived; runs first so the frame that sees it is the last.
class SignalWatch : public engine::EngineSystem {
public:
    explicit SignalWatch(volatile std::sig_atomic_t *stop) : _stop(stop) {}
    void Input() override {
        // The signal handler's side only sets a flag; the quit request is made here, in the loop,
        // where calling the engine is allowed. A null pointer means that no signal is watched.
        if (_stop && *_stop)
            engine::Engine::Current().RequestQuit();
    }

private:
    volatile std::sig_atomic_t *_stop;
};

// A headless run cannot show the start-up error to anyone: end it at once, with a failure code.
class StartupWatch : public engine::EngineSystem {
public:
    // Main::Start sets the failure flag during a frame, so the check comes at the frame's end. It
    // does not look at the headless option: a run with a window ends the same way.
    void EndOfFrame() override {
        if (Main::StartupFailed())
            engine::Engine::Current().RequestQuit();
    }
};

constexpr const char *kScenePath = "Scene/Main";

// An installed game reads the content installed beside it; one run from the build tree reads the
// source tree's.
std::filesystem::path DefaultContentFolder() {
    // SDL hands over a string that the caller must free, so the path is built from it first. When
    // SDL returns null, the source tree's folder is used.
    if (char *base = SDL_GetBasePath()) {
        std::filesystem::path installed = (std::filesystem::path(base) / QUILLON_INSTALLED_CONTENT).lexically_normal();
        SDL_free(base);
        std::error_code ec;
        // The error_code form returns false for a folder that cannot be examined, where the other
        // form would throw.
        if (std::filesystem::is_directory(installed, ec))
            return installed;
    }
    return QUILLON_DEFAULT_ASSET_DIR;
}

} // namespace

std::optional<std::pair<int, int>> GameApplication::ParseSize(std::string_view text) {
    // The text is split at the first 'x', so "1680x720x2" leaves "720x2" for the height, which the
    // number check rejects.
    size_t x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    auto number = [](std::string_view part) -> std::optional<int> {
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character that is no digit without reporting an error.
        // Comparing the end pointer is what refuses "720p"; an empty part already fails with an
        // error code.
        if (ec != std::errc() || end != part.data() + part.size() || value < 16 || value > 8192)
            return std::nullopt;
        return value;
    };
    std::optional<int> w = number(text.substr(0, x)), h = number(text.substr(x + 1));
    if (!w || !h)
        return std::nullopt;
    return std::pair<int, int>{*w, *h};
}

std::vector<engine::CommandLineOption> GameApplication::CommandLineOptions() {
    return {
        {"help", "", "show this help and exit"},
        {"headless", "", "run without a window, at a fixed step, drawing offscreen"},
        {"frames", "N", "run N frames, then exit"},
        {"screenshot", "FILE", "write frame N of --frames (else frame 1) to FILE as PNG, then exit"},
        {"input-script", "FILE", "JSON list of timed taps, drags and keys for runs without a window"},
        {"assets", "DIR", "asset folder (default: the installed content, else the source tree's assets/)"},
        {"data-dir", "DIR", "folder of the settings store (default: $XDG_DATA_HOME/quillon)"},
        {"seed", "N", "seed of the random source"},
        {"lang", "NAME", "device language for the first launch (ChineseSimplified, French, Korean...)"},
        {"size", "WxH", "logical resolution the game draws at (default 1280x720)"},
        {"ads", "MODE", "rewarded videos: off (default), simulated, or script:FILE (a JSON list of outcomes)"},
        {"debug-labels", "", "show the holder's name over every hit-point bar"},
        {"level", "ID", "play the battle of this level at once (without the flow screens)"},
        {"difficulty", "D", "the difficulty of --level, 0 to 4 (default 0)"},
        {"battle-log", "FILE", "write every frame's entities and every notification to FILE (a battle with --level)"},
    };
}

// Must run before the scene is instantiated, because templates refer to component types by name.
void GameApplication::RegisterComponents(engine::Engine &engine) {
    RegisterAppComponents(engine.components());
    RegisterDataComponents(engine.components());
    RegisterSkillComponents(engine.components());
    RegisterEntityComponents(engine.components());
    RegisterBattleManagerComponents(engine.components());
    RegisterEffectComponents(engine);
    RegisterFrameworkComponents(engine);
    RegisterViewComponents(engine.components());
    RegisterScreenComponents(engine.components());
    RegisterPathFindingComponents(engine.components());
    RegisterPlatformComponents(engine.components());
    RegisterAITasks(engine);
}

engine::GameObject *GameApplication::LoadScene(engine::Engine &engine, const std::string &deviceLanguage) {
    engine::GameObject *scene = engine.Instantiate(kScenePath);
    if (!scene) {
        engine::Log::Error(std::string("Start-up failed: the scene template is missing: ") + kScenePath);
        return nullptr;
    }
    scene->SetName("MainScene");
    // Main::Start reads this override on a first launch, so it has to be in place before the first
    // frame. A scene without a Main is still returned; Play looks for Main again and ends with
    // exit code 1.
    if (Main *main = scene->GetComponentInChildren<Main>())
        main->deviceLanguageOverride = deviceLanguage;
    else
        engine::Log::Error("Start-up failed: the scene has no Main");
    return scene;
}

int GameApplication::Run(engine::CommandLine &cli, volatile std::sig_atomic_t *stop) {
    RunSettings settings;
    engine::EngineOptions &options = settings.engine;
    options.headless = cli.Has("headless");
    options.assetRoot = cli.Value("assets").value_or(DefaultContentFolder().string());
    if (auto dir = cli.Value("data-dir"))
        options.dataDirectory = *dir;
    std::optional<long long> seed = cli.IntValue("seed");
    std::optional<long long> frames = cli.IntValue("frames");
    std::optional<long long> level = cli.IntValue("level");
    std::optional<long long> difficulty = cli.IntValue("difficulty");
    // Checked once, after the four numeric options have been read, so that a malformed number in
    // one of them is reported here and not taken for an absent option.
    if (!cli.error().empty()) {
        std::fprintf(stderr, "quillon: %s\n", cli.error().c_str());
        return 2;
    }
    if (seed)
        options.seed = static_cast<uint64_t>(*seed);
    // The range is tested on the long long, before the value is narrowed to int further down; a
    // huge number therefore cannot wrap round into a valid level.
    if (level && (*level < 1 || *level > 1000)) {
        std::fprintf(stderr, "quillon: --level must be a level id\n");
        return 2;
    }
    if (difficulty && (*difficulty < 0 || *difficulty > 4)) {
        std::fprintf(stderr, "quillon: --difficulty must be 0 to 4\n");
        return 2;
    }
    // Without a level no battle is started, so a difficulty alone would have no effect; it is
    // refused instead of being ignored.
    if (difficulty && !level) {
        std::fprintf(stderr, "quillon: --difficulty needs --level\n");
        return 2;
    }
    if (frames && *frames < 0) {
        std::fprintf(stderr, "quillon: --frames must not be negative\n");
        return 2;
    }
    std::optional<AdsManager::ServiceFactory> ads =
        adsoption::FactoryFor(cli.Value("ads").value_or("off"), !options.headless);
    // An empty result means the mode was not understood. It has to be caught before the factory is
    // moved out of the optional below.
    if (!ads) {
        std::fprintf(stderr, "quillon: --ads must be off, simulated or script:FILE\n");
        return 2;
    }
    settings.ads = std::move(*ads);

    std::optional<std::pair<int, int>> size = ParseSize(cli.Value("size").value_or("1280x720"));
    if (!size) {
        std::fprintf(stderr, "quillon: --size must be WIDTHxHEIGHT, each from 16 to 8192 (1680x720)\n");
        return 2;
    }

    settings.debugLabels = cli.Has("debug-labels");
    // An absent option and an explicit 0 both come out as 0, which lets the loop run until
    // something requests a quit.
    settings.frames = frames ? *frames : 0;
    settings.language = cli.Value("lang").value_or("");
    engine::PresentationOptions &presentation = settings.presentation;
    presentation.renderer.window = !options.headless;
    presentation.renderer.width = size->first;
    presentation.renderer.height = size->second;
    if (auto shot = cli.Value("screenshot")) {
        presentation.screenshot = *shot;
        // With --frames 120 the picture is of frame 120; without the option, or with 0, it is of
        // frame 1.
        presentation.screenshotFrame = frames && *frames > 0 ? *frames : 1;
    }
    if (auto script = cli.Value("input-script"))
        presentation.inputScript = *script;
    // A log without a level still needs the launcher: level 0 makes it record frames and
    // notifications and start no battle.
    if (level || cli.Has("battle-log")) {
        BattleLauncher::Options battle;
        battle.level = level ? static_cast<int>(*level) : 0;
        battle.difficulty = difficulty ? static_cast<int>(*difficulty) : 0;
        battle.battleLog = cli.Value("battle-log").value_or("");
        settings.battle = std::move(battle);
    }
    return Play(std::move(settings), stop);
}

// The order here matters: component types and managers must exist before the scene is loaded, and
// the launcher needs the loaded scene. Settings are taken by value because the ads factory and the
// battle options are moved out of them.
int GameApplication::Play(RunSettings settings, volatile std::sig_atomic_t *stop) {
    Label3DManager::debugLabels = settings.debugLabels;
    engine::Engine engine(settings.engine);
    engine.AddSystem(std::make_unique<SignalWatch>(stop));
    engine::Presentation presentation = engine::InstallPresentation(engine, settings.presentation);
    engine.AddSystem(std::make_unique<StartupWatch>());
    RegisterComponents(engine);

    // Set before the loop starts, since Main::Start initialises the ads manager in its first
    // frame.
    AdsManager::GetInstance().SetServiceFactory(std::move(settings.ads));
    Main::CreateManagers(engine);
    engine::GameObject *scene = LoadScene(engine, settings.language);
    int exitCode = 0;
    // The code is static and would otherwise carry a refused battle over into the next run of the
    // same process.
    BattleLauncher::exitCode = 0;
    // A launched battle stands where the loading screen has closed the home map: the splash,
    // which would open the home map and the title over it, never starts.
    if (scene && settings.battle && settings.battle->level != 0)
        if (engine::Transform *splash = scene->transform()->Find("UIMainRoot/MainCanvas/MainView"))
            splash->gameObject()->SetActive(false);
    if (scene && settings.battle) {
        engine::GameObject *holder = engine.scene().CreateObject("BattleLauncher");
        auto *launcher = holder->AddComponent<BattleLauncher>();
        // The component is created with default options and gets the real ones here, before the
        // loop below runs a frame.
        launcher->options = std::move(*settings.battle);
        auto *script =
            presentation.input ? dynamic_cast<engine::ScriptedInputSource *>(presentation.input->source()) : nullptr;
        // The function keeps a plain pointer to the script and a reference to the engine. Both
        // outlive the launcher, which goes when the scene is cleared below. Without a script the
        // function stays empty.
        if (script)
            launcher->options.inputPending = [script, &engine] {
                return !script->finished(engine.time().frameCount());
            };
    }
    // Without a scene or a Main no frame is run, but the clean-up below still takes place.
    if (!scene || !scene->GetComponentInChildren<Main>()) {
        exitCode = 1;
    } else {
        int64_t ran = settings.engine.headless ? engine.RunFixed(settings.frames) : engine.RunRealtime(settings.frames);
        engine.Quit();
        engine::Log::Info("Ran " + std::to_string(ran) + " frames");
        // A script cut off while it waits for an object says which step, so a failed check shows it.
        if (auto *script = dynamic_cast<engine::ScriptedInputSource *>(presentation.input->source()))
            if (std::string waiting = script->waitingFor(); !waiting.empty())
                engine::Log::Info("Input script still waiting at " + waiting);
        // Read after the loop, because both flags are only set while frames run.
        if (Main::StartupFailed() || BattleLauncher::exitCode != 0)
            exitCode = 1;
    }
    // The managers hold the engine's stores: the scene and they go before the engine does.
    engine.scene().Clear();
    // Leaves the static manager pointers null. If they stayed filled, the next Play would keep
    // managers bound to an engine that no longer exists.
    Main::DestroyManagers();
    // The ads manager is a singleton that outlives this call, so the run's factory is taken out of
    // it again.
    AdsManager::GetInstance().SetServiceFactory({});
    return exitCode;
}

/*
 * Flashes images by animating the _Bright value of their materials, and opens web addresses
 * through xdg-open. One flash runs at a time: StartFlash ends the current one, then gives a new
 * FlashState to the Flash sequence on Main, and _currentState keeps that same state so StopCurrent
 * can restore the images. OpenURL checks the address, finds the opener on PATH and starts it
 * detached, so the game waits only for a short-lived child.
 */
#include "core/UIUtils.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/Main.h"
#include "engine/core/Log.h"
#include "engine/core/mathf.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"

extern char **environ;

namespace {

// Only text is lowered, so the prefix must be given in lower case. The folding covers just A to Z
// and does not depend on the locale.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i])
            return false;
    }
    return true;
}

// The opener's file, searched on PATH here so that the child needs no allocation before exec.
std::string FindOnPath(const char *program) {
    const char *path = std::getenv("PATH");
    std::string_view dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        std::string_view dir = dirs.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // Empty entries, which by convention mean the current directory, are skipped.
        if (!dir.empty()) {
            std::string candidate = std::string(dir) + "/" + program;
            if (access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return {};
}

// Starts file with argv, detached: an intermediate child starts the opener and exits at once, so
// the opener is never left as a zombie of the game. Only async-signal-safe calls after fork.
bool SpawnDetached(const std::string &file, std::vector<char *> &argv) {
    // This bounds the fallback loop that closes files one by one; an unknown or very large limit
    // is cut to 65536 to keep that loop short.
    long maxFd = sysconf(_SC_OPEN_MAX);
    if (maxFd < 0 || maxFd > 65536)
        maxFd = 65536;
    pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        pid_t opener = fork();
        if (opener == 0) {
            // The opener must not inherit the game's files (the settings store among them).
            if (close_range(3, ~0U, 0) != 0)
                for (long fd = 3; fd < maxFd; ++fd)
                    close(static_cast<int>(fd));
            execve(file.c_str(), argv.data(), environ);
            // Reached only when execve fails. _exit leaves out the exit handlers and stdio buffers
            // that the child copied from the game.
            _exit(127);
        }
        _exit(opener < 0 ? 1 : 0);
    }
    int status = 0;
    // A signal can interrupt the wait; without the retry the child would stay unreaped and its
    // status unread.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // True means that the second fork worked. A failing execve happens later in the detached
    // opener and does not show here.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

UIUtils &UIUtils::GetInstance() {
    static UIUtils instance;
    return instance;
}

// Shared by the running sequence and _currentState, so the images can still be restored after the
// sequence is stopped.
struct UIUtils::FlashState {
    std::vector<engine::Handle<engine::Image>> images;
    // The copy flash: each image's own material, in image order, while the image shows a copy.
    std::vector<engine::MaterialProperties> originals;

    void SetBright(float value) const {
        for (const auto &handle : images)
            if (engine::Image *image = handle.Get())
                image->material().SetFloat("_Bright", value);
    }
    // The images as they were before the flash; the copies are dropped.
    void PutBack() {
        for (size_t i = 0; i < images.size(); ++i)
            if (engine::Image *image = images[i].Get()) {
                // The originals are filled only by a copy flash, so the other kinds skip this and
                // just get _Bright set back to 1.
                if (i < originals.size())
                    image->material() = originals[i];
                image->material().SetFloat("_Bright", 1.0f);
            }
        originals.clear();
    }
};

namespace {

// A full flash takes about a second: up from 1 to 10, a hold at the peak, then a fall that lasts
// twice as long as the rise.
constexpr float kRiseSeconds = 0.25f;
constexpr float kHoldSeconds = 0.25f;
constexpr float kFallSeconds = 0.5f;
constexpr float kPeak = 10.0f;

float FrameTime() { return engine::Engine::Current().time().deltaTime(); }

}  // namespace

void UIUtils::Bright(engine::Image *image) {
    StartFlash({image}, FlashKind::Single);
}

void UIUtils::BrightList(const std::vector<engine::Image *> &images) {
    StartFlash(images, FlashKind::List);
}

void UIUtils::BrightListCopy(const std::vector<engine::Image *> &images) {
    StartFlash(images, FlashKind::Copy);
}

void UIUtils::StopCurrent() {
    // Only a flash cut short needs PutBack; one that ran to its end has already reset the
    // brightness.
    if (_current.IsRunning()) {
        _current.Stop();
        if (_currentState)
            _currentState->PutBack();
    }
    _current.Reset();
    _currentState.reset();
}

void UIUtils::StartFlash(const std::vector<engine::Image *> &images, FlashKind kind) {
    // Must come before the new flash reads any material, or a copy flash would record a half-lit
    // material as the original.
    StopCurrent();
    Main *main = Main::GetInstance();
    if (!main) {
        engine::Log::Error("UIUtils: there is no Main object to run the image flash on");
        return;
    }
    auto state = std::make_shared<FlashState>();
    for (engine::Image *image : images)
        state->images.emplace_back(image);
    _currentState = state;
    _current = main->StartSequence(Flash(state, kind));
}

engine::Sequence UIUtils::Flash(std::shared_ptr<FlashState> state, FlashKind kind) {
    const bool single = kind == FlashKind::Single;
    if (single && (state->images.empty() || !state->images[0].Get()))
        co_return;
    if (kind == FlashKind::Copy)
        for (const auto &handle : state->images) {
            // An image that is gone still gets an entry, because PutBack pairs originals with
            // images by index.
            engine::Image *image = handle.Get();
            state->originals.push_back(image ? image->material() : engine::MaterialProperties{});
        }
    float tick = 0.0f;
    do {
        tick += FrameTime();
        // With frames of 0.05 s the first step is 0.05 / 0.25 = 0.2 of the way, so 1 + 9 * 0.2 =
        // 2.8.
        state->SetBright(engine::mathf::Lerp(1.0f, kPeak, tick / kRiseSeconds));
        co_await engine::NextFrame{};
        // Only a single flash ends with its image; a list goes on, and SetBright skips the images
        // that are gone.
        if (single && !state->images[0].Get())
            co_return;
    } while (tick < kRiseSeconds);
    state->SetBright(kPeak);
    co_await engine::WaitSeconds(kHoldSeconds);
    tick = 0.0f;
    do {
        if (single && !state->images[0].Get())
            co_return;
        tick += FrameTime();
        state->SetBright(engine::mathf::Lerp(kPeak, 1.0f, tick / kFallSeconds));
        co_await engine::NextFrame{};
    } while (tick < kFallSeconds);
    state->SetBright(1.0f);
    if (kind == FlashKind::Copy) {
        // Leaves one frame at normal brightness before the original materials return.
        co_await engine::NextFrame{};
        state->PutBack();
    }
}

bool UIUtils::IsOpenableUrl(std::string_view url) {
    // Control characters are refused; a NUL among them would cut the address short when it is
    // passed on as a C string.
    for (char c : url)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    std::string_view rest;
    if (StartsWithNoCase(url, "https://"))
        rest = url.substr(8);
    else if (StartsWithNoCase(url, "http://"))
        rest = url.substr(7);
    else
        return false;
    // Something must follow the scheme, and a third slash there would mean an empty host.
    return !rest.empty() && rest[0] != '/';
}

bool UIUtils::OpenURL(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        engine::Log::Error("OpenURL refused (only http and https addresses are opened): " + std::string(url));
        return false;
    }
    std::string opener = FindOnPath("xdg-open");
    if (opener.empty()) {
        engine::Log::Error("OpenURL: xdg-open was not found, cannot open " + std::string(url));
        return false;
    }
    std::string program = "xdg-open";
    std::string address(url);
    // No shell is involved, so the address arrives as one argument with characters such as &
    // unchanged. The array points into both strings, which must outlive the call.
    std::vector<char *> argv = {program.data(), address.data(), nullptr};
    if (!SpawnDetached(opener, argv)) {
        engine::Log::Error("OpenURL: could not start xdg-open for " + address);
        return false;
    }
    return true;
}

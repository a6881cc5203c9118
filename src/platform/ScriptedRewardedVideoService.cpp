/*
 * Plays back a list of outcomes as if an ad service had produced them. Each load takes the next
 * outcome and remembers it if a video was filled; showing then turns that outcome into playback
 * reports. Load, show and Emit all pass through Send, which either calls the listener directly or
 * uses one worker thread at a time.
 */
#include "platform/ScriptedRewardedVideoService.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "platform/RewardedVideoListener.h"

namespace {

std::optional<AdOutcome> OutcomeNamed(std::string_view name) {
    if (name == "fail")
        return AdOutcome::Fail;
    if (name == "filled")
        return AdOutcome::Filled;
    if (name == "completed")
        return AdOutcome::Completed;
    if (name == "closed early")
        return AdOutcome::ClosedEarly;
    return std::nullopt;
}

} // namespace

ScriptedRewardedVideoService::ScriptedRewardedVideoService(std::vector<AdOutcome> script, bool fromWorkerThread)
    : _script(std::move(script)), _fromWorkerThread(fromWorkerThread) {}

// The worker must be joined first: destroying a std::thread that is still joinable ends the
// program.
ScriptedRewardedVideoService::~ScriptedRewardedVideoService() {
    WaitIdle();
}

std::optional<std::vector<AdOutcome>> ScriptedRewardedVideoService::ParseScript(std::string_view text,
                                                                                const std::string &path) {
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // refuses.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_array()) {
        engine::Log::Error("Ads script refused, not a JSON list: " + path);
        return std::nullopt;
    }
    if (j.size() > kMaxScriptEntries) {
        engine::Log::Error("Ads script refused, more than " + std::to_string(kMaxScriptEntries) + " entries: " + path);
        return std::nullopt;
    }
    std::vector<AdOutcome> script;
    for (size_t i = 0; i < j.size(); ++i) {
        std::optional<AdOutcome> outcome = j[i].is_string() ? OutcomeNamed(j[i].get<std::string>()) : std::nullopt;
        if (!outcome) {
            // Entries are logged counting from 1, so a bad second name is reported as entry 2. One
            // bad entry refuses the whole script.
            engine::Log::Error("Ads script refused, entry " + std::to_string(i + 1) +
                               " is not \"fail\", \"filled\", \"completed\" or \"closed early\": " + path);
            return std::nullopt;
        }
        script.push_back(*outcome);
    }
    return script;
}

std::optional<std::vector<AdOutcome>> ScriptedRewardedVideoService::ReadScriptFile(const std::filesystem::path &path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // Checked before reading, so an oversized file is never loaded. Exactly 65536 bytes still
    // passes. A failed size query is reported below as unreadable.
    if (!error && size > kMaxScriptBytes) {
        engine::Log::Error("Ads script refused, larger than " + std::to_string(kMaxScriptBytes) +
                           " bytes: " + path.string());
        return std::nullopt;
    }
    std::optional<std::string> text = error ? std::nullopt : engine::AssetStore::ReadFile(path);
    if (!text) {
        engine::Log::Error("Ads script refused, it cannot be read: " + path.string());
        return std::nullopt;
    }
    return ParseScript(*text, path.string());
}

void ScriptedRewardedVideoService::LoadRewardVideoAd(const AdSlot &slot,
                                                     std::shared_ptr<RewardedVideoListener> listener) {
    // With the script "fail", "completed", request 0 fails, request 1 loads, and request 2 gets no
    // answer.
    const size_t index = static_cast<size_t>(_requests++);
    _lastSlot = slot;
    // Kept even when the script has run out, so Emit can still report on this request.
    _listener = listener;
    // Forgets the previous video, so a show after a failed or unanswered request reports nothing.
    _heldOutcome.reset();
    if (index >= _script.size())
        return;
    const AdOutcome outcome = _script[index];
    if (outcome == AdOutcome::Fail) {
        Send(listener, [](RewardedVideoListener &l) { l.OnRewardError(-1, "scripted failure"); });
        return;
    }
    _heldOutcome = outcome;
    // A "filled" video stops after its loaded report; the other two go on to cached.
    const bool downloads = outcome != AdOutcome::Filled;
    Send(listener, [downloads](RewardedVideoListener &l) {
        l.OnRewardVideoAdLoad();
        if (downloads)
            l.OnRewardVideoCached();
    });
}

void ScriptedRewardedVideoService::ShowRewardVideoAd() {
    ++_shows;
    // The show has already been counted, even if there is nothing to play.
    if (!_listener || !_heldOutcome)
        return;
    const bool completes = *_heldOutcome == AdOutcome::Completed;
    Send(_listener, [completes](RewardedVideoListener &l) {
        l.OnAdShow();
        if (completes)
            l.OnVideoComplete();
        l.OnAdClose();
    });
}

void ScriptedRewardedVideoService::Emit(std::function<void(RewardedVideoListener &)> report) {
    if (_listener)
        Send(_listener, std::move(report));
}

// Without the worker, reports run before the calling load or show returns. With it, a report must
// not lead back into Send, because a thread cannot join itself.
void ScriptedRewardedVideoService::Send(std::shared_ptr<RewardedVideoListener> listener,
                                        std::function<void(RewardedVideoListener &)> report) {
    if (!_fromWorkerThread) {
        report(*listener);
        return;
    }
    // One report batch at a time, in order: the previous one has been sent when the next starts.
    WaitIdle();
    // The thread holds its own share of the listener, which stays alive if a newer request
    // replaces _listener meanwhile.
    _worker = std::thread([listener = std::move(listener), report = std::move(report)] { report(*listener); });
}

void ScriptedRewardedVideoService::WaitIdle() {
    if (_worker.joinable())
        _worker.join();
}

/*
 * Turns a JSON document into an ordered list of states, one per usable clip, and finds states by
 * clip name. Parse checks the document, then builds the states one by one, using FindState both to
 * refuse duplicates and to resolve the idle clip. A state's index is its identity for the
 * animator, so the list is not changed after parsing.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AnimatorController> AnimatorController::Parse(const nlohmann::json &json, const std::string &source) {
    // The key is tested first because reading a missing key from a const JSON object is undefined.
    if (!json.is_object() || !json.contains("clips") || !json["clips"].is_array()) {
        Log::Error("Animator controller " + source + " needs a \"clips\" list");
        return nullptr;
    }
    const nlohmann::json &clips = json["clips"];
    if (clips.size() > static_cast<size_t>(kMaxClips)) {
        Log::Error("Animator controller " + source + " has more than " + std::to_string(kMaxClips) + " clips");
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    int index = 0;
    for (const auto &entry : clips) {
        // The index counts skipped entries too, so it is the position in the document. It can
        // differ from the state index: if the second of three clips is unusable, the third becomes
        // state 1.
        std::optional<AnimationClip> clip = AnimationClip::Parse(entry, source, index++);
        if (!clip)
            continue;
        if (controller->FindState(clip->name) >= 0) {
            Log::Error("Animator controller " + source + ": clip " + clip->name + " is listed twice; the first stays");
            continue;
        }
        State state;
        if (auto it = entry.find("behaviours"); it != entry.end()) {
            // A list that is too long or of the wrong type is dropped whole, while the clip stays
            // usable.
            if (!it->is_array() || it->size() > static_cast<size_t>(kMaxBehavioursPerState)) {
                Log::Error("Animator controller " + source + ": behaviours of " + clip->name +
                           " must be a list of at most " + std::to_string(kMaxBehavioursPerState));
            } else {
                for (const auto &b : *it) {
                    if (!b.is_object() || !b.contains("type") || !b["type"].is_string()) {
                        Log::Error("Animator controller " + source + ": a behaviour of " + clip->name + " has no type");
                        continue;
                    }
                    // Fields are stored unread, since the behaviour type is looked up only when an
                    // animator builds its behaviours. Missing fields become an empty object.
                    state.behaviours.push_back(
                        {b["type"].get<std::string>(), b.value("fields", nlohmann::json::object())});
                }
            }
        }
        // Comes last because it moves the clip away, and the messages above still need its name.
        state.clip = std::make_shared<const AnimationClip>(std::move(*clip));
        controller->_states.push_back(std::move(state));
    }
    // Also guarantees that the default idle index 0 refers to a real state.
    if (controller->_states.empty()) {
        Log::Error("Animator controller " + source + " has no usable clip");
        return nullptr;
    }
    // Resolved after all clips are in, so idle may name a clip anywhere in the list.
    if (auto it = json.find("idle"); it != json.end()) {
        int idle = it->is_string() ? controller->FindState(it->get<std::string>()) : -1;
        if (idle < 0)
            Log::Error("Animator controller " + source +
                       ": the idle clip is not one of its clips; the first clip is used");
        else
            controller->_idleState = idle;
    }
    return controller;
}

std::vector<std::string> AnimatorController::ClipNames() const {
    std::vector<std::string> names;
    names.reserve(_states.size());
    for (const State &s : _states)
        names.push_back(s.clip->name);
    return names;
}

// Exact, case-sensitive match. Names are unique after Parse, so there is at most one hit.
int AnimatorController::FindState(std::string_view clipName) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].clip->name == clipName)
            return static_cast<int>(i);
    return -1;
}

} // namespace engine

/*
 * Holds a queue of scripted draws and a replaceable shatter action, both shared by the whole
 * program. Each is consulted first, and the engine or UIFragmentManager serves when it is empty.
 */
#include "ui/screens/kit/screenHooks.h"

#include <algorithm>
#include <deque>

#include "battle/manager/UIFragmentManager.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"

namespace screenkit {

namespace {

std::deque<int> &Script() {
    static std::deque<int> script;
    return script;
}

std::function<void()> &ShatterHook() {
    static std::function<void()> hook;
    return hook;
}

} // namespace

int Draw(int minInclusive, int maxExclusive) {
    // An empty range returns its lower bound without using up a scripted value.
    if (maxExclusive <= minInclusive)
        return minInclusive;
    if (!Script().empty()) {
        int value = Script().front();
        Script().pop_front();
        // The upper bound is exclusive, hence the minus one: a scripted 25 in Draw(0, 10) gives 9.
        return std::clamp(value, minInclusive, maxExclusive - 1);
    }
    return engine::Engine::Current().random().Range(minInclusive, maxExclusive);
}

void ScriptDraws(std::vector<int> values) {
    Script().assign(values.begin(), values.end());
}

void Shatter() {
    if (const auto &hook = ShatterHook())
        hook();
    else
        UIFragmentManager::Get().StartBreak();
}

void SetShatterHook(std::function<void()> hook) {
    ShatterHook() = std::move(hook);
}

} // namespace screenkit

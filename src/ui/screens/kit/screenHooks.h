#pragma once

#include <functional>
#include <vector>

// Two things the screens do that tests need to pin down: a random draw and the screen shatter.
namespace screenkit {

// An integer in [minInclusive, maxExclusive) from the engine's random source, or the next
// scripted value while a script is set (a scripted value outside the range is clamped into it).
int Draw(int minInclusive, int maxExclusive);
// Values the next draws return, in order; the engine's source takes over once they are used.
void ScriptDraws(std::vector<int> values);

// Starts the screen-shatter transition (UIFragmentManager::StartBreak), or the installed hook.
void Shatter();
// Replaces the shatter; an empty hook restores it.
void SetShatterHook(std::function<void()> hook);

} // namespace screenkit

#pragma once

#include <cstdint>

// Where the one tap-aimed skill of the battle stands: nothing waits, a skill waits for its aim, or
// the aim is set and the release may fire it.
enum class TapSkillStage : int32_t { Wait = 0, Tap = 1, Play = 2 };

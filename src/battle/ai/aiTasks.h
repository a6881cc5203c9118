#pragma once

#include <string_view>

namespace engine {
class Engine;
}

// The game's behaviour-tree vocabulary: every condition and action registered under the name
// tree assets use, with its shared variables, and the stock idle action's hook (it idles the
// owner unless it idles already). Called once per engine by the game's component registration.
void RegisterAITasks(engine::Engine &engine);

namespace aitasks {

// The tasks that treat their candidates as enemies with a claim: only player-side trees may use
// them (the content validator checks it).
bool IsPlayerSideOnly(std::string_view taskName);

} // namespace aitasks

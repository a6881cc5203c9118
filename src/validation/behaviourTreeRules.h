#pragma once

class ContentValidator;

namespace engine {
class Engine;
}

// The content validator's check of the behaviour trees: every tree a character body names (an
// enemy's taming variant, its aiFile + "Xunhua", too when the body allows taming) and every tree
// under "AI" must load without a logged problem (unknown tasks, variables or types), and a tree
// an enemy body names may not use the player-side tasks that claim enemies. Called from
// ContentValidator::Run after the tables are loaded.
void CheckBehaviourTrees(ContentValidator &validator, engine::Engine &engine);

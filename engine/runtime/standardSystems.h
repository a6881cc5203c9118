#pragma once

namespace engine {

class Engine;

// Adds the engine's own systems to an engine (audio, animation, physics queries, behaviour trees,
// debug drawing), registers their asset types with its store and their component types with its
// registry. The engine's constructor calls it. Audio goes through SDL_mixer when the engine is not
// headless and an audio device opens, else through the silent recording backend.
void InstallStandardSystems(Engine &engine);

}  // namespace engine

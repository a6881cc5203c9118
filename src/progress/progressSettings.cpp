/*
 * Chooses which settings store and random source the progress code uses. SettingsBinding objects
 * form a stack through their saved previous pointers, and each bind or unbind raises a generation
 * number by which cached amounts can be recognised as stale.
 */
#include "progress/progressSettings.h"

#include <memory>

#include "engine/assets/SettingsStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"

namespace progress {

namespace {

// Not owned: the bound store must outlive its binding.
engine::SettingsStore *g_bound = nullptr;
uint64_t g_generation = 1;

} // namespace

engine::SettingsStore &Settings() {
    if (g_bound)
        return *g_bound;
    if (engine::Engine *running = engine::Engine::CurrentOrNull())
        return running->settings();
    // Created once and kept for the whole run, so later calls see earlier writes.
    static std::unique_ptr<engine::SettingsStore> standIn;
    if (!standIn) {
        engine::Log::Error("Progress used without a settings store; its changes are not kept");
        standIn = std::make_unique<engine::SettingsStore>(std::filesystem::path());
    }
    return *standIn;
}

engine::Random &RandomSource() {
    if (engine::Engine *running = engine::Engine::CurrentOrNull())
        return running->random();
    static engine::Random standIn;
    return standIn;
}

uint64_t SettingsGeneration() {
    return g_generation;
}

SettingsBinding::SettingsBinding(engine::SettingsStore &store) : _previous(g_bound) {
    g_bound = &store;
    ++g_generation;
}

// Bindings must end in reverse order of creation, or an older store would be put back too early.
SettingsBinding::~SettingsBinding() {
    g_bound = _previous;
    ++g_generation;
}

} // namespace progress

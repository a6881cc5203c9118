#pragma once

#include <cstdint>

namespace engine {
class Random;
class SettingsStore;
} // namespace engine

// The settings store the progress managers keep their keys in. Their state is class-wide, so the
// owner of a run (MyGameManager) binds its store for as long as it lives; tests bind their own.
namespace progress {

// The bound store; without one, the running engine's (logged once when there is neither, and a
// store in memory stands in).
engine::SettingsStore &Settings();
// Changes whenever another store is bound, so holders of a store's amounts can tell theirs went.
uint64_t SettingsGeneration();

// The running engine's random source (a fixed-seed one without an engine).
engine::Random &RandomSource();

// Binds a store for its lifetime and restores the earlier binding afterwards.
class SettingsBinding {
public:
    explicit SettingsBinding(engine::SettingsStore &store);
    ~SettingsBinding();
    SettingsBinding(const SettingsBinding &) = delete;
    SettingsBinding &operator=(const SettingsBinding &) = delete;

private:
    engine::SettingsStore *_previous = nullptr;
};

} // namespace progress

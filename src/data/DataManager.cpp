/*
 * Adds an offset to an integer on its way into the engine settings and takes it off again on
 * reading.
 */
#include "data/DataManager.h"

#include "engine/runtime/Engine.h"

void DataManager::SetInt(std::string_view key, int value) {
    uint32_t stored = static_cast<uint32_t>(value) + kOffset;
    engine::Engine::Current().settings().SetInt(key, static_cast<int>(stored));
}

int DataManager::GetInt(std::string_view key) {
    // The default is the offset itself, so a missing key becomes 0 after the subtraction.
    uint32_t stored = static_cast<uint32_t>(engine::Engine::Current().settings().GetInt(key, static_cast<int>(kOffset)));
    return static_cast<int>(stored - kOffset);
}

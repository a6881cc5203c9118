#pragma once

#include <filesystem>

// The enemy side's generated content, written into an asset folder that already holds the enemy
// and crystal bodies (their skill settings are rewritten in place).
namespace enemycontent {

// Writes the skills, buffs, trees and effect bodies and patches the bodies; false, with a line
// on stderr, when a file does not read or write.
bool Write(const std::filesystem::path &assets);

} // namespace enemycontent

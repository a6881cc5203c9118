#pragma once

#include <string>

// The screens' sounds and music play on the main camera (none is fine: they play unparented).
namespace screensound {

void Play(const std::string &path, bool loop = false, bool isMusic = false);
void Stop(const std::string &path);

} // namespace screensound

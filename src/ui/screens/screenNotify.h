#pragma once

#include <any>
#include <string_view>
#include <vector>

// The screens send on the game's bus; nothing is sent while the bus is gone (shut-down).
namespace screennotify {

void Send(std::string_view name, std::vector<std::any> args = {});

} // namespace screennotify

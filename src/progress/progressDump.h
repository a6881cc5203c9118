#pragma once

#include <iosfwd>

// The persisted progress as the managers hold it, one "name = value" line each, in a fixed
// order: what a restart must give back. The progress driver prints it; tests compare it.
namespace progressdump {

void Write(std::ostream &out);

} // namespace progressdump

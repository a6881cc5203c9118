#pragma once

#include <string>

// One broken thing the content validator found: the file (relative to the asset root, with its
// extension), the 1-based line (0 when the problem belongs to the file as a whole) and what is
// wrong.
struct ContentProblem {
    std::string file;
    int line = 0;
    std::string message;

    // "file:line: message" (line left out when 0).
    std::string ToString() const {
        return file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message;
    }
};

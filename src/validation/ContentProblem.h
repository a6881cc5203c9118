#pragma once

#include <string>

// One broken thing the content validator found: the file (relative to the asset root, with its
// extension), the 1-based line (0 when the problem belongs to the file as a whole) and what is
// wrong. A warning does not fail the check (a table row that leaves out its trailing cells).
struct ContentProblem {
    std::string file;
    int line = 0;
    std::string message;
    bool warning = false;

    // "file:line: message" (line left out when 0), with "warning: " before a warning's message.
    std::string ToString() const {
        return file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + (warning ? "warning: " : "") +
               message;
    }
};

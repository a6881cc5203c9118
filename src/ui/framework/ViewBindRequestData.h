#pragma once

#include <any>
#include <string>

// A notification to send again when a stacked view comes back (the view stack carries it from one
// record of a name to the next).
struct ViewBindRequestData {
    bool isMutexVerticalData = false;
    std::string NotifyMessage;
    std::any Data;
};

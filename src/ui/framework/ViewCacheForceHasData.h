#pragma once

#include <any>

// One entry of a view's cache record.
struct ViewCacheForceHasData {
    std::any data;
    bool isForce = false;
};

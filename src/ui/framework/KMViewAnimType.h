#pragma once

#include "engine/core/FieldTraits.h"

// Which animation of a view panel an animation piece serves: the bring-in (show) or the
// bring-back (hide).
enum class KMViewAnimType { BringIn = 0, BringBack = 1 };

template <> struct engine::EnumNames<KMViewAnimType> {
    static constexpr std::pair<const char *, int> values[] = {{"BringIn", 0}, {"BringBack", 1}};
};

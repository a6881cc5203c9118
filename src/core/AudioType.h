#pragma once

#include <cstdint>

// The playback state of one AudioClipItem.
enum class AudioType : int32_t {
    Loading = 0,
    Playing = 1,
    Stoping = 2,
    Stoped = 3,
};

#pragma once

// Kept for the audio path conventions; it has no members yet.
class AudioPathUtils {
public:
    AudioPathUtils() = default;
};

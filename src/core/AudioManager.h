#pragma once

// Music and sound playback by asset path, held by Main, which initialises it last and ticks it
// once per frame, third. The playback, the mute flags and the volume arrive with the audio
// backend; until then both calls do nothing.
class AudioManager {
public:
    AudioManager() = default;

    void OnInit() {}
    void OnUpdate() {}
};

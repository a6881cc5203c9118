#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
}

// For scene objects that carry their own audio source: Play hands the source to the AudioManager
// under audioPath; disabling fades that path out.
class AudioController : public engine::Component {
public:
    // Set on the template; not read.
    bool isPlay = false;
    bool isMusic = false;
    engine::Handle<engine::AudioSource> audioSource;
    std::string audioPath;
    // The path of the controller enabled last.
    static inline std::string sceneAudiopath;

    // Stops sceneAudiopath.
    static void StopAudio();
    void Play();

    void OnEnable() override;
    void OnDisable() override;
};

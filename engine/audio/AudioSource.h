#pragma once

#include <memory>

#include "engine/assets/AssetField.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class ComponentRegistry;

// Plays one clip on a mixer channel of its own: volume 0..1, mute kept apart from the volume, loop
// (read when playback starts), play from the start, stop, is-playing. Disabling the source or
// deactivating its object stops it. Template fields: "clip" (asset path), "volume", "loop", "mute".
class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip> &clip() const { return _clip; }
    // A new clip stops what is playing.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return _volume; }
    void SetVolume(float volume);
    bool mute() const { return _mute; }
    void SetMute(bool mute);
    bool loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    // Starts the clip from its beginning (restarting it when it plays); nothing without a clip.
    void Play();
    void Stop();
    bool isPlaying() const;
    // The channel the source plays on, -1 before its first Play.
    int channel() const { return _channel; }

    void OnDisable() override;
    void OnDestroy() override;

    static void RegisterType(ComponentRegistry &registry);

private:
    float EffectiveVolume() const;

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.0f;
    bool _mute = false;
    bool _loop = false;
    int _channel = -1;
};

}  // namespace engine

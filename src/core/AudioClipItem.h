#pragma once

#include <memory>
#include <string>

#include "core/AudioType.h"
#include "engine/core/Handle.h"

namespace engine {
class AssetRequest;
class AudioClip;
class AudioSource;
class Engine;
class GameObject;
class Transform;
} // namespace engine

// The playback record of one asset path: one audio source of its own, created on first use and
// kept for the run. AudioManager owns the items and steps them once per frame.
class AudioClipItem {
public:
    static constexpr float kMusicVolume = 0.6f;
    static constexpr float kSoundVolume = 1.0f;

    engine::Handle<engine::GameObject> go;
    engine::Handle<engine::AudioSource> audioSource;
    std::shared_ptr<engine::AudioClip> audioClip;
    AudioType audioType = AudioType::Loading;
    bool isMusic = false;

    // Starts the asynchronous load of path and makes the source's object under parent (or at the
    // scene root); the item plays once the clip has arrived.
    void OnLoad(engine::Engine &engine, const std::string &path, bool isLoop, engine::Transform *parent, bool isMusic);
    // Takes over a source a scene object already carries and starts it at once.
    void OnInit(engine::AudioSource *source, bool isMusic, bool isLoop);
    // Restarts the source from the beginning one frame from now. While the clip is still loading
    // the item stays loading and plays with this loop flag when the clip arrives.
    void Play(bool isLoop);
    // The one-second fade-out, from level 1.0; a stop while loading also cancels the pending play.
    void Stop();
    void Stopped();
    void OnUpdate(float deltaTime);

    void MusicMute(bool mute);
    void SoundMute(bool mute);
    void Mute(bool mute);
    void SetVolumn(float volume);

    bool isLoop() const { return _isloop; }
    bool isLoadPending() const { return _rr != nullptr; }

private:
    void AttachLoadedClip();
    void StartSourceNextFrame();

    bool _isloop = false;
    std::shared_ptr<engine::AssetRequest> _rr;
    // A play asked for (by the first load or by Play) that waits for the clip.
    bool _playWhenLoaded = false;
    float _tick = 0.0f;
};

#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class AudioSource;
class Engine;
class Transform;
} // namespace engine

class AudioClipItem;

// Music and sounds by asset path. Each path gets one AudioClipItem, made on first use and kept for
// the run; playing a path again restarts its source. Main creates it, initialises it last (the
// mute and volume settings) and ticks it once per frame. Callers pass the main camera's node as
// parent, play music looped with isMusic set and sounds once without.
class AudioManager {
public:
    // Mute flags and volume for the run; OnInit restores them from the settings store.
    static inline bool isMusicMute = false;
    static inline bool isSoundMute = false;
    static inline float volume = 1.0f;

    explicit AudioManager(engine::Engine &engine);
    ~AudioManager();
    AudioManager(const AudioManager &) = delete;
    AudioManager &operator=(const AudioManager &) = delete;

    // Reads "music_mute", "sound_mute" and "volume", writing the defaults of missing keys.
    void OnInit();
    void PlayAudio(const std::string &audioName, bool isLoop, engine::Transform *parent, bool isMusic);
    // Registers a source a scene object carries (AudioController::Play).
    void AddAudio(engine::AudioSource *source, const std::string &audioPath, bool isMusic);
    // Fades the path's item out over one second; an unknown path is ignored.
    void StopAudio(const std::string &audioName);
    // Flip the flag, store it, apply it to the existing items of that kind.
    void SetMusicMute();
    void SetSoundMute();
    // Stores the volume and sets every source to it; Play does not apply it (kept as designed).
    void SetVolume(float value);
    void OnUpdate();

    // The item of a path, or null (tests and the settings screen read states).
    AudioClipItem *Find(const std::string &audioName) const;
    const std::vector<AudioClipItem *> &clipList() const { return _clipList; }

private:
    engine::Engine &_engine;
    std::unordered_map<std::string, std::unique_ptr<AudioClipItem>> _audioClipMap;
    std::vector<AudioClipItem *> _clipList;
};

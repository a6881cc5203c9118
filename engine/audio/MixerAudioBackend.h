#pragma once

#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

// Sound through SDL_mixer. Every clip, music included, is decoded whole into a chunk and played on a
// channel of its own, so that two music items can overlap while one fades out. Chunks still held by
// cached clips when the device closes are freed with it.
class MixerAudioBackend : public AudioBackend {
public:
    // Opens the default audio device; null with the reason in error when none opens.
    static std::unique_ptr<MixerAudioBackend> Open(std::string *error);
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend &) = delete;
    MixerAudioBackend &operator=(const MixerAudioBackend &) = delete;

    const char *name() const override { return "SDL_mixer"; }
    std::unique_ptr<AudioClipData> Decode(const std::string &bytes, const AudioInfo &info, std::string *error) override;
    void EnsureChannels(int count) override;
    void Play(int channel, const AudioClip &clip, bool loop, float volume) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override;

private:
    class Chunk;
    MixerAudioBackend() = default;

    std::set<Chunk *> _chunks;
    int _channels = 0;
};

}  // namespace engine

#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// The sound output under the audio system: SDL_mixer when an audio device opens, the silent
// recording backend for headless runs and tests. Channels are numbered from 0; the audio system
// gives every playing source a channel of its own.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual const char *name() const = 0;
    // Playable data for a clip file whose header was read already; null with the reason in error when
    // the backend cannot decode it.
    virtual std::unique_ptr<AudioClipData> Decode(const std::string &bytes, const AudioInfo &info,
                                                  std::string *error) = 0;
    // At least this many channels exist afterwards.
    virtual void EnsureChannels(int count) = 0;
    // Starts the clip from its beginning on the channel (stopping what played there); volume 0..1.
    virtual void Play(int channel, const AudioClip &clip, bool loop, float volume) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    // The real time that passed since the last frame, once per frame.
    virtual void Advance(float seconds) { (void)seconds; }
};

}  // namespace engine

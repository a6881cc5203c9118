#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

// The silent backend: plays nothing, records every call and advances each channel's playback
// position with the frame clock, so that a non-looping clip stops playing once its length has
// passed (tests assert that a sound ended; headless runs behave like runs with sound).
class NullAudioBackend : public AudioBackend {
public:
    struct Call {
        enum class Kind { Play, Stop, SetVolume };
        Kind kind = Kind::Play;
        int channel = -1;
        // The clip's asset path (Play only).
        std::string clip;
        bool loop = false;
        float volume = 0.0f;
    };

    const char *name() const override { return "null"; }
    std::unique_ptr<AudioClipData> Decode(const std::string &bytes, const AudioInfo &info, std::string *error) override;
    void EnsureChannels(int count) override;
    void Play(int channel, const AudioClip &clip, bool loop, float volume) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    bool IsPlaying(int channel) const override;
    void Advance(float seconds) override;

    const std::vector<Call> &calls() const { return _calls; }
    void ClearCalls() { _calls.clear(); }
    // Seconds played on the channel since its last Play (wrapped for loops); 0 when stopped.
    double Position(int channel) const;
    float Volume(int channel) const;

private:
    struct Channel {
        double length = 0.0;
        double position = 0.0;
        float volume = 1.0f;
        bool loop = false;
        bool playing = false;
    };
    Channel *Find(int channel);
    const Channel *Find(int channel) const;

    std::vector<Channel> _channels;
    std::vector<Call> _calls;
};

}  // namespace engine

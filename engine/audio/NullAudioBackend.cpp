/*
 * Simulates playback without a device by keeping a length, position and volume for the channels
 * and a log of the calls made. Play resets a channel's state, Advance moves the playing channels
 * forward, and IsPlaying and Position read the result. EnsureChannels must have created a channel
 * before its state can change; until then queries on it report silence.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cmath>

namespace engine {

namespace {

// Float frame deltas add up with rounding error; a clip counts as ended this close to its length.
constexpr double kEndTolerance = 1e-6;

}  // namespace

std::unique_ptr<AudioClipData> NullAudioBackend::Decode(const std::string &, const AudioInfo &, std::string *) {
    // The bytes are not looked at, so this succeeds for whatever input it is given.
    return std::make_unique<AudioClipData>();
}

void NullAudioBackend::EnsureChannels(int count) {
    if (count > static_cast<int>(_channels.size()))
        _channels.resize(static_cast<size_t>(count));
}

// The shared range check: null for a negative number or one past the channels made so far. The
// pointer goes stale when EnsureChannels grows the vector.
NullAudioBackend::Channel *NullAudioBackend::Find(int channel) {
    return channel >= 0 && channel < static_cast<int>(_channels.size()) ? &_channels[static_cast<size_t>(channel)] : nullptr;
}

const NullAudioBackend::Channel *NullAudioBackend::Find(int channel) const {
    return const_cast<NullAudioBackend *>(this)->Find(channel);
}

void NullAudioBackend::Play(int channel, const AudioClip &clip, bool loop, float volume) {
    // Logged before the channel lookup, so a Play on a channel that does not exist still shows up
    // in calls().
    _calls.push_back({Call::Kind::Play, channel, clip.path(), loop, volume});
    if (Channel *c = Find(channel))
        *c = Channel{clip.length(), 0.0, volume, loop, true};
}

void NullAudioBackend::Stop(int channel) {
    _calls.push_back({Call::Kind::Stop, channel, {}, false, 0.0f});
    if (Channel *c = Find(channel)) {
        c->playing = false;
        c->position = 0.0;
    }
}

void NullAudioBackend::SetVolume(int channel, float volume) {
    _calls.push_back({Call::Kind::SetVolume, channel, {}, false, volume});
    if (Channel *c = Find(channel))
        c->volume = volume;
}

bool NullAudioBackend::IsPlaying(int channel) const {
    const Channel *c = Find(channel);
    return c && c->playing;
}

double NullAudioBackend::Position(int channel) const {
    const Channel *c = Find(channel);
    return c && c->playing ? c->position : 0.0;
}

float NullAudioBackend::Volume(int channel) const {
    const Channel *c = Find(channel);
    return c ? c->volume : 0.0f;
}

void NullAudioBackend::Advance(float seconds) {
    for (Channel &c : _channels) {
        if (!c.playing)
            continue;
        c.position += seconds;
        if (c.position + kEndTolerance < c.length)
            continue;
        // A loop of zero length takes the other branch and stops, since fmod by zero would leave
        // NaN as the position.
        if (c.loop && c.length > 0.0) {
            // Keeps the overshoot so that loops do not drift: position 2.3 in a clip of length 2.0
            // continues at 0.3.
            c.position = std::fmod(c.position, c.length);
        } else {
            c.playing = false;
            c.position = 0.0;
        }
    }
}

}  // namespace engine

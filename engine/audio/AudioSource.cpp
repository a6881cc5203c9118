/*
 * Plays a clip by driving one mixer channel through the backend of the current audio system. The
 * channel is taken on the first successful Play and kept through stops and disabling until
 * destruction hands it back. The audio system is looked up when needed, and without one playback
 * calls do nothing.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"

namespace engine {

// Clamped here as well as in SetVolume, because the registered "volume" field refers to the member
// directly.
float AudioSource::EffectiveVolume() const { return _mute ? 0.0f : std::clamp(_volume, 0.0f, 1.0f); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == _clip)
        return;
    // Stops while the old clip is still held: dropping its last reference would free the data
    // being played.
    Stop();
    _clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    AudioSystem *audio = AudioSystem::Current();
    if (audio && _channel >= 0)
        audio->backend().SetVolume(_channel, EffectiveVolume());
}

void AudioSource::SetMute(bool mute) {
    _mute = mute;
    AudioSystem *audio = AudioSystem::Current();
    if (audio && _channel >= 0)
        audio->backend().SetVolume(_channel, EffectiveVolume());
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play a disabled audio source: " + name());
        return;
    }
    AudioSystem *audio = AudioSystem::Current();
    if (!audio || !_clip)
        return;
    // A failed acquire leaves the channel at -1, so the next Play tries again.
    if (_channel < 0)
        _channel = audio->AcquireChannel();
    if (_channel >= 0)
        audio->backend().Play(_channel, *_clip, _loop, EffectiveVolume());
}

void AudioSource::Stop() {
    AudioSystem *audio = AudioSystem::Current();
    if (audio && _channel >= 0 && audio->backend().IsPlaying(_channel))
        audio->backend().Stop(_channel);
}

bool AudioSource::isPlaying() const {
    AudioSystem *audio = AudioSystem::Current();
    return audio && _channel >= 0 && audio->backend().IsPlaying(_channel);
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    AudioSystem *audio = AudioSystem::Current();
    if (audio && _channel >= 0) {
        // Silenced before release, because the next source may be given this same number.
        // Resetting to -1 afterwards prevents a second release.
        audio->backend().Stop(_channel);
        audio->ReleaseChannel(_channel);
    }
    _channel = -1;
}

void AudioSource::RegisterType(ComponentRegistry &registry) {
    registry.Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::_clip)
        .Field("volume", &AudioSource::_volume)
        .Field("loop", &AudioSource::_loop)
        .Field("mute", &AudioSource::_mute);
}

}  // namespace engine

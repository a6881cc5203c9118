/*
 * Turns encoded audio bytes into SDL_mixer chunks and plays them on numbered mixer channels. Open
 * brings up the SDL audio subsystem and the device before a backend exists; Decode then makes clip
 * data that registers itself in _chunks, and Play gets that data back from the clip. Backend and
 * chunks point at one another, so whichever is destroyed first unhooks the other. Channel numbers
 * outside the allocated range are ignored, so EnsureChannels has to come before Play.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {

class MixerAudioBackend::Chunk : public AudioClipData {
public:
    Chunk(MixerAudioBackend *backend, Mix_Chunk *mixChunk) : owner(backend), chunk(mixChunk) { owner->_chunks.insert(this); }
    ~Chunk() override { Release(); }
    // Runs from the destructor or from the closing backend, whichever comes first. Clearing both
    // pointers turns a second call into a no-op and makes Play skip a clip that outlived the
    // device.
    void Release() {
        if (owner) {
            owner->_chunks.erase(this);
            Mix_FreeChunk(chunk);
        }
        owner = nullptr;
        chunk = nullptr;
    }

    MixerAudioBackend *owner = nullptr;
    Mix_Chunk *chunk = nullptr;
};

namespace {

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

std::unique_ptr<MixerAudioBackend> MixerAudioBackend::Open(std::string *error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error)
            *error = SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        if (error)
            *error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioBackend> backend(new MixerAudioBackend());
    // Passing -1 changes nothing and returns how many channels the mixer already has.
    backend->_channels = Mix_AllocateChannels(-1);
    return backend;
}

MixerAudioBackend::~MixerAudioBackend() {
    Mix_HaltChannel(-1);
    // Release erases from _chunks, which would invalidate the iterator of a loop over the set
    // itself, so the loop walks a copy.
    std::set<Chunk *> chunks = _chunks;
    for (Chunk *c : chunks)
        c->Release();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioClipData> MixerAudioBackend::Decode(const std::string &bytes, const AudioInfo &, std::string *error) {
    SDL_RWops *rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Closed here: SDL_mixer leaves the stream open when it does not recognise the format.
    Mix_Chunk *chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw)
        SDL_RWclose(rw);
    if (!chunk) {
        if (error)
            *error = Mix_GetError();
        return nullptr;
    }
    return std::make_unique<Chunk>(this, chunk);
}

void MixerAudioBackend::EnsureChannels(int count) {
    // At least doubling keeps reallocations rare: with 8 channels, asking for 9 allocates 16.
    if (count > _channels)
        _channels = Mix_AllocateChannels(std::max(count, _channels * 2));
}

void MixerAudioBackend::Play(int channel, const AudioClip &clip, bool loop, float volume) {
    const auto *data = dynamic_cast<const Chunk *>(clip.data());
    if (!data || !data->chunk || channel < 0 || channel >= _channels)
        return;
    Mix_Volume(channel, MixVolume(volume));
    Mix_PlayChannel(channel, data->chunk, loop ? -1 : 0);
}

void MixerAudioBackend::Stop(int channel) {
    if (channel >= 0 && channel < _channels)
        Mix_HaltChannel(channel);
}

void MixerAudioBackend::SetVolume(int channel, float volume) {
    if (channel >= 0 && channel < _channels)
        Mix_Volume(channel, MixVolume(volume));
}

bool MixerAudioBackend::IsPlaying(int channel) const {
    return channel >= 0 && channel < _channels && Mix_Playing(channel) != 0;
}

}  // namespace engine

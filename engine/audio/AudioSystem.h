#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/EngineSystem.h"

namespace engine {

class AssetStore;
class Time;

// Owns the audio backend, hands out mixer channels to audio sources and reads clips for the asset
// store (".wav", then ".ogg"; synchronous and asynchronous loads both go through the store). Each
// frame it tells the backend how much real time passed. Reach it with AudioSystem::Current().
class AudioSystem : public EngineSystem {
public:
    // More sources than this playing at once is a fault in the caller; Play then does nothing.
    static constexpr int kMaxChannels = 1024;

    AudioSystem(std::unique_ptr<AudioBackend> backend, Time &time);
    ~AudioSystem() override;

    // The audio of the running engine, or null.
    static AudioSystem *Current();

    AudioBackend &backend() { return *_backend; }
    // Makes AudioClip loadable from the store.
    void RegisterAssetType(AssetStore &store);

    // A free channel, or -1 (logged) when all kMaxChannels are taken.
    int AcquireChannel();
    void ReleaseChannel(int channel);

    void Input() override;

private:
    std::unique_ptr<AudioBackend> _backend;
    Time &_time;
    std::vector<int> _freeChannels;
    int _channelCount = 0;
};

}  // namespace engine

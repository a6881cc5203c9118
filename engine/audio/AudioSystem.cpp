/*
 * Loads sound files as clips, hands out channel numbers and passes frame time to the backend. A
 * load checks the size, reads the bytes, parses the header and decodes, and the first step that
 * fails ends it with null. Released channel numbers are reused before new ones are created.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/EngineContext.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Larger files are not sounds the game ships; refusing them keeps a bad path from eating memory.
constexpr uintmax_t kMaxClipFileBytes = 256u * 1024u * 1024u;

}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend, Time &time)
    : _backend(std::move(backend)), _time(time) {}

AudioSystem::~AudioSystem() = default;

AudioSystem *AudioSystem::Current() {
    EngineContext *engine = EngineContext::CurrentOrNull();
    return engine ? engine->GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::RegisterAssetType(AssetStore &store) {
    // The loader finds the audio system at load time: cached loaders may outlive it at shutdown.
    store.RegisterType<AudioClip>({".wav", ".ogg"}, [](AssetStore &, const std::string &path,
                                                       const std::filesystem::path &file) -> std::shared_ptr<Asset> {
        AudioSystem *audio = Current();
        if (!audio) {
            Log::Error("Audio clip " + path + " cannot load: no audio system");
            return nullptr;
        }
        std::error_code ec;
        // With an error code file_size does not throw; on failure it returns the largest value and
        // sets the code, so an unreadable file is refused here too.
        if (std::filesystem::file_size(file, ec) > kMaxClipFileBytes || ec) {
            Log::Error("Audio clip " + path + " is too large or unreadable");
            return nullptr;
        }
        std::optional<std::string> bytes = AssetStore::ReadFile(file);
        if (!bytes)
            return nullptr;
        std::string why;
        std::optional<AudioInfo> info = ReadAudioInfo(*bytes, &why);
        if (!info) {
            Log::Error("Audio clip " + path + " is not readable: " + why);
            return nullptr;
        }
        std::unique_ptr<AudioClipData> data = audio->_backend->Decode(*bytes, *info, &why);
        if (!data) {
            Log::Error("Audio clip " + path + " could not be decoded: " + why);
            return nullptr;
        }
        return std::make_shared<AudioClip>(*info, std::move(data));
    });
}

int AudioSystem::AcquireChannel() {
    if (!_freeChannels.empty()) {
        int channel = _freeChannels.back();
        _freeChannels.pop_back();
        return channel;
    }
    // Reached only when no released channel is waiting. The count never goes down, so numbers run
    // from 0 to 1023.
    if (_channelCount >= kMaxChannels) {
        Log::Error("No free audio channel: " + std::to_string(kMaxChannels) + " sources hold one each");
        return -1;
    }
    int channel = _channelCount++;
    // The count has already been raised, so handing out channel 0 asks for one channel.
    _backend->EnsureChannels(_channelCount);
    return channel;
}

// Ignores -1 and numbers not handed out yet. A channel must be released once per acquire: a number
// listed twice would go to two sources.
void AudioSystem::ReleaseChannel(int channel) {
    if (channel >= 0 && channel < _channelCount)
        _freeChannels.push_back(channel);
}

// Unscaled time keeps the backend's clock independent of the game's time scale.
void AudioSystem::Input() { _backend->Advance(_time.unscaledDeltaTime()); }

}  // namespace engine

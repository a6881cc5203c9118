#pragma once

#include <memory>

#include "engine/assets/Asset.h"
#include "engine/audio/audioFormats.h"

namespace engine {

// What a backend keeps of a decoded clip (a mixer chunk); the silent backend keeps nothing.
class AudioClipData {
public:
    virtual ~AudioClipData() = default;
};

// A sound or music asset, loaded by path from a WAV or Ogg Vorbis file ("audio/ui/win"). Its length
// comes from the file's header, so it is the same with every backend.
class AudioClip : public Asset {
public:
    AudioClip(AudioInfo info, std::unique_ptr<AudioClipData> data) : _info(info), _data(std::move(data)) {}

    float length() const { return static_cast<float>(_info.length()); }
    int frequency() const { return _info.frequency; }
    int channels() const { return _info.channels; }
    int64_t samples() const { return _info.frames; }
    const AudioClipData *data() const { return _data.get(); }

private:
    AudioInfo _info;
    std::unique_ptr<AudioClipData> _data;
};

}  // namespace engine

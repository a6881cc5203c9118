/*
 * Tests audio sources, clip loading and the header reader without needing sound hardware or audio
 * files. Clips are generated in code, and a silent backend advances playback with the engine's
 * frames, so positions and endings can be computed exactly. The tests act on a source and then
 * look at the backend's channel, which shows what was really passed on. The last test drives the
 * mixer backend directly and is skipped where no device opens.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/audioFormats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

namespace {

// Builds a WAV with every sample at 1000. The frame count is truncated before it is multiplied by
// the channels, so both channels keep the same length: 0.25 s at 22050 Hz is 5512 frames, or 11024
// stereo samples.
std::string Wav(double seconds, int frequency = 8000, int channels = 1) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * frequency) * static_cast<size_t>(channels), 1000);
    return engine::EncodeWav(samples, frequency, channels);
}

// The first page of an Ogg Vorbis stream (identification header) and a last page whose granule
// position gives the length; enough for the header reader, not a playable file.
std::string OggHeader(int channels, int frequency, uint64_t granule) {
    // An Ogg page header has 27 bytes plus a segment table, here of one entry. The 4 letters and
    // 24 zeros fill these 28 bytes, so the Vorbis packet starts where a reader expects it.
    std::string page = "OggS";
    page += std::string(24, '\0');
    page += "\x01vorbis";
    page += std::string(4, '\0');
    page.push_back(static_cast<char>(channels));
    // Least significant byte first, as Vorbis stores it: 44100 is 0xAC44 and becomes 44 AC 00 00.
    for (int i = 0; i < 4; ++i)
        page.push_back(static_cast<char>((frequency >> (8 * i)) & 0xFF));
    page += std::string(16, '\0');
    std::string last = "OggS";
    last.push_back('\0');
    // An octal escape for the byte 4, the Ogg flag that marks the last page of a stream.
    last.push_back('\4');
    // The granule position is a 64-bit little-endian number. In Vorbis it counts frames, so 88200
    // at 44100 Hz means two seconds.
    for (int i = 0; i < 8; ++i)
        last.push_back(static_cast<char>((granule >> (8 * i)) & 0xFF));
    last += std::string(14, '\0');
    return page + last;
}

class AudioTest : public testing::Test {
protected:
    void SetUp() override {
        // Headless engines use the silent backend; the tests rely on it.
        backend = dynamic_cast<engine::NullAudioBackend *>(&t.engine().GetSystem<engine::AudioSystem>()->backend());
        // A fatal failure in SetUp keeps the test body from running, so the tests may use backend
        // without checking it.
        ASSERT_NE(backend, nullptr);
        t.assetDir().Write("audio/ui/win.wav", Wav(0.5));
        t.assetDir().Write("audio/bg/main_view_bg.wav", Wav(2.0));
    }

    // Takes the clip's logical path, without ".wav". Each call creates a new object, so two
    // sources can share one clip. The source belongs to that object; the returned pointer is only
    // for use.
    engine::AudioSource *MakeSource(const char *clip, const char *name = "source") {
        auto *source = t.scene().CreateObject(name)->AddComponent<engine::AudioSource>();
        source->SetClip(t.engine().assets().Load<engine::AudioClip>(clip));
        return source;
    }

    test::TestEngine t;
    // Points into the engine's audio system and is not owned here.
    engine::NullAudioBackend *backend = nullptr;
};

TEST_F(AudioTest, NullBackendEndsANonLoopingClipAfterItsLength) {
    engine::AudioSource *sound = MakeSource("audio/ui/win");
    ASSERT_TRUE(sound->clip());
    EXPECT_FLOAT_EQ(sound->clip()->length(), 0.5f);
    sound->Play();
    EXPECT_TRUE(sound->isPlaying());
    // At 60 frames a second, 29 frames are 0.483 s, just short of the clip's 0.5 s. The next frame
    // reaches the end.
    t.Frame(29);
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_NEAR(backend->Position(sound->channel()), 29.0 / 60.0, 1e-5);
    t.Frame(1);  // 0.5 s have passed
    EXPECT_FALSE(sound->isPlaying());

    engine::AudioSource *music = MakeSource("audio/bg/main_view_bg", "music");
    music->SetLoop(true);
    music->Play();
    // 300 frames are 5 s. The looping clip lasts 2 s, so it has wrapped twice and stands at 5 - 4
    // = 1 s.
    t.Frame(300);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(backend->Position(music->channel()), 1.0, 1e-3);
}

// Both sources use the same clip, so the separate channels come from the sources and not from the
// sound.
TEST_F(AudioTest, EverySourceHasItsOwnChannelSoTwoMusicItemsOverlap) {
    engine::AudioSource *fading = MakeSource("audio/bg/main_view_bg", "old music");
    engine::AudioSource *next = MakeSource("audio/bg/main_view_bg", "new music");
    fading->Play();
    next->Play();
    EXPECT_NE(fading->channel(), next->channel());
    EXPECT_TRUE(fading->isPlaying());
    EXPECT_TRUE(next->isPlaying());
    // Playing again restarts from the beginning on the same channel.
    t.Frame(30);
    // Remembered before the restart. After 30 frames the position is about 0.5 s, so the 0.0
    // checked below can come only from starting over.
    int channel = fading->channel();
    fading->Play();
    EXPECT_EQ(fading->channel(), channel);
    EXPECT_DOUBLE_EQ(backend->Position(channel), 0.0);
    fading->Stop();
    EXPECT_FALSE(fading->isPlaying());
    EXPECT_TRUE(next->isPlaying());
}

TEST_F(AudioTest, MuteIsKeptApartFromTheVolume) {
    engine::AudioSource *music = MakeSource("audio/bg/main_view_bg");
    music->SetVolume(0.6f);
    music->Play();
    EXPECT_FLOAT_EQ(backend->Volume(music->channel()), 0.6f);
    music->SetMute(true);
    EXPECT_FLOAT_EQ(backend->Volume(music->channel()), 0.0f);
    // Muting changes what the backend receives, while the source keeps 0.6. That kept value is
    // what unmuting restores.
    EXPECT_FLOAT_EQ(music->volume(), 0.6f);
    music->SetMute(false);
    EXPECT_FLOAT_EQ(backend->Volume(music->channel()), 0.6f);
    music->SetVolume(3.0f);
    // Volumes above 1 are clamped, so 3.0 is stored as 1.0.
    EXPECT_FLOAT_EQ(music->volume(), 1.0f);
    // A source muted before it plays starts silent.
    engine::AudioSource *sound = MakeSource("audio/ui/win", "sound");
    sound->SetMute(true);
    sound->Play();
    // Guards the calls to back() below, which are undefined on an empty list.
    ASSERT_FALSE(backend->calls().empty());
    // Play is the latest call and already carries volume 0. Starting at full volume and silencing
    // it with a further call would let a moment of sound through.
    EXPECT_EQ(backend->calls().back().kind, engine::NullAudioBackend::Call::Kind::Play);
    EXPECT_EQ(backend->calls().back().clip, "audio/ui/win");
    EXPECT_FLOAT_EQ(backend->calls().back().volume, 0.0f);
}

TEST_F(AudioTest, DisablingOrDeactivatingStopsTheSource) {
    engine::AudioSource *sound = MakeSource("audio/bg/main_view_bg");
    sound->Play();
    // Deactivating the whole object stops the source; the end of the test does the same by
    // disabling just the component.
    sound->gameObject()->SetActive(false);
    EXPECT_FALSE(sound->isPlaying());
    engine::LogCapture log;
    // Play on an inactive object is refused with a message and has no delayed effect on isPlaying.
    sound->Play();
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_TRUE(log.Contains("Cannot play a disabled audio source")) << log.Dump();
    sound->gameObject()->SetActive(true);
    sound->Play();
    sound->SetEnabled(false);
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(AudioTest, ClipsLoadAsynchronouslyOnALaterFrameAndFromTemplates) {
    auto request = t.engine().assets().LoadAsync<engine::AudioClip>("audio/ui/win");
    EXPECT_FALSE(request->isDone());
    t.Frame(1);
    ASSERT_TRUE(request->isDone());
    ASSERT_TRUE(request->Get<engine::AudioClip>());
    // 0.5 s at 8000 Hz gives 4000 samples.
    EXPECT_EQ(request->Get<engine::AudioClip>()->samples(), 4000);

    // In a template the clip field is a logical path, and instantiating resolves it to the loaded
    // clip.
    t.assetDir().Write("UI/Click.json", R"({"name": "Click", "components": [
        {"type": "AudioSource", "fields": {"clip": "audio/ui/win", "volume": 0.25, "loop": true, "mute": false}}]})");
    engine::GameObject *go = t.engine().Instantiate("UI/Click");
    ASSERT_NE(go, nullptr);
    auto *source = go->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source->clip());
    EXPECT_EQ(source->clip()->path(), "audio/ui/win");
    EXPECT_FLOAT_EQ(source->volume(), 0.25f);
    EXPECT_TRUE(source->loop());
}

TEST_F(AudioTest, UnreadableClipsAreNullWithAReason) {
    std::string wav = Wav(0.1);
    struct Case {
        const char *name;
        std::string bytes;
        const char *message;
    };
    // The cuts follow the WAV layout. 20 bytes hold the file header and the head of the format
    // chunk but none of its body; 36 bytes include the 16-byte body and stop before the data
    // chunk. Bytes 20 and 21 are the format tag, replaced here by 2, which is neither PCM nor
    // float. That string needs its explicit length because it contains a zero byte.
    const Case cases[] = {
        {"garbage", "hello, not audio", "not a WAV or Ogg file"},
        {"cut format", wav.substr(0, 20), "WAV format chunk is cut short"},
        {"no data", wav.substr(0, 36), "WAV has no data chunk"},
        {"compressed", wav.substr(0, 20) + std::string("\x02\x00", 2) + wav.substr(22), "only PCM and float"},
        {"ogg without vorbis", "OggS" + std::string(40, '\0'), "no Vorbis stream"},
    };
    int i = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new path per case, so no result can come from an earlier load.
        std::string path = "audio/bad" + std::to_string(i++);
        // The Ogg case is also written as ".wav" and still gets the Ogg message, so the format is
        // told from the bytes and not from the extension.
        t.assetDir().Write(path + ".wav", c.bytes);
        engine::LogCapture log;
        EXPECT_EQ(t.engine().assets().Load<engine::AudioClip>(path), nullptr);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << log.Dump();
    }
    // A source without a clip plays nothing and does not fail.
    auto *silent = t.scene().CreateObject("silent")->AddComponent<engine::AudioSource>();
    silent->Play();
    EXPECT_FALSE(silent->isPlaying());
}

TEST(AudioFormatTest, HeadersGiveTheLengthWithoutDecoding) {
    struct Case {
        const char *name;
        std::string bytes;
        int frequency;
        int channels;
        int64_t frames;
    };
    // The expected frames count one per moment in time, whatever the number of channels. The Ogg
    // entry consists of headers alone, so a reader that tried to decode it would fail.
    const Case cases[] = {
        {"mono wav", Wav(0.5, 8000, 1), 8000, 1, 4000},
        {"stereo wav", Wav(0.25, 22050, 2), 22050, 2, 5512},
        {"ogg", OggHeader(2, 44100, 88200), 44100, 2, 88200},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        std::optional<engine::AudioInfo> info = engine::ReadAudioInfo(c.bytes, &why);
        ASSERT_TRUE(info) << why;
        EXPECT_EQ(info->frequency, c.frequency);
        EXPECT_EQ(info->channels, c.channels);
        EXPECT_EQ(info->frames, c.frames);
    }
    // A data chunk that claims more than the file holds is cut to what is there.
    std::string wav = Wav(0.5);
    // Keeps the 44 header bytes and 1000 bytes of sound, while the header still announces 8000. At
    // 2 bytes per mono frame that leaves 500 frames.
    std::optional<engine::AudioInfo> cut = engine::ReadAudioInfo(wav.substr(0, 44 + 1000));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->frames, 500);
}

// The mixer backend against SDL's dummy audio driver (set for ctest): no sound, but real chunks.
TEST(MixerAudioBackendTest, PlaysAndStopsOnItsChannels) {
    std::string why;
    std::unique_ptr<engine::MixerAudioBackend> mixer = engine::MixerAudioBackend::Open(&why);
    // Opening can fail on a machine without a usable audio driver. The test is then skipped with
    // the reason, not failed.
    if (!mixer)
        GTEST_SKIP() << "no audio device: " << why;
    std::string bytes = Wav(2.0);
    std::optional<engine::AudioInfo> info = engine::ReadAudioInfo(bytes);
    ASSERT_TRUE(info);
    // The clip is put together by hand because no asset store is involved: the header info comes
    // first, and Decode uses it to produce the data.
    engine::AudioClip clip(*info, mixer->Decode(bytes, *info, &why));
    ASSERT_NE(clip.data(), nullptr) << why;
    // Has to come before Play: 20 channels are numbered 0 to 19, which makes 17 a valid one.
    mixer->EnsureChannels(20);
    // Looping keeps the clip from ending by itself, so the later false from IsPlaying is the work
    // of Stop.
    mixer->Play(17, clip, true, 0.5f);
    EXPECT_TRUE(mixer->IsPlaying(17));
    mixer->Stop(17);
    EXPECT_FALSE(mixer->IsPlaying(17));
    // Undecodable bytes give null even when the info passed along is valid.
    EXPECT_EQ(mixer->Decode("junk", *info, &why), nullptr);
}

}  // namespace

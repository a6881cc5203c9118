/*
 * Tests the sound synthesiser from its catalogue to clips the engine can play. One test writes the
 * sounds into a test engine's asset folder and loads them back, another compares freshly rendered
 * bytes with the shipped files, a third measures levels and loop seams in the built samples, and
 * the last checks that a bad entry is refused. The level test pairs built files with catalogue
 * entries by index, so it depends on the builder keeping catalogue order and putting the JSON
 * listing last.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "sound_synth/SoundSynth.h"
#include "sound_synth/Voice.h"
#include "support/TestEngine.h"

namespace {

bool IsMusic(const sound_synth::SoundEntry &entry) {
    return sound_synth::IsMusic(entry.kind);
}

TEST(SoundSynthTest, WritesEverySoundWhereTheGameLoadsItByPath) {
    test::TestEngine t;
    std::vector<std::string> errors;
    sound_synth::SoundSynth synth;
    // The returned count covers the sounds alone, although a build also produces the listing file
    // as one extra entry.
    EXPECT_EQ(synth.WriteAll(t.assetDir().path(), &errors), static_cast<int>(sound_synth::SoundCatalog().size()));
    EXPECT_TRUE(errors.empty());
    for (const sound_synth::SoundEntry &entry : sound_synth::SoundCatalog()) {
        SCOPED_TRACE(entry.path);
        auto clip = t.engine().assets().Load<engine::AudioClip>(entry.path);
        ASSERT_NE(clip, nullptr);
        // Music has to last exactly eight seconds, while an effect only has to fall between 0.05
        // and 2 seconds.
        if (IsMusic(entry)) {
            EXPECT_FLOAT_EQ(clip->length(), 8.0f);
        } else {
            EXPECT_GT(clip->length(), 0.05f);
            EXPECT_LT(clip->length(), 2.0f);
        }
    }
    // A synthesised effect plays and ends like any clip.
    auto *source = t.scene().CreateObject("camera")->AddComponent<engine::AudioSource>();
    source->SetClip(t.engine().assets().Load<engine::AudioClip>("audio/ui/closeview"));
    source->Play();
    // Runs enough frames to pass the clip's end, counting 60 to the second: a clip of 0.5 s gives
    // 30 + 1 = 31.
    t.Frame(static_cast<int>(source->clip()->length() * 60.0f) + 1);
    EXPECT_FALSE(source->isPlaying());
}

TEST(SoundSynthTest, SameSeedGivesTheSameBytesAndTheShippedFilesAreCurrent) {
    sound_synth::SoundSynth synth;
    sound_synth::SoundSynth other(sound_synth::SoundSynth::kDefaultSeed + 1);
    const std::filesystem::path shipped = std::filesystem::path(QUILLON_SOURCE_DIR) / "assets";
    int differing = 0;
    for (const sound_synth::SoundEntry &entry : sound_synth::SoundCatalog()) {
        SCOPED_TRACE(entry.path);
        std::string bytes = synth.RenderWav(entry);
        // Rendering the same entry twice on one synthesiser must agree, so no random state may
        // carry over from one sound to the next.
        EXPECT_EQ(bytes, synth.RenderWav(entry));
        if (bytes != other.RenderWav(entry))
            ++differing;
        // Rerun the tool (build/sound_synth) when this fails after a change to the synthesiser.
        std::optional<std::string> file = engine::AssetStore::ReadFile(shipped / (entry.path + ".wav"));
        ASSERT_TRUE(file.has_value()) << "not shipped";
        EXPECT_TRUE(*file == bytes) << "shipped file differs from the tool's output";
    }
    // Each sound has to change with the seed; a single one that ignored it would leave the count
    // one short.
    EXPECT_EQ(differing, static_cast<int>(sound_synth::SoundCatalog().size()));
}

} // namespace

namespace {

// 16-bit samples of a WAV file as the tool writes it (a 44-byte header).
std::vector<int16_t> Samples(const std::string &wav) {
    std::vector<int16_t> out;
    // Joins two bytes, low one first, so 0x34 0x12 becomes 0x1234 and 0xFF 0xFF becomes -1. The
    // unsigned casts stop a byte of 0x80 or more from spreading its sign over the other half. An
    // odd last byte is ignored, and input with no sample after the header gives an empty list.
    for (size_t i = 44; i + 1 < wav.size(); i += 2)
        out.push_back(static_cast<int16_t>(static_cast<uint8_t>(wav[i]) | (static_cast<uint8_t>(wav[i + 1]) << 8)));
    return out;
}

// Peaks stay a decibel under full scale, loudness sits at its target unless the peak held it
// back, the catalogue lists what the files measure, and music loops join without a jump.
TEST(SoundSynthTest, LevelsAreNormalisedListedAndLoopsAreSeamless) {
    sound_synth::SoundSynth synth;
    std::vector<sound_synth::SoundSynth::File> files;
    std::string error;
    ASSERT_TRUE(synth.Build(sound_synth::SoundCatalog(), files, &error)) << error;
    // One file for each catalogue entry plus the listing; the loop below indexes both lists with
    // the same number.
    ASSERT_EQ(files.size(), sound_synth::SoundCatalog().size() + 1);
    ASSERT_EQ(files.back().path, "audio/sounds.json");
    nlohmann::json listed = nlohmann::json::parse(files.back().bytes)["sounds"];
    for (size_t i = 0; i < sound_synth::SoundCatalog().size(); ++i) {
        const sound_synth::SoundEntry &entry = sound_synth::SoundCatalog()[i];
        SCOPED_TRACE(entry.path);
        std::vector<int16_t> pcm = Samples(files[i].bytes);
        ASSERT_FALSE(pcm.empty());
        sound_synth::Levels levels = sound_synth::Measure(pcm);
        EXPECT_LE(levels.peakDb, sound_synth::SoundSynth::kCeilingDb + 0.01);
        double target = IsMusic(entry) ? sound_synth::SoundSynth::kMusicRmsDb : sound_synth::SoundSynth::kEffectRmsDb;
        // Being too loud is always wrong, but being too quiet is accepted where raising the level
        // would push the peak over the ceiling, which the next check confirms.
        EXPECT_LE(levels.rmsDb, target + 0.05);
        // Held back only where the peak reached the ceiling.
        if (levels.rmsDb < target - 0.05) {
            EXPECT_GT(levels.peakDb, sound_synth::SoundSynth::kCeilingDb - 0.05);
        }
        ASSERT_TRUE(listed.contains(entry.path));
        EXPECT_EQ(listed[entry.path]["samples"].get<size_t>(), pcm.size());
        EXPECT_NEAR(listed[entry.path]["peakDb"].get<double>(), levels.peakDb, 0.06);
        EXPECT_NEAR(listed[entry.path]["loudnessDb"].get<double>(), levels.rmsDb, 0.06);
        if (!IsMusic(entry))
            continue;
        // The largest step between neighbouring samples is the yardstick for the seam, where the
        // last sample is followed by the first. With a widest step of 900, a loop ending at -700
        // and starting at 100 jumps by 800 and passes.
        int widest = 0;
        for (size_t s = 1; s < pcm.size(); ++s)
            widest = std::max(widest, std::abs(pcm[s] - pcm[s - 1]));
        EXPECT_LE(std::abs(pcm.front() - pcm.back()), widest) << "the loop's seam jumps";
        // Not made seamless by fading out: the last quarter second is as lively as the rest.
        std::vector<int16_t> tail(pcm.end() - sound_synth::SoundSynth::kFrequency / 4, pcm.end());
        EXPECT_GT(sound_synth::Measure(tail).rmsDb, levels.rmsDb - 10.0);
    }
}

// A recipe out of range is one line naming the sound, and nothing is made.
TEST(SoundSynthTest, ARecipeOutOfRangeStopsTheRunBeforeAnyFile) {
    struct Case {
        const char *name;
        sound_synth::SoundEntry entry;
        const char *message;
    } cases[] = {
        {"pitch", {"audio/skill/too_high", sound_synth::SoundKind::HitSlash, 40}, "pitch 40 is out of range"},
        {"length", {"audio/skill/too_long", sound_synth::SoundKind::HitSlash, 0, 9.0}, "length 9 s is out of range"},
        {"path", {"sounds/elsewhere", sound_synth::SoundKind::Click}, "the path is not under audio/"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<sound_synth::SoundEntry> catalog = sound_synth::SoundCatalog();
        // The bad entry goes after the complete valid catalogue, so an empty file list shows that
        // nothing is handed back even for the good entries ahead of it.
        catalog.push_back(c.entry);
        std::vector<sound_synth::SoundSynth::File> files;
        std::string error;
        EXPECT_FALSE(sound_synth::SoundSynth().Build(catalog, files, &error));
        EXPECT_TRUE(files.empty());
        EXPECT_NE(error.find(c.entry.path), std::string::npos) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
        // The message must stay on one line, besides naming the sound's path and the reason.
        EXPECT_EQ(error.find('\n'), std::string::npos);
    }
}

} // namespace

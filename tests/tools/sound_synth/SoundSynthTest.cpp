#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "sound_synth/SoundSynth.h"
#include "support/TestEngine.h"

namespace {

bool IsMusic(const sound_synth::SoundEntry &entry) {
    return entry.kind == sound_synth::SoundKind::CalmLoop || entry.kind == sound_synth::SoundKind::BattleLoop;
}

TEST(SoundSynthTest, WritesEverySoundWhereTheGameLoadsItByPath) {
    test::TestEngine t;
    std::vector<std::string> errors;
    sound_synth::SoundSynth synth;
    EXPECT_EQ(synth.WriteAll(t.assetDir().path(), &errors), static_cast<int>(sound_synth::SoundCatalog().size()));
    EXPECT_TRUE(errors.empty());
    for (const sound_synth::SoundEntry &entry : sound_synth::SoundCatalog()) {
        SCOPED_TRACE(entry.path);
        auto clip = t.engine().assets().Load<engine::AudioClip>(entry.path);
        ASSERT_NE(clip, nullptr);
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
        EXPECT_EQ(bytes, synth.RenderWav(entry));
        if (bytes != other.RenderWav(entry))
            ++differing;
        // Rerun the tool (build/sound_synth) when this fails after a change to the synthesiser.
        std::optional<std::string> file = engine::AssetStore::ReadFile(shipped / (std::string(entry.path) + ".wav"));
        ASSERT_TRUE(file.has_value()) << "not shipped";
        EXPECT_TRUE(*file == bytes) << "shipped file differs from the tool's output";
    }
    EXPECT_EQ(differing, static_cast<int>(sound_synth::SoundCatalog().size()));
}

}  // namespace

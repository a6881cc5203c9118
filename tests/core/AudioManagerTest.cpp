// AudioManager's items on the silent backend: the loading race, the end of a one-shot sound, the
// persisted mute flags and the controller's own path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Main.h"
#include "app/SettingsKeys.h"
#include "core/AudioClipItem.h"
#include "core/AudioController.h"
#include "core/AudioManager.h"
#include "engine/assets/SettingsStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/audioFormats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/runtime/Engine.h"
#include "support/GameFixture.h"
#include "support/TestEngine.h"

namespace {

constexpr const char *kHit = "audio/ui/hit";
constexpr const char *kMusic = "audio/bg/theme";

// Builds a mono 8000 Hz file of constant samples, so the clip length follows directly from the
// sample count: 0.5 seconds gives 4000 samples. The one-shot test times the end of a sound against
// this length.
std::string Wav(double seconds) {
    std::vector<int16_t> samples(static_cast<size_t>(seconds * 8000), 1000);
    return engine::EncodeWav(samples, 8000, 1);
}

class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.assetDir().Write(std::string(kHit) + ".wav", Wav(0.5));
        t.assetDir().Write(std::string(kMusic) + ".wav", Wav(2.0));
        // The cast gives null for any other backend, and Plays() dereferences the result, so these
        // tests depend on the engine running the silent one.
        backend = dynamic_cast<engine::NullAudioBackend *>(&t.engine().GetSystem<engine::AudioSystem>()->backend());
        audio.OnInit();
    }
    // Frames with the manager's tick, as Main gives it.
    void Step(int n) {
        // The engine frame comes first and the manager's tick second, so an item read after Step()
        // shows the state that OnUpdate left.
        for (int i = 0; i < n; ++i) {
            t.Frame();
            audio.OnUpdate();
        }
    }
    // Counts the Play calls the backend has recorded for one clip. The fixture does not clear the
    // record between steps, so the tests compare running totals: 1 after the first play, 2 after a
    // restart.
    int Plays(const char *clip) const {
        int n = 0;
        for (const auto &call : backend->calls())
            n += call.kind == engine::NullAudioBackend::Call::Kind::Play && call.clip == clip ? 1 : 0;
        return n;
    }
    test::TestEngine t;
    engine::NullAudioBackend *backend = nullptr;
    // Built from t.engine(), so it must be declared after t. Members are destroyed in reverse
    // order, which also ends the manager before the engine it refers to.
    AudioManager audio{t.engine()};
};

TEST_F(AudioManagerTest, PlaysAndStopsThatArriveWhileTheClipLoadsKeepThePathAlive) {
    // Two hits before the clip has loaded: the item keeps loading, then plays once it is there.
    audio.PlayAudio(kHit, false, nullptr, false);
    // Differs from the first call only in the loop flag. The later value must win on the item at
    // once and reach the source when playback starts.
    audio.PlayAudio(kHit, true, nullptr, false);
    AudioClipItem *item = audio.Find(kHit);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->audioType, AudioType::Loading);
    EXPECT_TRUE(item->isLoop()) << "the loop flag of the play while loading";
    Step(4);
    EXPECT_EQ(item->audioType, AudioType::Playing);
    ASSERT_NE(item->audioClip, nullptr);
    EXPECT_TRUE(item->audioSource.Get()->isPlaying());
    EXPECT_TRUE(item->audioSource.Get()->loop());
    EXPECT_EQ(audio.clipList().size(), 1u) << "one item and one source per path";

    // A stop while loading cancels the pending play, and the path still plays later.
    audio.PlayAudio(kMusic, true, nullptr, true);
    audio.StopAudio(kMusic);
    // Enough frames for both the load and the stop to finish, so the item is read at rest. The
    // play count of 0 shows that the cancelled play never reached the backend.
    Step(90);
    AudioClipItem *music = audio.Find(kMusic);
    EXPECT_EQ(music->audioType, AudioType::Stoped);
    EXPECT_NE(music->audioClip, nullptr) << "the clip was attached although the item was stopping";
    EXPECT_EQ(Plays(kMusic), 0);
    // The clip is attached by now, so the same item plays without another load.
    audio.PlayAudio(kMusic, true, nullptr, true);
    Step(3);
    EXPECT_EQ(Plays(kMusic), 1);
    EXPECT_TRUE(music->audioSource.Get()->isPlaying());
}

TEST_F(AudioManagerTest, OneShotSoundStopsAboutOneSecondAfterItsLength) {
    audio.PlayAudio(kHit, false, nullptr, false);
    AudioClipItem *item = audio.Find(kHit);
    // -1 means the state has not been seen yet. Each time is taken once, on the first frame that
    // shows the state, and the loop ends when the stop is found.
    float playingSince = -1.0f;
    float stoppedAt = -1.0f;
    for (int i = 0; i < 200 && stoppedAt < 0; ++i) {
        // One frame at a time, so both times are accurate to a single frame.
        Step(1);
        float now = t.engine().time().time();
        if (item->audioType == AudioType::Playing && playingSince < 0)
            playingSince = now;
        if (item->audioType == AudioType::Stoped)
            stoppedAt = now;
    }
    // Either time is still -1 if its state never appeared within the 200 frames, so a sound that
    // never stops fails here instead of looping forever.
    ASSERT_GT(playingSince, 0.0f);
    ASSERT_GT(stoppedAt, 0.0f);
    // Measured from the first playing frame, which leaves the loading time out: 0.5 seconds of
    // clip plus 1 second gives 1.5, within 0.05.
    EXPECT_NEAR(stoppedAt - playingSince, 0.5f + 1.0f, 0.05f);
    EXPECT_FLOAT_EQ(item->audioSource.Get()->volume(), 1.0f) << "left at full volume after the fade";
}

TEST_F(AudioManagerTest, PlayAgainRestartsTheSameSourceOneFrameLater) {
    audio.PlayAudio(kMusic, true, nullptr, true);
    Step(4);
    ASSERT_EQ(Plays(kMusic), 1);
    EXPECT_FLOAT_EQ(audio.Find(kMusic)->audioSource.Get()->volume(), AudioClipItem::kMusicVolume);
    // The call only requests the restart. The total stays at 1 until the next Step, whose single
    // frame and tick bring it to 2.
    audio.PlayAudio(kMusic, true, nullptr, true);
    EXPECT_EQ(Plays(kMusic), 1) << "not in the frame of the call";
    Step(1);
    EXPECT_EQ(Plays(kMusic), 2);
}

TEST(AudioSettingsTest, FirstStartWritesDefaultsAndMuteSurvivesARestart) {
    // Declared before both games, so the directory outlives them and carries the settings from the
    // first to the second. The inner block destroys the first game before the second starts.
    test::TempDir data;
    {
        test::GameFixture::Options options;
        options.dataDirectory = data.path();
        test::GameFixture game(options);
        engine::SettingsStore &settings = game.engine().settings();
        // The fallback of -1 differs from the expected 0, so a key that was never written fails
        // the check.
        EXPECT_EQ(settings.GetInt(SettingsKeys::musicMute, -1), 0);
        EXPECT_EQ(settings.GetInt(SettingsKeys::soundMute, -1), 0);
        EXPECT_FLOAT_EQ(settings.GetFloat(SettingsKeys::volume, -1.0f), 1.0f);
        // SetMusicMute takes no value and toggles: here it turns the mute on from the default 0,
        // and the second call further down turns it off again.
        Main::GetAudioManager()->SetMusicMute();
    }
    test::GameFixture::Options options;
    options.dataDirectory = data.path();
    test::GameFixture game(options);
    EXPECT_TRUE(AudioManager::isMusicMute);
    EXPECT_FALSE(AudioManager::isSoundMute);
    AudioManager *audio = Main::GetAudioManager();
    // The last argument decides which flag applies. The theme passes true and follows the music
    // mute, while the win sound passes false and stays audible.
    audio->PlayAudio("audio/bg/main_view_bg", true, nullptr, true);
    audio->PlayAudio("audio/ui/win", false, nullptr, false);
    game.Frame(4);
    EXPECT_TRUE(audio->Find("audio/bg/main_view_bg")->audioSource.Get()->mute()) << "music starts muted";
    EXPECT_FALSE(audio->Find("audio/ui/win")->audioSource.Get()->mute());
    // The toggle must reach a source that already exists and also be stored, hence the checks on
    // both the source and the setting.
    audio->SetMusicMute();
    EXPECT_FALSE(audio->Find("audio/bg/main_view_bg")->audioSource.Get()->mute());
    EXPECT_EQ(game.engine().settings().GetInt(SettingsKeys::musicMute, -1), 0);
}

TEST(AudioControllerTest, DisablingStopsItsOwnPathNotTheLastEnabled) {
    test::GameFixture game;
    AudioManager *audio = Main::GetAudioManager();
    auto make = [&](const char *name, const char *path) {
        engine::GameObject *go = game.scene().CreateObject(name);
        auto *source = go->AddComponent<engine::AudioSource>();
        source->SetClip(game.engine().assets().Load<engine::AudioClip>(path));
        auto *controller = go->AddComponent<AudioController>();
        controller->audioSource = source;
        // The source and the path are filled in before OnEnable and Play are called by hand.
        controller->audioPath = path;
        controller->OnEnable();
        controller->Play();
        return controller;
    };
    AudioController *first = make("First", "audio/bg/fengmian");
    make("Second", "audio/bg/fightBoss");
    // The second controller was enabled last, so a path shared between controllers would now name
    // the second clip and stop the wrong one.
    first->SetEnabled(false);
    // No frame runs after the calls, so the item is still on its way to a stop and not yet Stoped.
    EXPECT_EQ(audio->Find("audio/bg/fengmian")->audioType, AudioType::Stoping);
    EXPECT_EQ(audio->Find("audio/bg/fightBoss")->audioType, AudioType::Playing);
}

} // namespace

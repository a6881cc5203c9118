// The settings on the fixed clock: the rewarded links and their marks, the outside addresses,
// the credits panel and the two mute switches; the reward's store change against a killed process.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/SettingsKeys.h"
#include "core/AudioClipItem.h"
#include "core/AudioManager.h"
#include "engine/assets/SettingsStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "progress/CoinManager.h"
#include "progress/progressSettings.h"
#include "support/GameFixture.h"
#include "support/ScreenFixture.h"
#include "support/TestEngine.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/kit/UrlOpener.h"
#include "ui/screens/meta/SettingView.h"

namespace {

using G = GlobalUIVariables;

// Records the addresses handed to the opener instead of opening them.
class UrlRecorder {
public:
    // The installed function keeps a pointer to this object, so the recorder has to stay in place
    // while it is installed. The address arrives as a view and is copied into a string, so it can
    // be compared after the call has returned.
    UrlRecorder() {
        UrlOpener::Install([this](std::string_view url) {
            urls.emplace_back(url);
            return true;
        });
    }
    // Puts an empty opener back, so that a later tap can't call into a destroyed recorder.
    ~UrlRecorder() { UrlOpener::Install({}); }
    std::vector<std::string> urls;
};

int Diamonds() {
    return CoinManager::GetInstance().GetCoin(CoinType::zuanshi);
}

class SettingViewTest : public ::testing::Test {
protected:
    SettingViewTest() : s("English") {}
    void Open() {
        s.Send(G::OpenSettingView);
        s.Step(2);
    }
    void Close() {
        // ASSERT_TRUE leaves Close() alone on failure; the calling test goes on and its own checks
        // still run.
        ASSERT_TRUE(s.Click("SettingView/Board/OkBtn"));
        s.Seconds(0.5f);
    }
    bool Shown(const std::string &path) { return s.ActiveAt(path); }
    engine::SettingsStore &store() { return progress::Settings(); }

    test::ScreenFixture s;
    // Declared after s, so it is installed once the game is up and removed before the game goes
    // down.
    UrlRecorder opener;
};

TEST_F(SettingViewTest, EachRewardedLinkPaysFiftyOnceAtItsFirstTap) {
    struct Row {
        const char *name;
        const char *button;
        std::string_view key;
        std::string_view url;
    };
    // Each link has a settings key of its own, so claiming one reward leaves the other open: the
    // second row still expects its mark to be visible.
    const Row rows[] = {{"more games", "YunBtn", SettingsKeys::moregame, SettingsKeys::moreGamesUrlDefault},
                        {"review", "ChengjiuBtn", SettingsKeys::reviewgame, SettingsKeys::reviewUrlDefault}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        Open();
        const std::string button = std::string("SettingView/Board/") + row.button;
        ASSERT_TRUE(Shown(button + "/Reward"));
        // Read again for each row, because the second row's balance already includes the first
        // row's 50.
        const int before = Diamonds();
        opener.urls.clear();
        ASSERT_TRUE(s.Click(button));
        s.Step();
        EXPECT_EQ(opener.urls, std::vector<std::string>{std::string(row.url)});
        // Paid and stored at the tap; the overlay only shows it.
        EXPECT_EQ(Diamonds(), before + SettingView::kLinkReward);
        EXPECT_EQ(store().GetInt(row.key, 0), 1);
        EXPECT_EQ(s.TextAt("SettingView/Board/Zuanshi/Text"), std::to_string(before + SettingView::kLinkReward));
        EXPECT_FALSE(Shown(button + "/Reward"));
        EXPECT_TRUE(Shown("SettingView/Baoxiang"));
        // The literal 50 fixes the reward's size here, while the balance checks around it follow
        // kLinkReward.
        EXPECT_EQ(s.TextAt("SettingView/Baoxiang/ZuanshiText"), "+ 50");
        s.Seconds(2.3f);
        EXPECT_FALSE(Shown("SettingView/Baoxiang")) << "closes by itself";

        // A later tap only opens the page.
        ASSERT_TRUE(s.Click(button));
        s.Step();
        // The list was not cleared after the first tap, so two entries mean one opening per tap.
        EXPECT_EQ(opener.urls.size(), 2u);
        EXPECT_EQ(Diamonds(), before + SettingView::kLinkReward);
        EXPECT_FALSE(Shown("SettingView/Baoxiang"));
        Close();
        // Reopened: the mark stays hidden.
        Open();
        EXPECT_FALSE(Shown(button + "/Reward"));
        Close();
    }
}

TEST_F(SettingViewTest, TwoLinksTappedWithinTheOverlayPayBothAndCollectEndsOnlyTheSecondOverlay) {
    Open();
    const int before = Diamonds();
    ASSERT_TRUE(s.Click("SettingView/Board/YunBtn"));
    // The second tap comes 0.6 s into the first overlay. After the 0.7 s wait below, the first
    // reward is about 1.3 s old and the second about 0.7 s. A collect timer left over from the
    // first tap would let the click end the second overlay too early.
    s.Seconds(0.6f);
    ASSERT_TRUE(s.Click("SettingView/Board/ChengjiuBtn"));
    s.Step();
    // The first overlay's collect time passes while the second runs: it may not close that one.
    s.Seconds(0.7f);
    // The click's result is left unchecked, since what counts is that the overlay is still there
    // afterwards.
    s.Click("SettingView/Baoxiang");
    s.Step();
    EXPECT_TRUE(Shown("SettingView/Baoxiang"));
    EXPECT_EQ(Diamonds(), before + 2 * SettingView::kLinkReward);
    EXPECT_EQ(store().GetInt(SettingsKeys::moregame, 0), 1);
    EXPECT_EQ(store().GetInt(SettingsKeys::reviewgame, 0), 1);
    // Runs past the overlay's own end, about 2.3 s after its tap, to show that neither collecting
    // nor closing pays a second time.
    s.Seconds(3.0f);
    EXPECT_EQ(Diamonds(), before + 2 * SettingView::kLinkReward) << "nothing more is paid later";
}

TEST_F(SettingViewTest, TheFourAddressesGoToTheOpenerAndAnEmptyOneOnlyLogs) {
    Open();
    // No step is run between the taps, so the recorded order has to match the order of the clicks.
    for (const char *button : {"YunBtn", "ChengjiuBtn", "LianshuBtn", "TuiteBtn"})
        ASSERT_TRUE(s.Click(std::string("SettingView/Board/") + button));
    s.Step();
    EXPECT_EQ(opener.urls, (std::vector<std::string>{std::string(SettingsKeys::moreGamesUrlDefault),
                                                     std::string(SettingsKeys::reviewUrlDefault),
                                                     std::string(SettingsKeys::socialPageUrlDefault),
                                                     std::string(SettingsKeys::socialAccountUrlDefault)}));
    // rfind with start position 0 can match at the very beginning only, which makes this a test
    // for the prefix.
    for (const std::string &url : opener.urls)
        EXPECT_EQ(url.rfind("https://", 0), 0u) << url;

    // An address the operator stored is used; an empty one opens nothing, with one line.
    ASSERT_TRUE(store().SetString(SettingsKeys::socialPageUrl, "https://example.org/page"));
    ASSERT_TRUE(store().SetString(SettingsKeys::socialAccountUrl, ""));
    opener.urls.clear();
    // Starts after the four taps above, so the counts cover just the next two.
    engine::LogCapture log;
    ASSERT_TRUE(s.Click("SettingView/Board/LianshuBtn"));
    ASSERT_TRUE(s.Click("SettingView/Board/TuiteBtn"));
    s.Step();
    EXPECT_EQ(opener.urls, std::vector<std::string>{"https://example.org/page"});
    // One warning for the two taps together: the stored address must open without one, and the
    // line that is logged has to name the settings key, so an operator can find the entry.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1) << log.Dump();
    EXPECT_TRUE(log.Contains(std::string(SettingsKeys::socialAccountUrl))) << log.Dump();
}

TEST_F(SettingViewTest, AHeadlessRunOnlyLogsTheAddress) {
    // Takes the fixture's recorder out for this test. Its destructor installs the empty opener
    // once more, which changes nothing.
    UrlOpener::Install({});
    Open();
    engine::LogCapture log;
    ASSERT_TRUE(s.Click("SettingView/Board/LianshuBtn"));
    s.Step();
    // Having no opener is a normal state, not an error, but the address must still appear in the
    // log.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    EXPECT_TRUE(log.Contains(std::string(SettingsKeys::socialPageUrlDefault))) << log.Dump();
}

TEST_F(SettingViewTest, TheCreditsPanelShowsAndHides) {
    Open();
    EXPECT_FALSE(Shown("SettingView/RenyuanBtn"));
    ASSERT_TRUE(s.Click("SettingView/Board/SendEmailBtn"));
    s.Step();
    EXPECT_TRUE(Shown("SettingView/RenyuanBtn"));
    // This button lies inside the panel, which is a button itself and hides when tapped. A tap on
    // the child must not reach the panel.
    ASSERT_TRUE(s.Click("SettingView/RenyuanBtn/MyEmailBtn"));
    s.Step();
    EXPECT_TRUE(Shown("SettingView/RenyuanBtn")) << "that button does nothing";
    ASSERT_TRUE(s.Click("SettingView/RenyuanBtn"));
    s.Step();
    EXPECT_FALSE(Shown("SettingView/RenyuanBtn"));
}

TEST_F(SettingViewTest, EachSwitchTapMovesTheMarkAndTheImagesAndTwoTapsPutThemBack) {
    struct Row {
        const char *name;
        const char *button;
        // Points at the static flag in AudioManager, so the test reads the same state the switch
        // changes.
        bool *flag;
    };
    const Row rows[] = {{"music", "MusicBtn", &AudioManager::isMusicMute},
                        {"sound", "SoundBtn", &AudioManager::isSoundMute}};
    Open();
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string button = std::string("SettingView/Board/") + row.button;
        // Taken from the flag instead of assuming the sound is on. From unmuted, tap 1 expects
        // muted and tap 2 unmuted, so each row also leaves the shared static flag as it found it.
        const bool start = *row.flag;
        for (int tap = 1; tap <= 2; ++tap) {
            SCOPED_TRACE("tap " + std::to_string(tap));
            ASSERT_TRUE(s.Click(button));
            s.Step();
            const bool muted = tap == 1 ? !start : start;
            EXPECT_EQ(*row.flag, muted);
            EXPECT_EQ(Shown(button + "/Mute"), muted);
            EXPECT_EQ(Shown(button + "/Open"), !muted);
            EXPECT_EQ(Shown(button + "/Close"), muted);
        }
    }
}

TEST(SettingStoreTest, AMuteAppliesToAPlayingClipAndOutlivesARestart) {
    // Declared first, so the directory outlives both games that use it.
    test::TempDir dir;
    test::GameFixture::Options options;
    options.dataDirectory = dir.path();
    {
        // The inner scope ends this game before the second one opens the same directory.
        test::GameFixture game(options);
        AudioManager *audio = Main::GetAudioManager();
        ASSERT_NE(audio, nullptr);
        audio->PlayAudio("audio/bg/main_view_bg", true, nullptr, true);
        game.Frame(3);
        Main::GetNotificationManager()->SendNotification(G::OpenSettingView);
        game.Frame(2);
        engine::GameObject *shown = Main::GetUIManager()->GetPersistentView("SettingView");
        ASSERT_NE(shown, nullptr);
        auto *view = shown->GetComponent<SettingView>();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->musicBtn.Get(), nullptr);
        // Calls the button's action directly. The game starts unmuted in its new directory, so a
        // single call turns the music mute on.
        view->musicBtn->onClickAction(view->musicBtn.Get());
        game.Frame();
        AudioClipItem *clip = audio->Find("audio/bg/main_view_bg");
        ASSERT_NE(clip, nullptr);
        ASSERT_NE(clip->audioSource.Get(), nullptr);
        // Checks the source of the clip that is already playing: the switch has to reach it, not
        // just set the flag for clips started later.
        EXPECT_TRUE(clip->audioSource->mute());
    }
    // The flag is static and survives the first game. Clearing it means the true found below can
    // come only from the stored settings.
    AudioManager::isMusicMute = false;
    test::GameFixture again(options);
    EXPECT_TRUE(AudioManager::isMusicMute);
    // The music switch must not have stored a mute for the sound as well.
    EXPECT_FALSE(AudioManager::isSoundMute);
}

// The reward's key and diamonds are one store change: a process killed right after the tap
// leaves both or neither.
TEST(SettingStoreTest, AProcessKilledAfterTheTapKeepsBothKeyAndCreditOrNeither) {
    // In this style the child process runs the test again from the top until it reaches
    // EXPECT_EXIT, so everything before that point happens in both processes.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static const char *kDirVariable = "QUILLON_SETTING_KILL_DIR";
    std::unique_ptr<test::TempDir> made;
    std::filesystem::path dir;
    // The child inherits the variable and takes this branch, which gives it the parent's
    // directory. There made stays null, so the parent remains the sole owner of the directory.
    if (const char *given = std::getenv(kDirVariable)) {
        dir = given;
    } else {
        made = std::make_unique<test::TempDir>();
        dir = made->path();
        setenv(kDirVariable, dir.c_str(), 1);
    }
    // The block runs in the child alone. SIGKILL can't be caught, so no destructor or closing save
    // runs after the tap, and just what the tap itself has written is left on disk. The parent
    // then checks that the child died by that signal.
    EXPECT_EXIT(
        {
            test::GameFixture::Options options;
            options.dataDirectory = dir;
            test::GameFixture game(options);
            Main::GetNotificationManager()->SendNotification(G::OpenSettingView);
            game.Frame(2);
            auto *view = Main::GetUIManager()->GetPersistentView("SettingView")->GetComponent<SettingView>();
            UrlOpener::Install([](std::string_view) { return true; });
            view->yunBtn->onClickAction(view->yunBtn.Get());
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    // Otherwise a repeated run in this process would take itself for the child and use the old
    // directory.
    unsetenv(kDirVariable);
    // The starting balance is read from a game of its own instead of being written here as a
    // number. The scope closes that game before the next one starts.
    int firstDiamonds = 0;
    {
        test::GameFixture fresh;
        firstDiamonds = Diamonds();
    }
    test::GameFixture::Options options;
    options.dataDirectory = dir;
    test::GameFixture after(options);
    // The key tells which outcome to expect: with it the balance must be 50 above the start,
    // without it exactly the start. A key without diamonds, or diamonds without the key, fails.
    const bool stored = progress::Settings().HasKey(SettingsKeys::moregame);
    EXPECT_EQ(Diamonds(), firstDiamonds + (stored ? SettingView::kLinkReward : 0)) << "both or neither";
    EXPECT_TRUE(stored) << "the tap's change was committed before the process died";
}

} // namespace

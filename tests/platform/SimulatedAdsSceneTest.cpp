// "--ads simulated" headless: the booted game loads a video on the service's thread, shows it as
// an overlay counting down on "FrontCanvas", and runs the reward on a later frame.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Text.h"
#include "platform/AdsAndroid.h"
#include "platform/AdsManager.h"
#include "platform/SimulatedRewardedVideoService.h"
#include "platform/SimulatedVideoOverlay.h"
#include "support/GameFixture.h"

namespace {

// Kept as a constant because the checks count in it: at half of it, 60 frames are left and the
// countdown reads 1 s, which means 60 frames to the second.
constexpr int kVideoFrames = 120;

class SimulatedAdsSceneTest : public testing::Test {
protected:
    // The factory has to be in place before the game is created, since the start-up is what calls
    // it. The zero delay leaves no waiting time for a load.
    explicit SimulatedAdsSceneTest(bool offerCloseEarly = false) {
        AdsManager::GetInstance().SetServiceFactory([this, offerCloseEarly] {
            auto owned = std::make_unique<SimulatedRewardedVideoService>(std::chrono::milliseconds(0), kVideoFrames,
                                                                         offerCloseEarly);
            // Borrowed from the game's ads manager. It stays null if the start-up never calls the
            // factory, which the tests check first.
            service = owned.get();
            return owned;
        });
        game = std::make_unique<test::GameFixture>();
    }
    // The game goes first, and the factory is then cleared because it captures this fixture and
    // the manager is a singleton that outlives it.
    ~SimulatedAdsSceneTest() override {
        game.reset();
        AdsManager::GetInstance().SetServiceFactory({});
    }
    // Searches hidden objects too, so null means that the overlay is gone and not merely switched
    // off. Look it up again after running frames, as it is removed when the video ends.
    engine::GameObject *Overlay() { return game->scene().FindIncludingInactive(SimulatedVideoOverlay::kObjectName); }

    // From before the start-up: the first fill may be reported in the very first frame.
    engine::LogCapture log;
    SimulatedRewardedVideoService *service = nullptr;
    std::unique_ptr<test::GameFixture> game;
};

TEST_F(SimulatedAdsSceneTest, AVideoLoadsShowsAndItsRewardRunsOnALaterFrame) {
    ASSERT_NE(service, nullptr) << "the start-up made the chosen service";
    AdsAndroid *driver = AdsManager::GetInstance().adsAndroid();
    ASSERT_NE(driver, nullptr);
    // The fill is reported from the service's thread. Waiting first makes sure the report is
    // queued before the frame that should take it.
    service->WaitIdle();
    game->Frame();
    EXPECT_TRUE(driver->IsDownloaded()) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "OnRewardVideoCached"));

    int rewards = 0;
    int64_t rewardFrame = -1;
    // The number of the last frame already run, since nextFrame names the one still to come.
    const int64_t shownFrame = game->nextFrame() - 1;
    AdsManager::GetInstance().ShowRewarded([&] {
        ++rewards;
        rewardFrame = game->engine().time().frameCount();
    });
    ASSERT_NE(Overlay(), nullptr);
    EXPECT_TRUE(Overlay()->activeInHierarchy());
    EXPECT_EQ(Overlay()->parent()->name(), "FrontCanvas");

    // Stops halfway, where both the countdown and the progress bar have a known value and the
    // reward must still be outstanding.
    game->Frame(kVideoFrames / 2);
    ASSERT_NE(Overlay(), nullptr);
    engine::PixelBuffer frame = game->presentation().render->CaptureFrame();
    // The picture is saved only when the variable names a directory; the pixel checks run either
    // way.
    if (const char *dir = std::getenv("QUILLON_SCREENSHOT_DIR"))
        frame.SavePng(std::filesystem::path(dir) / "ads_simulated.png");
    engine::Transform *countdown = Overlay()->transform()->Find("Countdown");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->gameObject()->GetComponent<engine::Text>()->text, "reward in 1 s");
    // The dark panel covers the frame; the title's white letters sit on it.
    engine::Color corner = frame.GetColor(20, 20);
    EXPECT_LT(corner.r + corner.g + corner.b, 0.4f);
    // Counts strongly red pixels along one row through the title, where white letters qualify and
    // the dark panel does not. More than 10 of the 480 sampled are enough, so the exact letter
    // shapes do not matter.
    int bright = 0;
    for (int x = 400; x < 880; ++x)
        bright += frame.GetColor(x, 440).r > 0.8f ? 1 : 0;
    EXPECT_GT(bright, 10) << "the title is drawn";
    // Two samples at the same height, on either side of the middle at x 640: at half time the left
    // one must be filled and the right one not yet.
    engine::Color played = frame.GetColor(300, 250), toPlay = frame.GetColor(1000, 250);
    EXPECT_GT(played.g, 0.6f) << "half of the progress bar is filled";
    EXPECT_LT(toPlay.g, 0.4f);
    EXPECT_EQ(rewards, 0);

    // Only 60 frames of the video are left, so 120 more also cover its end and the frame that runs
    // the reward.
    game->Frame(kVideoFrames);
    EXPECT_EQ(Overlay(), nullptr) << "the overlay goes when the video ends";
    EXPECT_EQ(rewards, 1);
    // Shows that the reward came after the halfway point and not when the video was opened.
    EXPECT_GT(rewardFrame, shownFrame + kVideoFrames / 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "rewardVideoAd complete"));
    service->WaitIdle();
    game->Frame();
    EXPECT_TRUE(driver->IsDownloaded()) << "the next video was loaded";
    // Together with the next check this pins the log down: one error in all, and it is the
    // expected language line.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "English")) << "only the device-language line";
}

// With a window the overlay offers to close the video early: no reward, and the next video loads.
class SimulatedAdsWindowTest : public SimulatedAdsSceneTest {
protected:
    // Passes true to the base, so the service is built with the close button on offer.
    SimulatedAdsWindowTest() : SimulatedAdsSceneTest(true) {}
};

TEST_F(SimulatedAdsWindowTest, ClosingEarlyGrantsNothing) {
    ASSERT_NE(service, nullptr);
    service->WaitIdle();
    game->Frame();
    int rewards = 0;
    AdsManager::GetInstance().ShowRewarded([&rewards] { ++rewards; });
    ASSERT_NE(Overlay(), nullptr);
    ASSERT_NE(Overlay()->transform()->Find("CloseEarly"), nullptr);
    // Gives the overlay a frame on screen before the tap. The tap's y of 140 is 720 / 2 - 220, so
    // y counts upwards from the bottom edge.
    game->Frame();
    // The button sits 220 canvas units below the centre of the 1280x720 frame.
    game->input().Tap(game->nextFrame(), {640, 140});
    game->Frame(3);
    EXPECT_EQ(Overlay(), nullptr);
    // Runs on for a full video length, so a video that was only hidden would have finished and
    // paid its reward by now.
    game->Frame(kVideoFrames);
    EXPECT_EQ(rewards, 0);
    service->WaitIdle();
    game->Frame();
    EXPECT_TRUE(AdsManager::GetInstance().adsAndroid()->IsDownloaded()) << "the next video was loaded";
}

} // namespace

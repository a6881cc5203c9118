#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/SettingsKeys.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/Log.h"
#include "platform/AdmobManager.h"
#include "platform/AdsAndroid.h"
#include "platform/AdsManager.h"
#include "platform/OfflineRewardedVideoService.h"
#include "platform/RewardedVideoListener.h"
#include "platform/RewardedVideoService.h"

namespace {

// Records requests and shows; the test plays the service's reports through the listener.
class ScriptedService : public RewardedVideoService {
public:
    struct Record {
        std::vector<std::string> loads;
        int shows = 0;
        RewardedVideoListener *listener = nullptr;
    };
    explicit ScriptedService(Record &record) : _record(record) {}
    void LoadRewardVideoAd(const std::string &codeId, RewardedVideoListener &listener) override {
        _record.loads.push_back(codeId);
        _record.listener = &listener;
    }
    void ShowRewardVideoAd() override { ++_record.shows; }

private:
    Record &_record;
};

class AdsManagerTest : public testing::Test {
protected:
    void SetUp() override {
        settings.SetString(SettingsKeys::rewardVideoUnitId, "reward-slot");
        ads.OnInit(settings, admob, std::make_unique<ScriptedService>(record));
    }
    RewardedVideoListener &service() { return *record.listener; }
    void Ready() {
        service().OnRewardVideoAdLoad();
        service().OnRewardVideoCached();
    }

    engine::SettingsStore settings{""};
    AdmobManager admob;
    ScriptedService::Record record;
    AdsManager ads;
};

TEST_F(AdsManagerTest, AWatchedVideoRewardsOnceOnTheNextFrameAndTheNextOneLoads) {
    ASSERT_EQ(record.loads, (std::vector<std::string>{"reward-slot"}));
    int rewards = 0;
    {
        engine::LogCapture log;
        ads.ShowRewarded([&rewards] { ++rewards; });
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "请先加载广告"));
        service().OnRewardVideoAdLoad();
        ads.ShowRewarded([&rewards] { ++rewards; });
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "admob show video failed"));
    }
    EXPECT_EQ(record.shows, 0);
    service().OnRewardVideoCached();
    ads.ShowRewarded([&rewards] { ++rewards; });
    EXPECT_EQ(record.shows, 1);

    // Completed and closed in one frame: the next video is requested, then the reward runs once.
    service().OnVideoComplete();
    service().OnAdClose();
    EXPECT_EQ(rewards, 0) << "reports only set flags";
    ads.Update();
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(record.loads.size(), 2u);
    ads.Update();
    service().OnVideoComplete();
    ads.Update();
    EXPECT_EQ(rewards, 1) << "a completed report without a stored callback runs nothing";
}

TEST_F(AdsManagerTest, FailedLoadsAreRetriedAFixedNumberOfTimesPerRun) {
    for (int i = 0; i < 20; ++i) {
        service().OnRewardError(-1, "no fill");
        ads.Update();
    }
    EXPECT_EQ(record.loads.size(), 12u) << "the first request and 11 retries";

    engine::LogCapture log;
    Ready();
    ads.adsAndroid()->LoadRewardAd();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "广告已经加载"));
    EXPECT_EQ(record.loads.size(), 12u);
}

TEST(AdmobManagerTest, UnitIdsComeFromTheSettingsAndIdleTicksChangeNothing) {
    engine::SettingsStore settings("");
    AdmobManager admob;
    AdsManager ads;
    ads.OnInit(settings, admob, std::make_unique<OfflineRewardedVideoService>());
    EXPECT_EQ(admob.videoID, "");
    EXPECT_EQ(admob.interstitialID, "");
    EXPECT_EQ(ads.adsAndroid()->RewardAdID(), "");

    settings.SetString(SettingsKeys::admobVideoUnitId, "video-unit");
    admob.OnInit(settings);
    EXPECT_EQ(admob.videoID, "video-unit");

    int finished = 0;
    admob._finishCallback = [&finished] { ++finished; };
    admob.Update();
    admob.rewardCall = true;
    admob.Update();
    EXPECT_EQ(finished, 0) << "without the call flag the tick does nothing";
    admob.bCall = true;
    admob.Update();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(admob.bCall);
    EXPECT_FALSE(admob.rewardCall);

    int failed = 0;
    engine::LogCapture log;
    admob.ShowVideo(nullptr, [&failed] { ++failed; });
    EXPECT_EQ(failed, 1);
    ads.ShowRewarded([] {});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "请先加载广告")) << "the stand-in never fills";
}

// A reward that asks for an interstitial replaces the finish callback while it runs; the running
// one must keep its captures (the sanitizer build reports a freed closure).
TEST(AdmobManagerTest, FinishCallbackMayAskForTheNextAdvertisement) {
    AdmobManager admob;
    std::vector<std::string> calls;
    // Too large for std::function's inline buffer, so the closure lives on the heap.
    const std::string reward = "reward granted, with a label long enough to be kept on the heap";
    admob._finishCallback = [&admob, &calls, reward] {
        admob.ShowInterstitial([&calls] { calls.push_back("interstitial"); }, nullptr);
        calls.push_back(reward);
    };
    admob.bCall = true;
    admob.rewardCall = true;
    admob.Update();
    EXPECT_EQ(calls, (std::vector<std::string>{reward}));
    admob.bCall = true;
    admob.rewardCall = true;
    admob.Update();
    EXPECT_EQ(calls, (std::vector<std::string>{reward, "interstitial"}));
}

}  // namespace

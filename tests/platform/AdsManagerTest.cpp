/*
 * Drives the advertising facade and its rewarded-video driver over services whose outcomes the
 * tests choose, and checks the older manager's flag-driven callbacks. A load or show makes the
 * service report back, the reports wait in a queue, and the facade's Update carries them out on
 * the calling thread. The tests therefore alternate between waiting for the service and running a
 * frame, then compare counts of loads, shows and rewards. A separate test lets the service report
 * from its own thread while frames run, and others cover the slot's contents, settings and
 * callback replacement.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/SettingsKeys.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/Log.h"
#include "platform/AdmobManager.h"
#include "platform/AdsAndroid.h"
#include "platform/AdsManager.h"
#include "platform/OfflineRewardedVideoService.h"
#include "platform/RewardedVideoListener.h"
#include "platform/ScriptedRewardedVideoService.h"

namespace {

using O = AdOutcome;

// The facade over a scripted service; Frame waits for the service's thread, then runs the step.
struct Ads {
    // The unit id must be in the settings before OnInit, which builds the slot and asks for the
    // first video. The raw pointer is taken before the service is moved away, as the local owner
    // is empty afterwards.
    explicit Ads(std::vector<AdOutcome> script, bool fromWorkerThread = false) {
        settings.SetString(SettingsKeys::rewardVideoUnitId, "reward-slot");
        auto owned = std::make_unique<ScriptedRewardedVideoService>(std::move(script), fromWorkerThread);
        service = owned.get();
        ads.OnInit(settings, admob, std::move(owned));
    }
    AdsAndroid &driver() { return *ads.adsAndroid(); }
    // Waiting before Update means every report made so far is queued by then, so one frame has the
    // same effect however the threads are scheduled.
    void Frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            service->WaitIdle();
            ads.Update();
        }
    }
    // Shows through the facade; the reward counts, noting how many loads were asked for by then.
    void ShowRewarded() {
        ads.ShowRewarded([this] {
            ++rewards;
            loadsAtReward = service->requests();
        });
    }

    engine::SettingsStore settings{""};
    AdmobManager admob;
    AdsManager ads;
    // Borrowed: OnInit took ownership, so this is usable only while the facade keeps that service.
    ScriptedRewardedVideoService *service = nullptr;
    int rewards = 0;
    int loadsAtReward = 0;
};

TEST(AdsAndroidTest, RewardedVideoDriverAsATableOverTheScriptedService) {
    // One scenario: the service's outcomes, the actions to play, the expected totals, and an error
    // text that must appear. A null text means the log is not checked.
    struct Row {
        const char *name;
        std::vector<AdOutcome> script;
        std::function<void(Ads &)> play;
        int loads;
        int shows;
        int rewards;
        const char *logged = nullptr;
    };
    // Longer than the 12 loads the driver may make, so the count stops at the driver's own limit
    // and not at the end of the script.
    const std::vector<AdOutcome> twentyFailures(20, O::Fail);
    // Loads 1 to 5 fail and spend 5 of the 11 retries, and load 6 succeeds. Closing that video
    // asks for load 7, which fails, and the 6 retries left give loads 8 to 13, hence 13 in the row
    // below.
    std::vector<AdOutcome> fiveFailuresThenSuccess(5, O::Fail);
    fiveFailuresThenSuccess.push_back(O::ClosedEarly);
    fiveFailuresThenSuccess.insert(fiveFailuresThenSuccess.end(), 20, O::Fail);
    const Row rows[] = {
        {"asked before any load",
         {},
         [](Ads &a) {
             // The script is empty, so no video ever arrives. The single load counted is the one
             // OnInit made.
             a.ShowRewarded();
             a.Frame(3);
             EXPECT_FALSE(a.driver().HasVideo());
         },
         1,
         0,
         0,
         "请先加载广告"},
        {"held but not downloaded",
         {O::Filled},
         [](Ads &a) {
             // Filled stops short of the cached report: the driver holds a video but cannot show
             // it yet, so the request fails and the show count stays 0.
             a.Frame();
             EXPECT_TRUE(a.driver().HasVideo());
             a.ShowRewarded();
             a.Frame();
         },
         1,
         0,
         0,
         "admob show video failedfailedfailed"},
        {"12 failed loads: the first and 11 retries, then none", twentyFailures, [](Ads &a) { a.Frame(20); }, 12, 0, 0,
         "OnRewardError: scripted failure"},
        {"completed and closed in one frame: reload, then the callback once",
         {O::Completed, O::Filled},
         [](Ads &a) {
             // The first frame takes in the loaded video. The show then queues both completion and
             // close, and the next frame handles the two together, requesting load 2 before
             // running the reward.
             a.Frame();
             a.ShowRewarded();
             EXPECT_EQ(a.rewards, 0) << "reports only queue";
             a.Frame();
             EXPECT_EQ(a.loadsAtReward, 2) << "the next video was requested before the reward ran";
             a.Frame(3);
         },
         2,
         1,
         1},
        {"completed with no callback",
         {O::Completed},
         [](Ads &a) {
             a.Frame();
             // Null callbacks are accepted: the video still plays, is counted as a show and is
             // followed by a new load, but no reward is counted.
             EXPECT_TRUE(a.driver().ShowVideo(nullptr, nullptr));
             a.Frame(2);
         },
         2,
         1,
         0},
        {"a load while one is held",
         {O::Filled},
         [](Ads &a) {
             a.Frame();
             // The driver refuses this request itself, so the service's load count stays at 1.
             a.driver().LoadRewardAd();
             a.Frame();
         },
         1,
         0,
         0,
         "广告已经加载"},
        {"a success after 5 failures leaves only 6 retries for the rest of the run", fiveFailuresThenSuccess,
         [](Ads &a) {
             a.Frame(6);
             a.ShowRewarded();
             a.Frame(20);
         },
         13, 1, 0},
        {"a cached report before the loaded one still makes the video ready",
         {},
         [](Ads &a) {
             // Sent by hand in the reverse of the usual order, to show that readiness does not
             // depend on which of the two reports comes first.
             a.service->Emit([](RewardedVideoListener &l) { l.OnRewardVideoCached(); });
             a.service->Emit([](RewardedVideoListener &l) { l.OnRewardVideoAdLoad(); });
             a.Frame();
             a.ShowRewarded();
             // The empty script supplies no ending for the show, so the test sends completion and
             // close itself.
             a.service->Emit([](RewardedVideoListener &l) {
                 l.OnVideoComplete();
                 l.OnAdClose();
             });
             a.Frame();
         },
         2,
         1,
         1},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        engine::LogCapture log;
        // A new set of objects per row, because the retry count is never given back and would
        // carry over. The log capture is made first so it also sees what OnInit logs.
        Ads a(row.script);
        row.play(a);
        EXPECT_EQ(a.service->requests(), row.loads);
        EXPECT_EQ(a.service->shows(), row.shows);
        EXPECT_EQ(a.rewards, row.rewards);
        if (row.logged) {
            EXPECT_TRUE(log.Contains(engine::LogLevel::Error, row.logged)) << log.Dump();
        }
    }
}

// The service reports from a thread of its own while the main thread runs frames; the thread
// sanitizer build checks that the two share nothing unguarded.
TEST(AdsAndroidTest, ReportsFromASecondThreadReachTheMainThreadOnly) {
    Ads a({O::Completed, O::Completed}, true);
    const std::thread::id mainThread = std::this_thread::get_id();
    // A default id equals that of no running thread, so the comparison below fails if the reward
    // never runs.
    std::thread::id rewardThread;
    // Calls Update without waiting for the service, so that the two threads really overlap. The
    // loop is bounded in case the condition never comes true, and the closing Frame settles
    // whatever is still queued.
    auto spin = [&a](const std::function<bool()> &done) {
        for (int i = 0; i < 100000 && !done(); ++i) {
            a.ads.Update();
            std::this_thread::yield();
        }
        a.Frame();
    };
    spin([&a] { return a.driver().IsDownloaded(); });
    // Needed after the spin, which also returns when it has run out of turns.
    ASSERT_TRUE(a.driver().IsDownloaded());
    a.ads.ShowRewarded([&] {
        ++a.rewards;
        rewardThread = std::this_thread::get_id();
    });
    spin([&a] { return a.rewards > 0; });
    EXPECT_EQ(a.rewards, 1);
    EXPECT_EQ(rewardThread, mainThread);
    spin([&a] { return a.driver().IsDownloaded(); });
    EXPECT_EQ(a.service->requests(), 2) << "the next video, requested on the main thread";
    EXPECT_TRUE(a.driver().IsDownloaded());
}

TEST(AdsAndroidTest, TheSlotCarriesTheSettingsAndTheUnitIdIsNeverLogged) {
    engine::LogCapture log;
    {
        Ads a({O::Completed});
        const AdSlot &slot = a.service->lastSlot();
        EXPECT_EQ(slot.codeId, "reward-slot");
        // This and the media text are the defaults, as only the unit id was put in the settings.
        EXPECT_EQ(slot.userId, "user123");
        EXPECT_EQ(slot.mediaExtra, "media_extra");
        EXPECT_TRUE(slot.supportDeepLink);
        EXPECT_EQ(slot.imageAcceptedWidth, 1080);
        EXPECT_EQ(slot.imageAcceptedHeight, 1920);
        EXPECT_EQ(slot.rewardName, "金币");
        EXPECT_EQ(slot.rewardAmount, 3);
        EXPECT_EQ(slot.orientation, AdSlot::Orientation::Horizontal);
        a.Frame();
        a.ShowRewarded();
        a.Frame(2);
        EXPECT_EQ(a.rewards, 1);
    }
    // Counted once a full load, show and reward has run and the objects are gone, so every stage
    // had its chance to log the id.
    EXPECT_EQ(log.CountContaining("reward-slot"), 0) << log.Dump();

    Ads b({});
    b.settings.SetString(SettingsKeys::rewardVideoUserId, "player-7");
    b.settings.SetString(SettingsKeys::rewardVideoMediaExtra, "extra");
    // Initialising again rebuilds the slot from the changed settings. It also hands over another
    // service, so the test goes through the facade from here on and leaves the old service pointer
    // alone.
    b.ads.OnInit(b.settings, b.admob, std::make_unique<ScriptedRewardedVideoService>());
    const AdsAndroid *next = b.ads.adsAndroid();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->slot().userId, "player-7");
    EXPECT_EQ(next->slot().mediaExtra, "extra");
}

// The percentages include 100 so that the result does not hang on a lucky draw. The one load and
// zero shows are exactly what start-up alone produces.
TEST(AdsAndroidTest, TheInterstitialAndTheAwardOfferChangeNothing) {
    Ads a({O::Completed});
    a.Frame();
    a.ads.ShowInterstitialByPercent(5);
    a.ads.ShowInterstitialByPercent(100);
    a.ads.OpenAwardViewByPercent(100, 3);
    a.Frame(3);
    EXPECT_EQ(a.service->requests(), 1);
    EXPECT_EQ(a.service->shows(), 0);
    EXPECT_TRUE(a.driver().IsDownloaded());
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
    // The id in the store reaches the manager when OnInit runs again.
    admob.OnInit(settings);
    EXPECT_EQ(admob.videoID, "video-unit");

    int finished = 0;
    admob._finishCallback = [&finished] { ++finished; };
    admob.Update();
    // Only one of the two flags is set here. The callback runs once bCall is set as well, and that
    // same tick clears both, so it cannot run twice for one request.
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
    // The failure callback has already run when ShowVideo returns, with no tick in between, and
    // the null success callback is accepted.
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
        // Reads its capture after the callback has been replaced. If the running closure were
        // destroyed by that replacement, this string would already be gone.
        calls.push_back(reward);
    };
    admob.bCall = true;
    admob.rewardCall = true;
    admob.Update();
    EXPECT_EQ(calls, (std::vector<std::string>{reward}));
    // The previous tick cleared both flags, so they must be raised again. The replacement runs
    // only now, which is why the first comparison saw the reward alone.
    admob.bCall = true;
    admob.rewardCall = true;
    admob.Update();
    EXPECT_EQ(calls, (std::vector<std::string>{reward, "interstitial"}));
}

} // namespace

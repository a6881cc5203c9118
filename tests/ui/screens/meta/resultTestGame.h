#pragma once

// The result screens' tests: the booted game on the screen harness with a battle's tally set by
// hand, the level in play, the screens and the coins at hand, and the names the screens send
// recorded with their frames. The loading screen a replay opens builds nothing.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/manager/LanguageManager.h"
#include "battle/manager/MyGameManager.h"
#include "engine/assets/SettingsStore.h"
#include "progress/CoinManager.h"
#include "progress/LevelManager.h"
#include "support/ScreenFixture.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/flow/LoadingView.h"
#include "ui/screens/meta/LoseView.h"
#include "ui/screens/meta/WinView.h"

namespace test {

// What a battle gathered.
struct Tally {
    int gold = 0;
    int diamonds = 0;
    std::string medalIcon;
    std::string stoneIcon;
    int stoneType = -1;
    int stoneLevel = 0;
};

inline const std::vector<std::string_view> kResultNames = {
    GlobalUIVariables::OpenWinView,     GlobalUIVariables::OpenLoseView,    GlobalUIVariables::ClosePauseView,
    GlobalUIVariables::OpenGameView,    GlobalUIVariables::OpenLoadingView, GlobalUIVariables::WatchVideo,
    GlobalUIVariables::CloseJingshiView};

class ResultGame : public ScreenFixture {
public:
    // stillBattle: a replay's loading builds nothing (the tests without a battlefield).
    explicit ResultGame(const std::string &language = "English", std::optional<std::vector<AdOutcome>> ads = {},
                        bool stillBattle = true)
        : ScreenFixture(WithAds(language, std::move(ads))) {
        if (stillBattle)
            LoadingView::buildBattle = [] { return true; };
        realShatter = false;
        Level(3);
        MyGameManager::ResetBattleDrops();
        Main::isFighting = true;
        names = std::make_unique<BusRecorder>(bus(), kResultNames);
    }
    ~ResultGame() {
        names.reset();
        LoadingView::buildBattle = nullptr;
        Main::isFighting = false;
        LevelManager::currentFightLevel = 0;
        MyGameManager::ResetBattleDrops();
    }

    static Options WithAds(const std::string &language, std::optional<std::vector<AdOutcome>> ads) {
        Options options;
        options.language = language;
        options.ads = std::move(ads);
        return options;
    }
    void Level(int level) { LevelManager::currentFightLevel = level; }
    void Gather(const Tally &t) {
        MyGameManager::dropJinbi = t.gold;
        MyGameManager::dropZuanshi = t.diamonds;
        MyGameManager::fightDropXunzhangIcon = t.medalIcon;
        MyGameManager::fightDropTianfushiIcon = t.stoneIcon;
        MyGameManager::dropTianfushiType = t.stoneType;
        MyGameManager::dropTianfushiLevel = t.stoneLevel;
    }
    // Opens the screen and steps one frame.
    WinView *Win() {
        Send(GlobalUIVariables::OpenWinView);
        Step();
        return Bound<WinView>("WinViewAction");
    }
    LoseView *Lose() {
        Send(GlobalUIVariables::OpenLoseView);
        Step();
        return Bound<LoseView>("LoseViewAction");
    }
    bool Shown(const char *view) { return Main::GetUIManager()->IsPersistentViewShow(view); }
    static int Gold() { return CoinManager::GetInstance().GetCoin(CoinType::jinbi); }
    static int Diamonds() { return CoinManager::GetInstance().GetCoin(CoinType::zuanshi); }
    engine::SettingsStore &store() { return game.engine().settings(); }
    // Frames from the frame the first name arrived on to the one the second did; -1 when missing.
    int64_t FramesBetween(int64_t from, std::string_view name) const {
        const BusRecorder::Entry *e = names->First(name);
        return e ? e->frame - from : -1;
    }

    std::unique_ptr<BusRecorder> names;
};

} // namespace test

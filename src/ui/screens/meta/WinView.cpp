/*
 * Runs the victory screen from a single entry, InitValue. It settles the rating prompt, reports
 * the finished level, wires the exits and displays the drops, and only then credits them together
 * with the level pass and the task check. An interstitial is requested last, after the commit.
 * ShowHaoping and ShowIcon fill in the optional parts, while the exits, tally and video button
 * come from ResultView.
 */
#include "ui/screens/meta/WinView.h"

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/SettingsKeys.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/TaskManager.h"
#include "data/TaskType.h"
#include "data/TranslateConfig.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "platform/AdsManager.h"
#include "platform/AnalyticsService.h"
#include "progress/LevelManager.h"
#include "progress/StoreTransaction.h"
#include "ui/framework/HButton.h"
#include "ui/screens/kit/screenFormat.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"
#include "ui/screens/viewContracts.h"

namespace {

constexpr int kRatingTitle = 4011;
constexpr int kRatingRate = 4012;
constexpr int kRatingLater = 4013;

// Lets an empty handle pass through as a null object instead of being dereferenced.
engine::GameObject *ObjectOf(const engine::Component *c) {
    return c ? c->gameObject() : nullptr;
}

} // namespace

void WinView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("WinViewAction");
    viewcontracts::LogOnce(kViewName, gameObject());
}

void WinView::InitValue() {
    const int level = LevelManager::currentFightLevel;
    // Hidden first, so a prompt left from an earlier victory does not stay when the condition
    // below fails.
    screenparts::SetShown(ObjectOf(haopingTrans.Get()), false);
    // Level 2 never prompts; level 3 and above do until the settings hold the key, whatever its
    // value.
    if (level >= kRatingFromLevel && !engine::Engine::Current().settings().HasKey(SettingsKeys::haoping))
        ShowHaoping(std::string(SettingsKeys::haoping));
    AnalyticsService::Get().LevelFinish(std::to_string(level));
    StopBattleMusic();
    screensound::Play("audio/ui/win");
    screennotify::Send(GlobalUIVariables::ClosePauseView);
    WireExits();
    ShowLogo();

    // What the battle gathered is shown as it stands, then paid with the pass as one change.
    const int gold = MyGameManager::dropJinbi;
    const int diamonds = MyGameManager::dropZuanshi;
    const std::string medalIcon = MyGameManager::fightDropXunzhangIcon;
    const std::string stoneIcon = MyGameManager::fightDropTianfushiIcon;
    ShowTally(gold, diamonds);
    // Levels 12 and 24 give 100 and level 13 gives 60. The test for a level above 0 matters
    // because 0 % 12 is also 0.
    const int bonus = level > 0 && level % 12 == 0 ? kBossBonus : kBonus;
    WireVideo(bonus, screenkit::Plus(bonus));
    ShowIcon(xunzhangImage.Get(), medalIcon, "medal");
    ShowIcon(tianfushiImage.Get(), stoneIcon, "talent stone");
    {
        // The braces limit the transaction to the payment, the pass and the task check; the ad
        // request stays outside it.
        StoreTransaction change;
        MyGameManager::CreditBattleDrops();
        if (MyGameManager *game = Main::GetGameManager())
            game->PassLevel();
        // Checked after PassLevel, so the finish-level tasks are judged with this victory counted.
        // A missing manager is skipped and the commit still runs.
        if (TaskManager *tasks = Main::GetTaskManager())
            tasks->CheckTaskFinish(TaskType::FINISH_LEVEL);
        change.Commit("the victory's pay and pass");
    }
    AdsManager::GetInstance().ShowInterstitialByPercent(100);
}

// An empty path hides the icon silently, as nothing dropped; a path without a sprite also logs a
// warning, where the last argument names the item.
void WinView::ShowIcon(engine::Image *image, const std::string &path, const char *what) {
    if (!image)
        return;
    bool shown = !path.empty();
    if (shown && !engine::Engine::Current().assets().Exists<engine::Sprite>(path)) {
        engine::Log::Warning(std::string("WinView: the ") + what + " icon \"" + path +
                             "\" names no sprite; the icon is hidden");
        shown = false;
    }
    if (shown)
        image->sprite = path;
    image->gameObject()->SetActive(shown);
}

// The handlers capture copies of the handle and key rather than the view, so they do not depend on
// it still existing.
void WinView::ShowHaoping(const std::string &key) {
    screenparts::SetText(toHaopingText.Get(), TranslateConfig::GetLValue(kRatingRate));
    screenparts::SetText(haopingTitleText.Get(), TranslateConfig::GetLValue(kRatingTitle));
    screenparts::SetText(haopingNextTimeText.Get(), TranslateConfig::GetLValue(kRatingLater));
    screenparts::SetShown(ObjectOf(haopingTrans.Get()), true);
    engine::Handle<engine::Transform> prompt = haopingTrans;
    // Kept: the rate button opens no page; it only hides the prompt and remembers the answer.
    if (HButton *rate = toHaopingBtn.Get())
        rate->onClickAction = [prompt, key](HButton *) {
            screenparts::SetShown(ObjectOf(prompt.Get()), false);
            // The stored key is what InitValue tests, so the prompt stops appearing after this.
            engine::Engine::Current().settings().SetInt(key, 1);
        };
    // Stores nothing, so the prompt returns at the next victory from level 3 on.
    if (HButton *later = nextTimeBtn.Get())
        later->onClickAction = [prompt](HButton *) { screenparts::SetShown(ObjectOf(prompt.Get()), false); };
}

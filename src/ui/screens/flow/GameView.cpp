/*
 * Runs the home map: InitValue wires the buttons, texts and counters, and a click then leads to
 * another screen, a level panel or a rewarded video. Opening a screen sends that screen's
 * notification first and the map's own close second. A video request stores its reward in
 * _videoJiangli and _isJiangliJinbi, ShowAd waits for the ad, and ShowAdFinish pays from those
 * fields. The timed steps are sequences that hold a handle and fetch the object again after a
 * wait, because it can be destroyed meanwhile. InitValue has to run before the opening story,
 * whose finish handler it creates.
 */
#include "ui/screens/flow/GameView.h"

#include <any>
#include <string>
#include <utility>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationData.h"
#include "app/NotificationManager.h"
#include "app/SettingsKeys.h"
#include "battle/manager/NewTeachType.h"
#include "battle/manager/StoryManager.h"
#include "battle/manager/StoryType.h"
#include "battle/manager/TaskManager.h"
#include "core/UIUtil.h"
#include "data/TaskType.h"
#include "data/TranslateConfig.h"
#include "effects/BlinkCom.h"
#include "effects/RandomMoveCom.h"
#include "engine/assets/SettingsStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdsManager.h"
#include "progress/CoinManager.h"
#include "progress/LevelManager.h"
#include "progress/WatchMovieManager.h"
#include "ui/framework/HButton.h"
#include "ui/screens/flow/LevelContainer.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"
#include "ui/screens/viewContracts.h"

namespace {

float FrameTime() {
    return engine::Engine::Current().time().deltaTime();
}

// Turns a missing component into a null object, so an unset template handle can be passed through
// without a check at the call.
engine::GameObject *ObjectOf(const engine::Component *c) {
    return c ? c->gameObject() : nullptr;
}

void SetMatch(float match) {
    if (Main *main = Main::GetInstance())
        if (engine::CanvasScaler *scaler = main->canvasScaler.Get())
            scaler->matchWidthOrHeight = match;
}

// The cast comes before the division: 2400 x 1080 gives 2.22, where whole numbers would give 2 and
// miss the "above 2" test in FirstEnterCor. A height of 0 gives 0, which counts as not wide.
float Aspect() {
    int h = engine::Screen::height();
    return h > 0 ? static_cast<float>(engine::Screen::width()) / static_cast<float>(h) : 0.0f;
}

} // namespace

void GameView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("GameViewAction");
    viewcontracts::LogOnce(kViewName, gameObject());
}

void GameView::PlayAudioBtnClick() {
    screensound::Play(kClick);
}

void GameView::InitValue(bool playMusic) {
    const engine::Handle<HButton> *chapters[5] = {&chapter1Btn, &chapter2Btn, &chapter3Btn, &chapter4Btn, &chapter5Btn};
    // An entry stays null when the chapter has no button or no RandomMoveCom below it; OnChapter
    // checks for that.
    for (int i = 0; i < 5; ++i) {
        engine::GameObject *obj = ObjectOf(chapters[i]->Get());
        _moveCom[i] = obj ? obj->GetComponentInChildren<RandomMoveCom>(true) : nullptr;
    }
    screenparts::SetText(newTeachText.Get(), TranslateConfig::GetLValue(2000));
    screenparts::SetText(fengText.Get(), TranslateConfig::GetLValue(4002));
    screenparts::SetText(huoText.Get(), TranslateConfig::GetLValue(4003));
    screenparts::SetText(bingText.Get(), TranslateConfig::GetLValue(4004));
    screenparts::SetText(tuText.Get(), TranslateConfig::GetLValue(4005));
    screenparts::SetText(comingsoonText.Get(), TranslateConfig::GetLValue(7500));
    engine::Handle<GameView> self(this);
    // SendEnterStory passes this handler along with the story lines. It holds the view by handle,
    // so a story that ends after the map is gone does nothing.
    _storyFinishHander = [self] {
        if (GameView *v = self.Get())
            v->StoryFinish();
    };
    // The click handler captures the chapter number, i + 1, by value: the third button calls
    // OnChapter(3).
    for (int i = 0; i < 5; ++i)
        if (HButton *button = chapters[i]->Get())
            SetBtnClickMethod(button->gameObject(),
                              [self, chapter = i + 1] {
                                  if (GameView *v = self.Get())
                                      v->OnChapter(chapter);
                              },
                              {});
    // The name is a view and owns no text. The click handlers copy only that view, so the
    // constants it points at must outlive them.
    struct ScreenButton {
        const engine::Handle<HButton> *button;
        std::string_view name;
        bool click;
    };
    // The two currency buttons also lead to the shop, but with click set to false they make no
    // click sound of their own.
    const ScreenButton screens[] = {
        {&characterBtn, GlobalUIVariables::OpenCharView, true},  {&talentBtn, GlobalUIVariables::OpenTalentView, true},
        {&shopBtn, GlobalUIVariables::OpenShopView, true},       {&taskBtn, GlobalUIVariables::OpenTaskView, true},
        {&settingBtn, GlobalUIVariables::OpenSettingView, true}, {&baikeBtn, GlobalUIVariables::OpenBaikeView, true},
        {&jinbiBtn, GlobalUIVariables::OpenShopView, false},     {&zuanshiBtn, GlobalUIVariables::OpenShopView, false}};
    for (const ScreenButton &entry : screens)
        if (HButton *button = entry.button->Get())
            SetBtnClickMethod(button->gameObject(),
                              [self, name = entry.name, click = entry.click] {
                                  if (GameView *v = self.Get())
                                      v->OpenScreen(name, click, name == GlobalUIVariables::OpenShopView);
                              },
                              {});
    if (HButton *button = videoBtn.Get())
        SetBtnClickMethod(button->gameObject(),
                          [self] {
                              GameView *v = self.Get();
                              // A tap during the cooldown is dropped here, before the reward
                              // fields change.
                              if (!v || v->_videoCor.IsRunning())
                                  return;
                              // Both reward fields must be set before ShowAd, since its callback
                              // carries no amount and ShowAdFinish reads them.
                              v->_videoJiangli = kVideoReward;
                              v->_isJiangliJinbi = false;
                              v->ShowAd();
                          },
                          {});
    // The totals can have changed while another screen was open, so they are read afresh here.
    RewriteCounters();
    if (playMusic)
        screensound::Play(kMusic, true, true);
    screenparts::SetShown(videoAnimator.Get(), true);
    // Kept: the chapter-1 hint stays hidden after returning home until the next launch, as designed.
    screenparts::SetShown(ObjectOf(firstTipCom.Get()), false);
}

// The shop gets an int payload of 0 and the other screens get none. Without a notification manager
// nothing is sent, so the map stays open as well.
void GameView::OpenScreen(std::string_view name, bool withClick, bool shopSource) {
    if (withClick)
        PlayAudioBtnClick();
    NotificationManager *bus = Main::GetNotificationManager();
    if (!bus)
        return;
    if (shopSource)
        bus->SendNotification(name, NotificationArgs{std::any(0)});
    else
        bus->SendNotification(name);
    // The false payload reaches Close as stopMusic, so the map's music plays on under the new
    // screen.
    bus->SendNotification(GlobalUIVariables::CloseGameView, NotificationArgs{std::any(false)});
}

// Takes a chapter from 1 to 5 and indexes both arrays with chapter - 1: chapter 3 uses chapter3Btn
// and _moveCom[2]. There is no range check, so a number outside 1 to 5 would read past the arrays.
void GameView::OnChapter(int chapter) {
    PlayAudioBtnClick();
    const engine::Handle<HButton> *chapters[5] = {&chapter1Btn, &chapter2Btn, &chapter3Btn, &chapter4Btn, &chapter5Btn};
    StartGame(chapters[chapter - 1]->Get(), levelContainer1.Get(), chapter);
    if (RandomMoveCom *move = _moveCom[chapter - 1].Get()) {
        move->StartMove();
        // Remembered so that CloseLevelContainer can stop this movement when the panel closes.
        _currentMoveCom = move;
    }
    if (chapter == 1)
        if (BlinkCom *tip = firstTipCom.Get())
            tip->SetClick();
}

// Gold goes to xinghunText and diamonds to monengText. Nothing is cached here, so this must be
// called after each change of the coins that should show on the map.
void GameView::RewriteCounters() {
    CoinManager &coins = CoinManager::GetInstance();
    screenparts::SetText(xinghunText.Get(), std::to_string(coins.GetCoin(CoinType::jinbi)));
    screenparts::SetText(monengText.Get(), std::to_string(coins.GetCoin(CoinType::zuanshi)));
}

void GameView::Close(bool stopMusic) {
    if (stopMusic)
        screensound::Stop(kMusic);
    // The hint is stopped on every close, whether or not the music goes on.
    if (BlinkCom *tip = firstTipCom.Get())
        tip->OnStop();
}

void GameView::Refresh() {
    // Rebuilds the panel for the chapter last passed to StartGame; before the first one
    // _currentIndex is 0.
    if (LevelContainer *panel = levelContainer1.Get())
        panel->OnInit(_currentIndex);
}

void GameView::RefreshZuanshi() {
    RewriteCounters();
}

void GameView::StartGame(HButton *btn, LevelContainer *levelContainer, int scene) {
    // The chapter is recorded before the panel is filled and also when no panel opens, so both
    // numbers follow the last tap.
    LevelManager::currentFightCapture = scene;
    _currentIndex = scene;
    if (btn)
        btn->transform()->SetLocalScale(engine::Vector3::One());
    // A chapter without levels opens no panel.
    if (!levelContainer || !LevelContainer::HasLevels(scene))
        return;
    // Kept: a tap within 0.25 s of "back" can race the shrink and leave the panel closed, as designed.
    StartSequence(LevelContainerShowCor(engine::Handle<LevelContainer>(levelContainer)));
    levelContainer->OnInit(scene);
}

// Grows the panel from almost nothing to full size. At kPanelSpeed 4 that takes 1 / 4 = 0.25 s,
// about 15 frames at 60 per second.
engine::Sequence GameView::LevelContainerShowCor(engine::Handle<LevelContainer> levelContainer) {
    LevelContainer *panel = levelContainer.Get();
    if (!panel)
        co_return;
    // Shrunk before it is activated, so the panel doesn't flash at its old size.
    panel->transform()->SetLocalScale(engine::Vector3::One() * 0.001f);
    panel->gameObject()->SetActive(true);
    float t = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        // The panel may have been destroyed during the wait, so the pointer from before it must
        // not be used again.
        if (!(panel = levelContainer.Get()))
            co_return;
        t += kPanelSpeed * FrameTime();
        if (t >= 1.0f)
            break;
        panel->transform()->SetLocalScale(engine::Vector3::One() * t);
    }
    // The loop leaves once t reaches 1 without applying it, so the exact full scale is set here
    // and an overshoot such as 1.04 is never shown.
    panel->transform()->SetLocalScale(engine::Vector3::One());
}

void GameView::CloseLevelContainer() {
    // Stops the chapter set moving by OnChapter; without an earlier tap the handle is empty and
    // only the panel is handled.
    if (RandomMoveCom *move = _currentMoveCom.Get())
        move->StopMove();
    if (LevelContainer *panel = levelContainer1.Get())
        StartSequence(LevelContainerHideCor(engine::Handle<LevelContainer>(panel)));
}

// The reverse of LevelContainerShowCor, also 0.25 s long. The panel stays active until the end,
// because deactivating it earlier would hide the shrink.
engine::Sequence GameView::LevelContainerHideCor(engine::Handle<LevelContainer> levelContainer) {
    float t = 1.0f;
    while (true) {
        co_await engine::NextFrame();
        LevelContainer *panel = levelContainer.Get();
        if (!panel)
            co_return;
        t -= kPanelSpeed * FrameTime();
        if (t <= 0.0f) {
            // Left at the same tiny scale that the next show starts from.
            panel->transform()->SetLocalScale(engine::Vector3::One() * 0.001f);
            panel->gameObject()->SetActive(false);
            co_return;
        }
        panel->transform()->SetLocalScale(engine::Vector3::One() * t);
    }
}

void GameView::FirstEnter() {
    // Mended: a screen opened from the map while the title closed hides the map; its entry (music,
    // opening story, first hint) then waits until the map shows again instead of failing to start.
    if (!gameObject()->activeInHierarchy()) {
        _firstEnterWaits = true;
        return;
    }
    _firstEnterWaits = false;
    StartSequence(FirstEnterCor(engine::Handle<GameView>(this)));
}

void GameView::OnEnable() {
    // The base class goes first. FirstEnter then finds the map active and clears the flag, so
    // later enables don't start the entry again.
    BaseView::OnEnable();
    if (_firstEnterWaits)
        FirstEnter();
}

// Waits about one second, then starts the music and either the hint or the opening story. On
// screens wider than 2:1 the canvas match also slides from 0 to 1 in that second; at 1920 x 1080
// the ratio is 1.78 and the match is left alone.
engine::Sequence GameView::FirstEnterCor(engine::Handle<GameView> view) {
    float aspect = Aspect();
    float t = 0.0f;
    while (t < 1.0f) {
        t += FrameTime();
        // The last step can overshoot, for example 0.99 + 0.016 = 1.006, so the value is capped at
        // 1.
        if (aspect > 2.0f)
            SetMatch(t < 1.0f ? t : 1.0f);
        co_await engine::NextFrame();
        if (!view.Get())
            co_return;
    }
    screensound::Play(kMusic, true, true);
    if (aspect > 2.0f)
        SetMatch(1.0f);
    // Needs no null check: the loop has just tested the handle, and there is no wait between that
    // test and this line.
    GameView *v = view.Get();
    StoryManager *stories = Main::GetStoryManager();
    if (stories && stories->IsPass(StoryType::Enter)) {
        if (BlinkCom *tip = v->firstTipCom.Get())
            tip->OnStart(NewTeachType::teach_1);
    } else {
        // Hidden while the story plays; StoryFinish shows the hint again and starts it.
        screenparts::SetShown(ObjectOf(v->firstTipCom.Get()), false);
        v->SendEnterStory();
    }
}

void GameView::SendEnterStory() {
    StoryManager *stories = Main::GetStoryManager();
    if (!stories)
        return;
    // Four lines, alternating between ids 300 and 100, with texts 5001 to 5004 in order.
    std::vector<StoryItem> lines = {
        stories->CreateStoryItem(300, false, 5001), stories->CreateStoryItem(100, false, 5002),
        stories->CreateStoryItem(300, false, 5003), stories->CreateStoryItem(100, false, 5004)};
    // The payload order is fixed: the lines at index 0 and the finish handler at index 1. A reader
    // of std::any must ask for exactly these types.
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->SendNotification(GlobalUIVariables::OpenStoryView,
                              NotificationArgs{std::any(std::move(lines)), std::any(_storyFinishHander)});
    // Kept: the story counts as passed once it starts, so quitting during it never replays it.
    stories->SetPass(StoryType::Enter);
}

void GameView::StoryFinish() {
    engine::SettingsStore &settings = engine::Engine::Current().settings();
    // Kept: written once and read by nothing, as designed.
    if (!settings.HasKey(SettingsKeys::isFirstStory))
        settings.SetInt(SettingsKeys::isFirstStory, 1);
    // Undoes the hiding done in FirstEnterCor, so that the blink started next can be seen.
    screenparts::SetShown(ObjectOf(firstTipCom.Get()), true);
    if (BlinkCom *tip = firstTipCom.Get())
        tip->OnStart(NewTeachType::teach_1);
}

// Pays in diamonds like the video button, but with the caller's amount and without the cooldown
// test.
void GameView::WatchVideo(int reward) {
    _videoJiangli = reward;
    _isJiangliJinbi = false;
    ShowAd();
}

void GameView::ShowAdByOut(int gold, int viewType, bool isJinbi) {
    _videoJiangli = gold;
    _isJiangliJinbi = isJinbi;
    ShowAd(viewType);
}

void GameView::ShowAd(int) {
    // The ad can finish after the map is destroyed; the handle then comes back empty and the
    // callback does nothing.
    engine::Handle<GameView> self(this);
    AdsManager::GetInstance().ShowRewarded([self] {
        if (GameView *v = self.Get())
            v->ShowAdFinish();
    });
}

void GameView::ShowAdFinish() {
    // Coins are added before RewriteCounters so that the counters show the new total. With the
    // video button's values this adds 50 diamonds.
    CoinManager::GetInstance().AddCoin(_isJiangliJinbi ? CoinType::jinbi : CoinType::zuanshi, _videoJiangli);
    // An amount of 0 skips the popup, while the watch count and the task check below still run.
    if (_videoJiangli > 0)
        StartSequence(OpenRewardCor(engine::Handle<GameView>(this), _videoJiangli, _isJiangliJinbi));
    RewriteCounters();
    screenparts::SetShown(videoAnimator.Get(), true);
    WatchMovieManager::AddWatchMovieCount();
    if (TaskManager *tasks = Main::GetTaskManager())
        tasks->CheckTaskFinish(TaskType::WATCH_MOVIE);
}

// Shows the reward, such as "+ 50", for kRewardShown (2.2) seconds. Amount and currency come in as
// arguments, so a new request that changes the view's fields doesn't affect a popup already on
// screen.
engine::Sequence GameView::OpenRewardCor(engine::Handle<GameView> view, int amount, bool gold) {
    GameView *v = view.Get();
    if (!v)
        co_return;
    engine::Text *text = (gold ? v->jinbiJiangliText : v->zuanshiJiangliText).Get();
    const auto &images = gold ? v->jinbiList : v->zuanshiList;
    screenparts::SetShown(v->jiangliBG.Get(), true);
    screenparts::SetText(text, "+ " + std::to_string(amount));
    screenparts::SetShown(ObjectOf(text), true);
    for (const auto &image : images)
        screenparts::SetShown(ObjectOf(image.Get()), true);
    co_await engine::WaitSeconds(kRewardShown);
    if (!(v = view.Get()))
        co_return;
    // Fetched again from the view, as the earlier text pointer may not have survived the wait.
    text = (gold ? v->jinbiJiangliText : v->zuanshiJiangliText).Get();
    screenparts::SetShown(v->jiangliBG.Get(), false);
    screenparts::SetShown(ObjectOf(text), false);
    for (const auto &image : gold ? v->jinbiList : v->zuanshiList)
        screenparts::SetShown(ObjectOf(image.Get()), false);
}

void GameView::ShowVideoBtn() {
    screenparts::SetShown(videoAnimator.Get(), true);
    screenparts::SetShown(ObjectOf(videoBtn.Get()), true);
}

void GameView::HideVideoBtn() {
    screenparts::SetShown(videoAnimator.Get(), false);
    screenparts::SetShown(ObjectOf(videoBtn.Get()), false);
}

// Starts or restarts the countdown on the video button. While _videoCor runs, the click handler
// from InitValue refuses taps.
void GameView::UpdateVideoCD(float total, float cd) {
    HButton *button = videoBtn.Get();
    if (!button)
        return;
    engine::GameObject *cdObj = GetChild("CDImage", button->gameObject());
    screenparts::SetShown(cdObj, true);
    // The old countdown has to end first, or two of them would write to the same image and text.
    if (_videoCor.IsRunning())
        _videoCor.Stop();
    engine::Image *cdImage = cdObj ? cdObj->GetComponent<engine::Image>() : nullptr;
    engine::Text *cdText = GetChildWight<engine::Text>("cdText", button->gameObject());
    engine::Handle<GameView> self(this);
    _videoCor = UIUtil::LuaCDExecutSpan(cdImage, total, cd, cdText, [self](const std::any &) {
        GameView *v = self.Get();
        if (!v)
            return;
        // Dropping the handle ends the cooldown as seen by the click handler and
        // videoCoolingDown().
        v->_videoCor = {};
        if (HButton *b = v->videoBtn.Get()) {
            // Both the button and its image are set to take input again before the countdown cover
            // is hidden.
            b->interactable = true;
            if (auto *image = b->gameObject()->GetComponent<engine::Image>())
                image->raycastTarget = true;
            screenparts::SetShown(v->GetChild("CDImage", b->gameObject()), false);
        }
        screenparts::SetShown(v->videoAnimator.Get(), true);
    });
}

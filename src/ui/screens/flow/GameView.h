#pragma once

#include <vector>

#include "app/payloadTypes.h"
#include "effects/RandomMoveCom.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "ui/framework/BaseView.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BlinkCom;
class HButton;
class LevelContainer;

// The home map ("GameView"): five chapters, the gold and diamond counters, the six buttons to the
// other screens and the rewarded-video button. A chapter tap opens its level panel; on the first
// start the opening story plays, then the first chapter's hint blinks.
class GameView : public BaseView {
public:
    static constexpr const char *kViewName = "GameView";
    static constexpr const char *kMusic = "audio/bg/main_view_bg";
    static constexpr const char *kClick = "audio/ui/mainview_btns_click";
    static constexpr int kVideoReward = 50;
    static constexpr float kRewardShown = 2.2f;
    static constexpr float kPanelSpeed = 4.0f;

    // Set on the template.
    engine::Handle<HButton> chapter1Btn, chapter2Btn, chapter3Btn, chapter4Btn, chapter5Btn;
    engine::Handle<LevelContainer> levelContainer1;
    engine::Handle<BlinkCom> firstTipCom;
    engine::Handle<HButton> characterBtn, talentBtn, shopBtn, taskBtn, settingBtn, baikeBtn;
    engine::Handle<HButton> jinbiBtn, zuanshiBtn;
    engine::Handle<engine::Text> xinghunText, monengText;
    engine::Handle<HButton> videoBtn;
    engine::Handle<engine::GameObject> videoAnimator;
    engine::Handle<engine::Text> newTeachText, fengText, huoText, bingText, tuText, comingsoonText;
    engine::Handle<engine::GameObject> jiangliBG;
    engine::Handle<engine::Text> zuanshiJiangliText, jinbiJiangliText;
    std::vector<engine::Handle<engine::Image>> zuanshiList, jinbiList;

    void ViewBind() override;
    void OnEnable() override;

    void InitValue(bool playMusic);
    void Close(bool stopMusic);
    void Refresh();
    void RefreshZuanshi();
    void CloseLevelContainer();
    void StartGame(HButton *btn, LevelContainer *levelContainer, int scene);
    // viewType is not used.
    void ShowAd(int viewType = 0);
    void ShowAdFinish();
    // Kept: no caller, as designed.
    void ShowAdByOut(int gold, int viewType, bool isJinbi);
    void ShowVideoBtn();
    void HideVideoBtn();
    void UpdateVideoCD(float total, float cd);
    void PlayAudioBtnClick();
    void SendEnterStory();
    void StoryFinish();
    void FirstEnter();
    // "WatchVideo": a video for that many diamonds.
    void WatchVideo(int reward);

    int currentIndex() const { return _currentIndex; }
    RandomMoveCom *currentMoveCom() const { return _currentMoveCom.Get(); }
    bool videoCoolingDown() const { return _videoCor.IsRunning(); }

private:
    static engine::Sequence FirstEnterCor(engine::Handle<GameView> view);
    static engine::Sequence LevelContainerShowCor(engine::Handle<LevelContainer> levelContainer);
    static engine::Sequence LevelContainerHideCor(engine::Handle<LevelContainer> levelContainer);
    static engine::Sequence OpenRewardCor(engine::Handle<GameView> view, int amount, bool gold);
    void OnChapter(int chapter);
    void OpenScreen(std::string_view name, bool withClick, bool shopSource);
    void RewriteCounters();

    engine::Handle<RandomMoveCom> _moveCom[5];
    engine::Handle<RandomMoveCom> _currentMoveCom;
    int _currentIndex = 0;
    int _videoJiangli = 0;
    bool _isJiangliJinbi = false;
    StoryFinishHandler _storyFinishHander;
    engine::SequenceHandle _videoCor;
    bool _firstEnterWaits = false;
};

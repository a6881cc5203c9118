#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"
#include "ui/framework/BaseView.h"

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine
class HButton;

// The battle loading screen: two doors close over the screen, the last battle is cleared and the
// next one built behind them, the doors stay shut until the battle's objects have loaded and at
// least 1.5 s have passed, then open. Before the first battle it shows two instruction pages and
// hands over to the move tutorial; before a level that introduces a character its showcase. It
// holds the battlefield's touches from its first frame until it starts to close.
class LoadingView : public BaseView {
public:
    static constexpr const char *kViewName = "LoadingView";
    static constexpr float kMinimumWait = 1.5f;
    static constexpr float kLoadedShare = 0.98f;
    static constexpr float kLightInterval = 0.3f;
    // Unscaled seconds of set-up after which the loading gives up and returns home.
    static constexpr float kTimeOut = 30.0f;

    // Set on the template.
    engine::Handle<engine::Transform> leftDoor;
    engine::Handle<engine::Transform> rightDoor;
    engine::Handle<engine::Transform> leftDoorTarget;
    engine::Handle<engine::Transform> rightDoorTarget;
    engine::AnimationCurve doorCurve = engine::AnimationCurve::Linear();
    float duration = 0.5f;
    engine::Handle<engine::Transform> firstNewTeachTrans;
    engine::Handle<engine::Transform> secondNewTeachTrans;
    engine::Handle<HButton> firstNextBtn;
    engine::Handle<HButton> firstbackBtn;
    engine::Handle<HButton> secondNextBtn;
    engine::Handle<HButton> secondBackBtn;
    engine::Handle<engine::Text> jiaoxueText;
    engine::Handle<engine::Text> title1Text;
    engine::Handle<engine::Text> zhujuecaozuoText;
    engine::Handle<engine::Text> shifangjinengText;
    engine::Handle<engine::Text> baoweishuijingText;
    engine::Handle<engine::Text> guyongshouweiText;
    engine::Handle<engine::Text> jiaoxue1Text;
    engine::Handle<engine::Text> title2Text;
    engine::Handle<engine::Text> qiehuanshouweiText;
    engine::Handle<engine::Text> qiehuanyingxiongText;
    engine::Handle<engine::Text> jihuoText;
    // Template parts the screen leaves as they are.
    engine::Handle<engine::Image> image;
    engine::Handle<engine::Image> real;

    // The battle's set-up behind the closed doors (the last battle cleared, the next one's loads
    // started); false when refused. Null: the game's own. Tests put their own loads here.
    static inline std::function<bool()> buildBattle;

    void ViewBind() override;
    void Update() override;

    // Starts a loading; a second one while a loading runs is ignored with a log line.
    void InitValue();
    // "LoadingProgress": the loaded share of the set-up.
    void OnLoadingProgress();
    // The first character type (table order, some types skipped) whose unlock level is one below
    // the level in play; -1 when none.
    int IsShowChar() const;
    // The showcase was dismissed: the top bar, the rounds, the doors' goodbye.
    void CharShowFinish();

    bool loading() const { return _running; }
    bool lightsRunning() const { return _isLoading; }
    float percent() const { return _percent; }
    int doorIndex() const { return _doorIndex; }
    // How often the finish step ran, over all loadings.
    int finishSteps() const { return _finishSteps; }

private:
    static engine::Sequence StartGameCor(engine::Handle<LoadingView> self);
    static engine::Sequence CloseView(engine::Handle<LoadingView> self);
    void PlaceDoors(float factor);
    void BringToFront();
    void HideCor();
    bool RealStartGame();
    void ShowPages();
    void EndPages(bool fromFirst);
    // The loading gave up or was refused: doors open, touches released, home.
    void GiveUp();

    float _percent = 0.0f;
    bool _isTimer = false;
    bool _isLoading = false;
    bool _running = false;
    engine::Vector3 _originalLeftDoorPosition;
    engine::Vector3 _originalRightDoorPosition;
    std::vector<engine::Handle<engine::Transform>> _doorList;
    // Kept: the lit light carries over from one loading to the next.
    int _doorIndex = -1;
    float _tick = kLightInterval;
    int _finishSteps = 0;
    std::function<void()> _finishHandler;
};

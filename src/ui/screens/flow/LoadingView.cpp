/*
 * Covers the change from the home map to a battle with a pair of doors. InitValue resets the view
 * and starts StartGameCor, which shuts the doors, swaps the views behind them, builds the battle,
 * waits for its objects and opens the doors again. HideCor then leads to the teaching pages, a
 * character showcase or straight to the fight, while a failed or timed-out load goes back to the
 * main view through GiveUp. Progress comes from two static counters in MyGameManager. Sequences
 * and callbacks hold a handle to the view and resolve it again after waiting, since it may be gone
 * by then.
 */
#include "ui/screens/flow/LoadingView.h"

#include <any>
#include <string>

#include "app/BattleLauncher.h"
#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationData.h"
#include "app/NotificationManager.h"
#include "app/ScreenViewAction.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/CharacterInfoConfig.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "progress/LevelManager.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"
#include "ui/screens/viewContracts.h"

namespace {

constexpr const char *kPageSound = "audio/ui/new_teac_nextpage";

using screennotify::Send;

// Nothing to wait for counts as loaded.
float LoadedShare() {
    const int expected = MyGameManager::loadingObjectNumberStartFightScene;
    if (expected <= 0)
        return 1.0f;
    // The casts keep the fraction: 3 of 4 gives 0.75, where integer division would give 0.
    return static_cast<float>(MyGameManager::currentLoadedNumberStartFightScene) / static_cast<float>(expected);
}

void ShowTransform(const engine::Handle<engine::Transform> &t, bool shown) {
    screenparts::SetShown(t.Get() ? t->gameObject() : nullptr, shown);
}

float Delta() {
    return engine::Engine::Current().time().deltaTime();
}

} // namespace

void LoadingView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("LoadingViewAction");
}

void LoadingView::InitValue() {
    // A second sequence would move the same doors, and the lines below would record half-shut
    // doors as their original places.
    if (_running) {
        engine::Log::Info("OpenLoadingView while a loading runs: ignored");
        return;
    }
    viewcontracts::LogOnce(kViewName, gameObject());
    _running = true;
    engine::Handle<LoadingView> self(this);
    // Handed to the showcase screen in HideCor, so that the battle can go on when the showcase
    // ends.
    _finishHandler = [self] {
        if (LoadingView *v = self.Get())
            v->CharShowFinish();
    };
    _percent = 0.0f;
    _isTimer = false;
    // Read at each opening, so the doors must be at rest here. StartGameCor ensures it by placing
    // them at factor 0 before it clears _running.
    if (engine::Transform *l = leftDoor.Get())
        _originalLeftDoorPosition = l->localPosition();
    if (engine::Transform *r = rightDoor.Get())
        _originalRightDoorPosition = r->localPosition();
    // Gives an empty handle for a missing door or child; the lights are checked for that when
    // used.
    auto child = [](const engine::Handle<engine::Transform> &door, int i) {
        engine::Transform *d = door.Get();
        return engine::Handle<engine::Transform>(d && d->childCount() > i ? d->GetChild(i) : nullptr);
    };
    // Update lights these in list order: left, right, right, left.
    _doorList = {child(leftDoor, 1), child(rightDoor, 1), child(rightDoor, 2), child(leftDoor, 2)};
    ShowTransform(firstNewTeachTrans, false);
    ShowTransform(secondNewTeachTrans, false);
    // Switched off again in CloseView, or in GiveUp when the loading fails.
    screenparts::SetTapUI(true);
    const std::pair<const engine::Handle<engine::Text> *, int> texts[] = {
        {&jiaoxueText, 2002},          {&title1Text, 2003},         {&zhujuecaozuoText, 2005},
        {&shifangjinengText, 2007},    {&baoweishuijingText, 2004}, {&guyongshouweiText, 2006},
        {&jiaoxue1Text, 2002},         {&title2Text, 2010},         {&qiehuanshouweiText, 2012},
        {&qiehuanyingxiongText, 2011}, {&jihuoText, 2021}};
    for (const auto &[text, id] : texts)
        screenparts::SetText(text->Get(), TranslateConfig::GetLValue(id));
    StartSequence(StartGameCor(self));
}

void LoadingView::OnLoadingProgress() {
    _percent = LoadedShare();
}

// Factor 0 is the original place and 1 the target. Values outside that range are kept, so the
// curve can overshoot: from x = -600 to -200, a factor of 1.1 gives -160. A door without a target
// stays where it is.
void LoadingView::PlaceDoors(float factor) {
    if (engine::Transform *l = leftDoor.Get(); l && leftDoorTarget.Get())
        l->SetLocalPosition(
            engine::Vector3::LerpUnclamped(_originalLeftDoorPosition, leftDoorTarget->localPosition(), factor));
    if (engine::Transform *r = rightDoor.Get(); r && rightDoorTarget.Get())
        r->SetLocalPosition(
            engine::Vector3::LerpUnclamped(_originalRightDoorPosition, rightDoorTarget->localPosition(), factor));
}

engine::Sequence LoadingView::StartGameCor(engine::Handle<LoadingView> self) {
    LoadingView *v = self.Get();
    if (!v)
        co_return;
    // A duration of zero or less makes the length 0. Both door loops are then skipped, which also
    // avoids dividing by zero, and the doors jump to their end places.
    const float length = v->duration > 0.0f ? v->duration : 0.0f;
    float t = 0.0f;
    while (t < length) {
        // The last step usually passes the end: with a length of 0.5 and frames of 0.2, the ratios
        // are 0.4, 0.8 and 1.2. The call after the loop puts the doors exactly on their targets.
        t += Delta();
        v->PlaceDoors(v->doorCurve.Evaluate(t / length));
        co_await engine::NextFrame();
        if (!(v = self.Get()))
            co_return;
    }
    v->PlaceDoors(1.0f);
    Send(GlobalUIVariables::CloseGameView, {std::any(true)});
    Send(GlobalUIVariables::OpenArmControlView);
    Send(GlobalUIVariables::ResetShuijingValue);
    // The notifications above run other code, so the view is resolved again before use.
    if (!(v = self.Get()))
        co_return;
    v->BringToFront();
    // Taken before the battle is built, so the time limit includes the build and the minimum wait.
    // It uses unscaled time, so a changed time scale does not stretch it.
    const double setUpAt = engine::Engine::Current().time().unscaledTimeAsDouble();
    // A failed build skips the whole wait, but the doors still open before GiveUp runs.
    bool givenUp = !v->RealStartGame();
    if (!givenUp) {
        // Lets Update run the door lights until the wait is over.
        v->_isLoading = true;
        co_await engine::WaitSeconds(kMinimumWait);
        if (!(v = self.Get()))
            co_return;
        v->_isTimer = true;
        while (true) {
            v->_percent = LoadedShare();
            // Checked before the time limit, so a load that completes just as the time runs out
            // still counts as a success.
            if (v->_percent >= kLoadedShare)
                break;
            if (engine::Engine::Current().time().unscaledTimeAsDouble() - setUpAt >= kTimeOut) {
                // Mended: a body that never loads no longer keeps the doors shut for good.
                engine::Log::Error(
                    "Loading level " + std::to_string(LevelManager::currentFightLevel) +
                    " gave up after 30 s: " + std::to_string(MyGameManager::currentLoadedNumberStartFightScene) + "/" +
                    std::to_string(MyGameManager::loadingObjectNumberStartFightScene) + " loaded");
                givenUp = true;
                break;
            }
            co_await engine::NextFrame();
            if (!(v = self.Get()))
                co_return;
        }
        v->_isLoading = false;
    }
    // Runs the same curve backwards from where t stopped. The last step can take t below zero, so
    // factor 0 is set explicitly afterwards.
    while (t > 0.0f && length > 0.0f) {
        t -= Delta();
        v->PlaceDoors(v->doorCurve.Evaluate(t / length));
        co_await engine::NextFrame();
        if (!(v = self.Get()))
            co_return;
    }
    v->PlaceDoors(0.0f);
    // Cleared before the next stage, so a new opening is accepted from here on, even while pages
    // or a showcase are still up.
    v->_running = false;
    if (givenUp)
        v->GiveUp();
    else
        v->HideCor();
}

bool LoadingView::RealStartGame() {
    // When set, this function replaces BattleLauncher. In both cases false means that no battle
    // was built and leads to GiveUp.
    if (buildBattle)
        return buildBattle();
    return BattleLauncher::BuildBattle();
}

void LoadingView::BringToFront() {
    // The bars opened behind the doors would otherwise cover them and take their touches.
    if (transform()->parent())
        transform()->SetAsLastSibling();
}

void LoadingView::GiveUp() {
    // Both counters are cleared so that the abandoned load leaves no count behind. With zero
    // expected, LoadedShare reports 1.
    MyGameManager::loadingObjectNumberStartFightScene = 0;
    MyGameManager::currentLoadedNumberStartFightScene = 0;
    screenparts::SetTapUI(false);
    if (UIManager *ui = Main::GetUIManager())
        ui->HidePersistentView(kViewName);
    if (MyGameManager *game = Main::GetGameManager())
        game->BackToMainView();
}

void LoadingView::Update() {
    if (!_isLoading)
        return;
    _tick += Delta();
    if (_tick <= kLightInterval)
        return;
    _tick = 0.0f;
    const int count = static_cast<int>(_doorList.size());
    if (count == 0)
        return;
    // Hides the current light before showing the next, so the lit one moves round the list. With
    // four lights the index goes 0, 1, 2, 3, 0; a negative index also restarts at 0.
    if (_doorIndex >= 0 && _doorIndex < count)
        screenparts::SetShown(_doorList[_doorIndex].Get() ? _doorList[_doorIndex]->gameObject() : nullptr, false);
    _doorIndex = _doorIndex + 1 >= count || _doorIndex < 0 ? 0 : _doorIndex + 1;
    screenparts::SetShown(_doorList[_doorIndex].Get() ? _doorList[_doorIndex]->gameObject() : nullptr, true);
}

void LoadingView::HideCor() {
    ++_finishSteps;
    MyGameManager::loadingObjectNumberStartFightScene = 0;
    MyGameManager::currentLoadedNumberStartFightScene = 0;
    NewTeachManager *teach = Main::GetNewTeachManager();
    // A missing teach manager is treated as if the lesson were passed, so the pages are skipped.
    if (!teach || teach->IsPass(NewTeachType::teach_3)) {
        const int c = IsShowChar();
        if (c == -1) {
            CharShowFinish();
            return;
        }
        Send(GlobalUIVariables::OpenCharShowView, {std::any(c), std::any(_finishHandler)});
        // With no screen to answer, nothing would call _finishHandler and the battle would not
        // start, so the finish is called directly.
        if (!ScreenViewAction::ScreenAnswered(Main::GetNotificationManager(), GlobalUIVariables::OpenCharShowView)) {
            engine::Log::Info("No screen answered OpenCharShowView; the battle goes on");
            CharShowFinish();
        }
        return;
    }
    ShowPages();
}

void LoadingView::ShowPages() {
    ShowTransform(firstNewTeachTrans, true);
    engine::Handle<LoadingView> self(this);
    auto bind = [](const engine::Handle<HButton> &button, std::function<void()> action) {
        // Assigning the action replaces the earlier one, so showing the pages again does not stack
        // handlers.
        if (HButton *b = button.Get())
            b->onClickAction = [action = std::move(action)](HButton *) { action(); };
    };
    bind(firstNextBtn, [self] {
        LoadingView *v = self.Get();
        if (!v)
            return;
        ShowTransform(v->firstNewTeachTrans, false);
        ShowTransform(v->secondNewTeachTrans, true);
        screensound::Play(kPageSound);
    });
    // Three buttons share this ending. The flag only tells EndPages which page is up and has to be
    // hidden.
    auto skip = [self](bool fromFirst) {
        if (LoadingView *v = self.Get())
            v->EndPages(fromFirst);
    };
    bind(secondNextBtn, [skip] { skip(false); });
    bind(secondBackBtn, [skip] { skip(false); });
    bind(firstbackBtn, [skip] { skip(true); });
}

void LoadingView::EndPages(bool fromFirst) {
    screensound::Play(kPageSound);
    ShowTransform(fromFirst ? firstNewTeachTrans : secondNewTeachTrans, false);
    // CloseView hides this view a second later, so it is still up while the next views open.
    // BringToFront raises it over the first of them, and OpenTeachMoveView is sent after that.
    // Unlike CharShowFinish, this path does not start the enemies.
    StartSequence(CloseView(engine::Handle<LoadingView>(this)));
    Send(GlobalUIVariables::OpenJingshiViewAction);
    BringToFront();
    Send(GlobalUIVariables::OpenTeachMoveView);
}

int LoadingView::IsShowChar() const {
    for (const auto &[type, row] : CharacterInfoConfig::characterInfoMap) {
        // Kept: the showcase comes on every load of the level after the unlock, replays too.
        if (type == 100 || type == 201 || type == 300 || type == 400)
            continue;
        // A character with unlockLevel 4 is shown when level 5 loads. The first match in map order
        // wins, null rows are skipped, and -1 means no showcase.
        if (row && row->unlockLevel + 1 == LevelManager::currentFightLevel)
            return type;
    }
    return -1;
}

// Reached straight from HideCor when there is no showcase, or through _finishHandler after one.
void LoadingView::CharShowFinish() {
    Send(GlobalUIVariables::OpenJingshiViewAction);
    BringToFront();
    if (EnemyTeamManager *enemies = Main::GetEnemyTeamManager())
        enemies->StartGame();
    StartSequence(CloseView(engine::Handle<LoadingView>(this)));
}

engine::Sequence LoadingView::CloseView(engine::Handle<LoadingView> self) {
    screenparts::SetTapUI(false);
    co_await engine::WaitSeconds(1.0f);
    // The view may have been destroyed during the second of waiting; then there is nothing left to
    // hide.
    if (!self.Get())
        co_return;
    if (UIManager *ui = Main::GetUIManager())
        ui->HidePersistentView(kViewName);
}

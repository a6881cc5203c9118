/*
 * Plays a story dialogue as one coroutine, which types each line and then waits for a tap or a
 * time limit. The button and the coroutine talk through shared state: _infoType tells a tap which
 * of two flags to set, and the coroutine takes that flag back when it next looks. A dialogue ends
 * through Finish, which runs the callback, or through CutShort, which drops it. Both clear
 * _playing, which other code reads to learn whether a new dialogue may start.
 */
#include "ui/screens/flow/StoryView.h"

#include <utility>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "data/CharacterInfoConfig.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/utf8.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/flow/StoryViewAction.h"
#include "ui/screens/screenParts.h"

namespace {

constexpr const char *kColon = "：";

} // namespace

void StoryView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("StoryViewAction");
}

// After a normal end _playing is already false, so hiding the view then drops nothing.
void StoryView::OnDisable() {
    CutShort();
}

void StoryView::FillPortraitMaps() {
    // Kept: the maps are filled once, from the fields the template set the first time.
    if (typeToGoMap.empty())
        typeToGoMap = {{100, pc_Icon},        {101, pc_dilong_Icon},    {102, pc_tianlong_Icon}, {200, shooter_Icon},
                       {201, sniper_Icon},    {300, master_Icon},       {301, zhaohuanshi_Icon}, {400, lieren_Icon},
                       {401, longqishi_Icon}, {500, yuanguwuling_Icon}, {501, qilongfashi_Icon}};
    if (monsterTypeToGoMap.empty())
        monsterTypeToGoMap = {{15, fengmoBoss}, {26, huomoBoss}, {36, bingmoBoss}, {50, tumoBoss}};
}

void StoryView::InitValue(std::vector<StoryItem> contentsR, StoryFinishHandler finishCallback) {
    FillPortraitMaps();
    // Calling this during a dialogue replaces it: the old coroutine stops and its callback is
    // overwritten without being run. StoryViewAction asks IsPlaying first and queues instead.
    if (_playing)
        StopSequence(_dialogue);
    _finishCallback = std::move(finishCallback);
    // Binding replaces the earlier handler, so one tap never counts twice.
    engine::Handle<StoryView> self(this);
    if (HButton *button = nextBtn.Get())
        SetBtnClickMethod(button->gameObject(),
                          [self] {
                              if (StoryView *v = self.Get())
                                  v->OnNextClick();
                          },
                          {});
    // Set before the start, so that if the sequence were to end at once, as one with no lines
    // might, the reset in Finish would not be overwritten.
    _playing = true;
    _dialogue = StartSequence(ShowContent(self, std::move(contentsR)));
    // A view that could not start it (switched off) must not hold later dialogues back.
    if (!_dialogue.IsRunning())
        _playing = false;
}

// The phase gives the tap its meaning: during typing it asks for the whole line, during the wait
// for the next one. With no dialogue running it is ignored.
void StoryView::OnNextClick() {
    if (_infoType == InfoType::Waiting)
        _toNext = true;
    else if (_infoType == InfoType::Running)
        _finishCurrent = true;
}

std::string StoryView::ShowSpeaker(const StoryItem &item) {
    // A speaker without a table row takes the text table's answer for an unknown id: no name.
    std::string name;
    bool hasRow = false;
    engine::GameObject *portrait = nullptr;
    // Enemy and character types are separate number ranges with their own map and table, so the
    // same number can stand for two speakers.
    const auto &portraits = item.isEnemy ? monsterTypeToGoMap : typeToGoMap;
    if (auto it = portraits.find(item.characterType); it != portraits.end())
        portrait = it->second.Get();
    if (item.isEnemy) {
        if (const EnemyLevelPropertyConfig *row = EnemyLevelPropertyConfig::GetConfig(item.characterType)) {
            name = TranslateConfig::GetLValue(row->nameTranslateID);
            hasRow = true;
        }
    } else if (const CharacterInfoConfig *row = CharacterInfoConfig::GetCharacterInfoConfig(item.characterType)) {
        name = TranslateConfig::GetLValue(row->realnNameTranslateID);
        hasRow = true;
    }
    // The key packs type and side into one int, so each speaker is reported once per view:
    // character 15 gives 30, enemy 15 gives 31.
    if ((!hasRow || !portrait) && _reportedTypes.insert(item.characterType * 2 + (item.isEnemy ? 1 : 0)).second)
        engine::Log::Warning("StoryView: " + std::string(item.isEnemy ? "enemy" : "character") + " type " +
                             std::to_string(item.characterType) + " has " + (hasRow ? "no portrait" : "no table row") +
                             "; shown without it");
    name += kColon;
    screenparts::SetShown(contentCharacter.Get() ? contentCharacter->gameObject() : nullptr, !item.isEnemy);
    screenparts::SetShown(contentEnemy.Get() ? contentEnemy->gameObject() : nullptr, item.isEnemy);
    // Hide first, then show. When the same speaker has two lines in a row both calls hit one
    // portrait, and the reverse order would leave it hidden.
    screenparts::SetShown(_currentGo.Get(), false);
    screenparts::SetShown(portrait, true);
    _currentGo = portrait;
    return name;
}

void StoryView::SetLine(bool isEnemy, const std::string &text) {
    screenparts::SetText((isEnemy ? contentEnemy : contentCharacter).Get(), text);
}

engine::Sequence StoryView::ShowContent(engine::Handle<StoryView> view, std::vector<StoryItem> infos) {
    for (const StoryItem &item : infos) {
        StoryView *v = view.Get();
        if (!v)
            co_return;
        // A tap left over from the line before must not complete or skip this one.
        v->_toNext = false;
        v->_finishCurrent = false;
        const std::string name = v->ShowSpeaker(item);
        std::string typed = name;
        v->SetLine(item.isEnemy, typed);
        v->_infoType = InfoType::Running;
        // Typed by code point, so a Chinese character never shows as broken bytes.
        const std::vector<char32_t> characters = engine::utf8::Decode(item.content);
        // The full line is built before typing starts, so the text shown after the loop is the
        // same whether the typing ran out or a tap broke it off.
        std::string whole = name;
        for (char32_t c : characters)
            engine::utf8::Append(whole, c);
        for (char32_t c : characters) {
            if (!(v = view.Get()))
                co_return;
            // Looked at before each character, so a tap takes effect once the current 0.1 s wait
            // is over. Without taps a line of 20 characters needs about 2 s.
            if (v->_finishCurrent) {
                v->_finishCurrent = false;
                v->_infoType = InfoType::Waiting;
                break;
            }
            engine::utf8::Append(typed, c);
            v->SetLine(item.isEnemy, typed);
            co_await engine::WaitSeconds(kTypeStep);
        }
        if (!(v = view.Get()))
            co_return;
        v->SetLine(item.isEnemy, whole);
        v->_infoType = InfoType::Waiting;
        float t = 0.0f;
        // Ends on a tap or once the summed frame times reach 5 s. The view is fetched again each
        // frame because it may have been destroyed during the wait.
        while (t < kLineWait) {
            if (!(v = view.Get()))
                co_return;
            t += engine::Engine::Current().time().deltaTime();
            if (v->_toNext) {
                v->_toNext = false;
                break;
            }
            co_await engine::NextFrame();
        }
    }
    if (StoryView *v = view.Get())
        v->Finish();
}

void StoryView::Finish() {
    // Must be cleared before CloseStoryView goes out. The action answers that notification with
    // CutShort, which would otherwise treat the dialogue as interrupted and drop the ones waiting
    // behind it.
    _playing = false;
    _infoType = InfoType::None;
    // Taken out first: the callback may open the next dialogue.
    StoryFinishHandler callback = std::move(_finishCallback);
    _finishCallback = nullptr;
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->SendNotification(GlobalUIVariables::CloseStoryView);
    if (callback)
        callback();
}

// Clears _playing before anything else, so a further call, such as OnDisable following a close
// notification, returns at the top. The callback is released without being run, and the action is
// asked to empty its queue. If the view has no StoryViewAction, the cast gives null and the log
// reports 0 dropped.
void StoryView::CutShort() {
    if (!_playing)
        return;
    _playing = false;
    _infoType = InfoType::None;
    _finishCallback = nullptr;
    StopSequence(_dialogue);
    size_t dropped = 0;
    if (auto *action = dynamic_cast<StoryViewAction *>(ViewAction()))
        dropped = action->DropWaiting();
    engine::Log::Info("StoryView: hidden before its dialogue ended; the dialogue and " + std::to_string(dropped) +
                      " waiting behind it are dropped");
}

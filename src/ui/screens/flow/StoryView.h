#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/payloadTypes.h"
#include "battle/manager/StoryItem.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "ui/framework/BaseView.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class HButton;

// The story dialogue ("OpenStoryView"): for each line the speaker's portrait and name, the text
// typed one character (code point) every 0.1 s; a tap completes the line, a second tap (or 5 s)
// moves on. After the last line it sends "CloseStoryView" and then calls the dialogue's callback.
// Dialogues sent while one plays wait in StoryViewAction.
class StoryView : public BaseView {
public:
    enum class InfoType { None = 0, Running = 1, Waiting = 2 };

    // Set on the template.
    engine::Handle<HButton> nextBtn;
    engine::Handle<engine::GameObject> pc_Icon, pc_dilong_Icon, pc_tianlong_Icon, shooter_Icon, sniper_Icon,
        master_Icon, zhaohuanshi_Icon, lieren_Icon, longqishi_Icon, yuanguwuling_Icon, qilongfashi_Icon;
    engine::Handle<engine::GameObject> fengmoBoss, huomoBoss, bingmoBoss, tumoBoss;
    engine::Handle<engine::Text> contentCharacter;
    engine::Handle<engine::Text> contentEnemy;

    // Character type / enemy type to portrait.
    std::map<int, engine::Handle<engine::GameObject>> typeToGoMap;
    std::map<int, engine::Handle<engine::GameObject>> monsterTypeToGoMap;

    void ViewBind() override;
    void OnDisable() override;

    // Plays the lines, then calls finishCallback (which may be empty) once.
    void InitValue(std::vector<StoryItem> contentsR, StoryFinishHandler finishCallback);
    // Kept: does nothing, as designed.
    void Close() {}
    // True from InitValue until the last line has ended or the dialogue was cut short.
    bool IsPlaying() const { return _playing; }
    // The view was hidden or switched off mid-dialogue: the dialogue stops, its callback and the
    // dialogues waiting behind it are dropped, with an info line.
    void CutShort();

    InfoType infoType() const { return _infoType; }
    engine::GameObject *currentPortrait() const { return _currentGo.Get(); }

    static constexpr float kTypeStep = 0.1f;
    static constexpr float kLineWait = 5.0f;

private:
    static engine::Sequence ShowContent(engine::Handle<StoryView> view, std::vector<StoryItem> infos);
    void FillPortraitMaps();
    void OnNextClick();
    // Shows the speaker's portrait and the right text box; returns the name with its colon.
    std::string ShowSpeaker(const StoryItem &item);
    void SetLine(bool isEnemy, const std::string &text);
    // Ends the dialogue: closes the view, then runs the callback.
    void Finish();

    bool _toNext = false;
    bool _finishCurrent = false;
    bool _playing = false;
    InfoType _infoType = InfoType::None;
    StoryFinishHandler _finishCallback;
    engine::Handle<engine::GameObject> _currentGo;
    engine::SequenceHandle _dialogue;
    std::set<int> _reportedTypes;
};

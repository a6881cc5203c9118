#pragma once

#include <string>
#include <vector>

#include "battle/talent/TalentType.h"
#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class BaseTalentNode;
class HButton;
class TalentView;

// Talent types by name in templates.
template <> struct engine::EnumNames<TalentType> {
    static constexpr std::pair<const char *, int> values[] = {
        {"SelfCureTalent", 0},   {"SneerTalent", 1},        {"RebirthTalent", 2},        {"CritSlowTalent", 3},
        {"FightingTalent", 4},   {"BloodThirstyTalent", 5}, {"RootTalent", 6},           {"CDCoolDownTalent", 7},
        {"AddCritTalent", 8},    {"ControlFlyTalent", 9},   {"ControlShieldTalent", 10}, {"JSAwakeTalent", 11},
        {"DLZAwakeTalent", 12},  {"FLZSAwakeTalent", 13},   {"GSAwakeTalent", 14},       {"QSAwakeTalent", 15},
        {"BMFSAwakeTalent", 16}, {"ZHSAwakeTalent", 17},    {"YGWLAwakeTalent", 18},     {"QLFSAwakeTalent", 19},
        {"LRAwakeTalent", 20},   {"LQSAwakeTalent", 21}};
};

// One talent button of the talent screen: bound at each opening to the registry's node of its
// talent, to which it hands a copy of its diamond prices. It shows the picture of the talent's
// level, its lock at level 0 and, when the talent reaches level 1, its "UnLock" flash for a second.
class TalentItem : public engine::Component {
public:
    static constexpr const char *kUnlockChild = "UnLock";
    static constexpr float kUnlockSeconds = 1.0f;

    // Set on the template.
    TalentType talentType = TalentType::SelfCureTalent;
    int talentNameTranslateID = 0;
    int talentDisTranslateID = 0;
    // The diamond price of each step, by the current level (entry 0: level 0 to 1).
    std::vector<int> upgradeMonengList;
    engine::Handle<engine::Image> lockImage;
    // The pictures of levels 1 to 4; exactly one shows.
    std::vector<engine::Handle<engine::Image>> stars;
    engine::Handle<engine::Text> itemName;

    // Set at run time. The node belongs to the registry, which lives as long as the game.
    BaseTalentNode *talentNode = nullptr;
    engine::Handle<HButton> btn;
    engine::Handle<engine::GameObject> unlockImage;
    std::string currentSprite;
    engine::Handle<engine::Image> currentImage;
    engine::Handle<TalentView> _talentView;

    // Takes the registry's node and gives it a copy of the prices.
    void OnRegist();
    // Binds the button and draws the level; nothing without a node.
    void OnInit(TalentView *talentView);
    void Reset();
    void SetStars();
    // The node's upgrade code (0: raised; the pictures are redrawn).
    int UpgradeBtnClick();

private:
    static engine::Sequence UnlockCor(engine::Handle<engine::GameObject> flash);
};

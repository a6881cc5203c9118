#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine
class BaseStageEntity;
class CharacterLevelPropertyConfig;
class CharacterView;
class HButton;
class SkillResourceModel;

// What one card of the character list shows, taken from a character row.
struct CharacterItemInfo {
    int characterType = 0;
    std::string characterName;
    std::string icon;
    std::string charactericon;
    int specialSkillId = 0;
    int skill1Id = 0;
    int skill2Id = 0;
};

// One card of the character list: moving picture, name, level stars, three skill buttons that
// fill the description panel, and an upgrade priced in gold with a confirmation mark.
class CharacterItem : public engine::Component {
public:
    // Set on the template.
    engine::Handle<engine::Text> name;
    engine::Handle<engine::Transform> icon;
    // One per level; the first child of star k shows while the level is at most k.
    std::vector<engine::Handle<engine::Image>> starList;
    engine::Handle<engine::Image> specialSkillImage, skill1Image, skill2Image;
    engine::Handle<HButton> specialSkillBtn, skill1Btn, skill2Btn;
    engine::Handle<HButton> upgradeBtn;
    // Shown after an upgrade; pressed it refreshes the price and stars.
    engine::Handle<HButton> duigouBtn;
    engine::Handle<engine::Transform> lockImage;
    engine::Handle<engine::Text> number;
    // The description text; its parent holds "skillName", "cdName" and "cd".
    engine::Handle<engine::Text> skillDiscription;

    // Set at run time.
    CharacterItemInfo itemInfo;
    engine::Handle<CharacterView> view;
    std::function<void()> RefreshXinghunHandler;

    void Init(const CharacterItemInfo &info);
    void SetUpgradeBtn();
    void SetStars();
    // Clears the picture.
    void Close();

    // The cooldown as the card writes it: the shortest decimal form (15, 2.5).
    static std::string CooldownText(float seconds);
    const engine::Handle<BaseStageEntity> &characterEntity() const { return _characterEntity; }
    const CharacterLevelPropertyConfig *currentConfig() const { return _currentConfig; }

private:
    void ShowSkill(const std::shared_ptr<const SkillResourceModel> &skill);
    void Upgrade();
    void Confirm();

    std::shared_ptr<const SkillResourceModel> __specialSkillModel, _skill1Model, _skill2Model;
    // The next level's row, or none at the last level.
    const CharacterLevelPropertyConfig *_currentConfig = nullptr;
    engine::Handle<BaseStageEntity> _characterEntity;
};

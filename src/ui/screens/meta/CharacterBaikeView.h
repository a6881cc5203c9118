#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "ui/framework/BaseView.h"

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine
class BaseStageEntity;
class CharacterBaikeItem;
class HButton;

// The encyclopedia's characters: one slot per row of the character table, locked ones too, and
// an info panel with the selected character's moving picture, name, description and skills.
class CharacterBaikeView : public BaseView {
public:
    static constexpr const char *kViewName = "CharacterBaikeView";

    // Set on the template.
    std::vector<engine::Handle<CharacterBaikeItem>> characterBtnList;
    engine::Handle<engine::Text> zurenText;
    engine::Handle<engine::Transform> icon;
    engine::Handle<engine::Text> nameText;
    engine::Handle<engine::Text> discText;
    engine::Handle<engine::Text> skillTitle;
    engine::Handle<engine::Image> specialSkillIcon;
    engine::Handle<engine::Image> skill1Icon;
    engine::Handle<engine::Image> skill2Icon;
    engine::Handle<engine::Text> skillDisc;
    engine::Handle<HButton> okBtn;

    void ViewBind() override;

    // Fills the slots from the table and shows the first.
    void InitValue();
    // Null (a slot without a row) clears the panel.
    void ShowInfo(CharacterBaikeItem *baikeItem);
    // Clears the picture.
    void Close();

    const engine::Handle<BaseStageEntity> &characterEntity() const { return _characterEntity; }

private:
    void ClearInfo();
    // Shows the skill's icon and binds its press, or hides the icon and clears its press for an
    // id of 0 or one without a record.
    void ShowSkill(const engine::Handle<engine::Image> &image, int skillId);

    engine::Handle<BaseStageEntity> _characterEntity;
};

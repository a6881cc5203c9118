#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

namespace engine {
class GameObject;
class Graphic;
class Image;
class Text;
} // namespace engine
class BaseTaskItem;
class HButton;

// One row of the task screen: the task's icon, name, description and reward, drawn for its state
// (not finished, finished with a collect button, collected and dimmed). Collecting goes through
// the task manager, which marks the task and pays its reward in one store change.
class TaskItem : public engine::Component {
public:
    static constexpr const char *kCollectSound = "audio/ui/char_upgrade_btn_click";
    static constexpr float kEffectSeconds = 1.0f;
    static constexpr int kNameFontSize = 40;
    static constexpr int kSpanishNameFontSize = 30;
    static constexpr float kCollectedAlpha = 0.6f;

    // Set on the template.
    engine::Handle<engine::Text> nameText, contentText, jiangliText;
    engine::Handle<engine::Image> jinbiImage, zuanshiImage, icon;
    engine::Handle<HButton> btn;
    engine::Handle<engine::Image> unfinishBG, finishBG, collectedBG;
    engine::Handle<engine::GameObject> effect;

    // Draws the row for the task's state; called again after collecting. The task belongs to the
    // task manager, which lives as long as the game.
    void OnInit(const BaseTaskItem &baseTaskItem);
    // The collect press: pays once, from the finished state only.
    void Collect(int taskId);

    // The collected look: each channel squared, the opacity at 60 %.
    static void Dim(engine::Graphic *graphic);

private:
    void ShowReward(const BaseTaskItem &task);
    void SetIcon(const BaseTaskItem &task);
    static engine::Sequence EffectCor(engine::Handle<engine::GameObject> effect);
};

#pragma once

#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "ui/framework/BaseView.h"

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class CharacterEntity;
class HButton;

// The battle's skill bar: buttons 0 to 3 for the guard slots, 4 for the hero. A button shows the
// special skill of the character in its slot, its cooldown as a falling fill with a seconds label,
// a lock while the character is dead or absent, a one-second flash whenever it becomes usable, and
// on the hero's button a skull with a revive prompt while the hero is dead. A press casts the
// skill; a press on the skull buys a revival. A press never reaches the battlefield.
class ArmsControlView : public BaseView {
public:
    static constexpr const char *kViewName = "ArmsControlView";
    static constexpr int kButtons = 5;
    static constexpr int kHeroButton = 4;
    static constexpr float kFlashSeconds = 1.0f;

    // Set on the template, in slot order.
    std::vector<engine::Handle<HButton>> btns;
    engine::Handle<engine::Image> newTeachBg;
    engine::Handle<engine::Image> zhujueNewTeachImage;
    engine::Handle<engine::Text> newTeachZhujueSkill;
    engine::Handle<engine::Image> cureTeachImage;
    engine::Handle<engine::Text> newTeachCure;

    void ViewBind() override;

    // Each battle: five locked buttons with empty fills; the last battle's mappings, sweeps,
    // skulls and prompts go.
    void InitValue();
    void ResetSkillBtn(int index, CharacterEntity *currentEntity);
    void SetSkillBtnLock(int index, CharacterEntity *currentEntity);
    void UpdateArmCD(int skillId, float cd);
    void ZhujueDead(int skillId, float cd);
    void PlayUnlockEffect(HButton *btn);
    void ZhujueNewTeach();
    void ZhujueNewTeachFinish();
    void Cure();
    void CureFinish();

    // The button showing that skill id, or null.
    HButton *ButtonFor(int skillId) const;
    bool Sweeping(int skillId) const;
    // The named child of a button, or null.
    static engine::GameObject *Part(const HButton *btn, const char *name);

private:
    HButton *At(int index) const;
    void StartSweep(int skillId, HButton *btn, float total, float remaining, bool flashAtEnd);
    void StopSweep(int skillId);
    static void OnPress(engine::Handle<CharacterEntity> entity, engine::Handle<HButton> btn);
    static engine::Sequence HideEffect(engine::Handle<engine::GameObject> flash);

    std::map<int, engine::Handle<HButton>> _armIdBtnDictionary;
    std::map<int, engine::SequenceHandle> _corMap;
};

#pragma once

#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "ui/framework/BaseView.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine
class HButton;

// A hero skill panel that nothing in the game opens: one button per special skill of the hero
// under "SpectialSkill", cooldown sweeps by skill id and a count of recovery items. Its names are
// registered so that they are answered; the panel itself stays dormant.
class SkillControlView : public BaseView {
public:
    static constexpr const char *kViewName = "SkillControlView";
    // A skill id that is never mapped.
    static constexpr int NOTExistSkillId = -1;

    // Collected once, at the first use.
    std::vector<engine::Handle<HButton>> btns;
    engine::Handle<engine::Text> _RecoveryArticleNumText;
    engine::Handle<engine::GameObject> _SpectialSkill;
    std::vector<engine::Handle<HButton>> specialSkillBtns;

    void ViewBind() override;

    void SetContent();
    void UpdateSpecialSkillIds();
    void UpdateSkillCD(int skillId, float cd, int times);
    void UpdateBloodArticleNum(int num);

    // The button mapped to that skill id, or null.
    HButton *ButtonFor(int skillId) const;

private:
    void SetUp();
    void StartSweep(int skillId, HButton *btn, float cd);

    std::map<int, engine::Handle<HButton>> _skillIdBtnDict;
    std::map<int, engine::SequenceHandle> _sweeps;
    bool _isAwake = false;
};

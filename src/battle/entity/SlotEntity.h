#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "battle/entity/SlotTurn.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

class CharacterEntity;
namespace engine {
class GameObject;
}

// One guard slot of the battle scene (a scene component, not an entity): it creates the guard
// of the career the player picks, switches between the careers it has created (the one switched
// out stays inactive and heals each second) and shows its placeholder while no guard stands.
// The battlefield input opens its switch panel; the panel's items call TurnTo.
class SlotEntity : public engine::Component {
public:
    // The switch delay, seconds.
    static constexpr float _delayTime = 0.8f;
    static constexpr float kHealInterval = 1.0f;
    static constexpr float kSwitchEffectSeconds = 10.0f;

    // Empties the slot, shows the placeholder and joins SelfTeamManager::slotList.
    void OnEnable() override;
    // Heals the slot's inactive guards once a second.
    void Update() override;

    // Sends "OpenSwitchCareerViewAction" with (slot, first career or 0, second or 0, the current
    // career's index).
    void ShowSwitchPanel();
    // Switches the slot to career type: NotOffered for a type the slot does not offer (nothing
    // changes), SwitchedBack when its existing guard comes back, NewGuard when one is created.
    SlotTurn TurnTo(int type);
    // True when the slot holds a living guard of that career (in play or switched out).
    bool HoldsLivingGuard(int type) const;
    // The current guard died (or left the scene): the placeholder shows and the slot forgets it.
    void GuardDead();
    void ClearCurrentEntity();
    // Spawns the guard of guardTypeList[currentGuardIndex] at the slot; nothing without a row
    // or a template path.
    void CreateGuard();

    // Authored on the battle scene: the skill-button index, the placeholder, the careers offered.
    int index = 0;
    engine::Handle<engine::GameObject> originalObject;
    std::vector<int> guardTypeList;

    engine::Handle<CharacterEntity> currentGuard;
    // Index into guardTypeList; -1 for none.
    int currentGuardIndex = -1;
    // Career type to the guard created for it.
    std::map<int, engine::Handle<CharacterEntity>> guardEntityList;
    // Hit points carried over a switch.
    int64_t hp = 0;
    int64_t maxhp = 0;

    // The careers created in this battle (the loading screen clears it).
    static inline std::vector<int> loadedGuardList;

private:
    engine::Sequence CreateCor();
    engine::Sequence SwitchCor(int type);
    void PlaySwitchEffect();
    void SetPlaceholderShown(bool shown);
    // Makes guard current at this slot and brings it on the field.
    void Enter(CharacterEntity &guard);

    float _tick = 0.0f;
};

#pragma once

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

// The hero slot of a battle scene object: when the scene object becomes active it creates the
// hero of its first career; the hero switch swaps the hero in place, creating each career's hero
// the first time and bringing the same one back afterwards. The own team knows it as
// SelfTeamManager::slotPlayerEntity; it writes EntityManager::playerEntity.
class SlotPlayerEntity : public engine::Component {
public:
    // Seconds the switch effect plays before the hero changes.
    static inline float _delayTime = 1.0f;
    // The careers whose hero was created in this battle (the hero switch reads it).
    static inline std::vector<int> loadedGuardList;

    // Authored in the scene object.
    engine::Handle<engine::GameObject> originalObject;
    std::vector<int> playerTypeList;

    int currentGuardIndex = -1;
    std::map<int, engine::Handle<CharacterEntity>> playerEntityList;

    void OnEnable() override;
    // "OpenSwitchZhujueViewAction" with this slot, the first three careers (0 where missing, all
    // 0 for an empty list or more than three) and the current index; nothing with a dead hero.
    void ShowSwitchPanel();
    // Switches to a career of the slot: NotOffered for other types (nothing changes),
    // SwitchedBack when the slot's hero of that career comes back, NewGuard when one is created.
    SlotTurn TurnTo(int type);
    // True when the slot holds a hero of that career created in this battle.
    bool HoldsHero(int type) const;
    void RevivePlayer();
    // The scene exit: the heroes are forgotten (the registry destroys them).
    void Clear();

private:
    void CreatePlayer();
    void CreateSwitchCareerEffect();
    // 3a: the created hero of type comes back in place of the one in play.
    engine::Sequence SwapCor(int type);
    // 3b: the one in play leaves and the hero of the current career is created.
    engine::Sequence CreateCor();
};

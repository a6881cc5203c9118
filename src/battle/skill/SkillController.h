#pragma once

#include <vector>

#include "engine/core/Handle.h"

class CharacterEntity;

// A character's skills: the special skills (index 0 is the skill button's) and the normal
// attacks, their cooldowns and timelines. Created by the character's load completion and ticked
// by its per-frame update. For now it keeps the lists and answers the character's questions;
// casting, cooldowns and the timeline arrive with the skill runtime, so nothing is cast yet.
class SkillController {
public:
    void OnInit(CharacterEntity *entity, std::vector<int> skills, std::vector<int> normalSkills);
    void OnUpdate(float deltaTime);

    // True when a cast started (never, until the runtime arrives).
    bool PlaySkill(int skillID, bool needMove);
    void StopCurrentSkill();
    // Whether the skill is open at the character's level.
    bool IsLevelUnlock(int skillID) const;
    // Whether a hit may interrupt the running skill with a reaction.
    bool CanCurrentSkillBeBreak() const { return true; }

    std::vector<int> skillList;
    std::vector<int> normalSkillList;

private:
    engine::Handle<CharacterEntity> _entity;
};

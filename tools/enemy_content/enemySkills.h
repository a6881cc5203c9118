#pragma once

#include <string>
#include <utility>
#include <vector>

#include "data/SkillResourceModel.h"
#include "enemyKinds.h"

class EnemyEffects;

// The skills of the enemy kinds, built as the records the skill writer saves.
namespace enemyskills {

// What a body names: the normal attack, the specials its tree casts, and its death skill (0 for
// none; it also stands in the special list, where the caster looks it up).
struct BodySkills {
    std::vector<int> normal;
    std::vector<int> special;
    int death = 0;
    // The specials the tree casts in reach, each with its interval in seconds, first first.
    std::vector<std::pair<int, float>> casts;
    // The skill a burrower bursts out of the ground with (0 for none).
    int burst = 0;
    // The skill a shield unit casts once its shield is broken (0 for none).
    int shieldBreak = 0;
    // The skill a shield unit casts as its shield stops a frontal hit (0 for none).
    int block = 0;
    // The skill a grower casts as it swells (0 for none).
    int grow = 0;
};

// The body a shield unit changes into once its shield is broken.
std::string BrokenFormPath(const enemykinds::Kind &kind);

struct Authored {
    std::vector<SkillResourceModel> skills;
    BodySkills body;
};

Authored ForKind(const enemykinds::Kind &kind, EnemyEffects &effects);

} // namespace enemyskills

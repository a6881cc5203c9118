#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ai/Task.h"
#include "support/SkillFixture.h"

class CharacterEntity;

namespace engine {
class BehaviorTree;
}

namespace test {

// The game booted for behaviour-tree tests: SkillBattle's fighters and casters, and trees of one
// task (or any tree document) bound to a character and ticked by hand.
class AIBattle {
public:
    SkillBattle &s() { return _s; }
    AttackBattle &a() { return _s.a(); }
    BattleFixture &b() { return _s.b(); }

    // A disabled tree of the document owned by c (so only Run ticks it); null when it does not parse.
    engine::BehaviorTree *Tree(CharacterEntity &c, const nlohmann::json &document);
    // A tree of one task with these fields.
    engine::BehaviorTree *Task(CharacterEntity &c, const std::string &task,
                               const nlohmann::json &fields = nlohmann::json::object());
    // One tick; the pass's result, or Running when the pass did not complete.
    static engine::TaskStatus Run(engine::BehaviorTree &tree);

private:
    SkillBattle _s;
};

} // namespace test

#include "enemyTrees.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace enemytrees {

namespace {

using enemykinds::Kind;
using enemykinds::Role;
using enemykinds::SkillId;
using nlohmann::ordered_json;

ordered_json Task(const std::string &name, ordered_json fields = ordered_json::object()) {
    ordered_json task = {{"task", name}};
    if (!fields.empty())
        task["fields"] = std::move(fields);
    return task;
}

ordered_json Node(const std::string &type, std::vector<ordered_json> children) {
    return {{"type", type}, {"children", std::move(children)}};
}

ordered_json Var(const std::string &name) {
    return {{"var", name}};
}

ordered_json Caster(const std::string &skillVar, const std::string &intervalVar, const std::string &startVar) {
    return Task("PlaySkillInIntervel", {{"skillID", Var(skillVar)},
                                        {"intervel", Var(intervalVar)},
                                        {"startTime", Var(startVar)},
                                        {"isRandomIntervel", true},
                                        {"isRefreshIntervelWhenMove", false}});
}

ordered_json Int(int v) {
    return {{"type", "int"}, {"value", v}};
}

ordered_json Float(float v) {
    return {{"type", "float"}, {"value", v}};
}

// Dead or held: stand still.
ordered_json HeldBranch() {
    return Node("Sequence", {Node("Selector", {Task("IsDead"), Task("IsInControl")}), Task("Idle")});
}

struct Shape {
    float attackRange = 1.2f;
    float alertRange = 2.5f;
    float interval = 2.0f;
    // Specials cast, in order of priority, each on its own interval, before the normal attack.
    std::vector<std::pair<int, float>> specials;
};

Shape ShapeOf(const Kind &kind, const enemyskills::BodySkills &skills) {
    Shape s;
    s.specials = skills.casts;
    s.attackRange = kind.reach;
    switch (kind.role) {
    case Role::Ranged:
        s.attackRange = 6.5f;
        s.alertRange = 7.0f;
        s.interval = 2.5f;
        break;
    case Role::Caster:
        s.attackRange = 6.0f;
        s.alertRange = 6.5f;
        s.interval = 3.0f;
        break;
    case Role::Elite:
        s.alertRange = 3.0f;
        s.interval = 2.5f;
        break;
    case Role::Boss:
        s.alertRange = 6.0f;
        s.interval = 2.0f;
        break;
    default:
        break;
    }
    return s;
}

ordered_json Variables(const Kind &kind, const Shape &s) {
    ordered_json vars = {{"skillID", Int(SkillId(kind.type, enemykinds::kNormalSlot))},
                         {"attackRange", Float(s.attackRange)},
                         {"alertRange", Float(s.alertRange)},
                         {"intervel", Float(s.interval)},
                         {"startTime", Float(0.5f)},
                         {"entryX", Float(8.5f)}};
    for (size_t i = 0; i < s.specials.size(); ++i) {
        std::string n = std::to_string(i + 1);
        vars["special" + n] = Int(s.specials[i].first);
        vars["specialIntervel" + n] = Float(s.specials[i].second);
        vars["specialStart" + n] = Float(3.0f + 2.0f * static_cast<float>(i));
    }
    return vars;
}

// The casts once the target is in reach: each special on its own rhythm, else the normal
// attack, else wait.
ordered_json Casts(const Shape &s) {
    std::vector<ordered_json> casts;
    for (size_t i = 0; i < s.specials.size(); ++i) {
        std::string n = std::to_string(i + 1);
        casts.push_back(Caster("special" + n, "specialIntervel" + n, "specialStart" + n));
    }
    casts.push_back(Caster("skillID", "intervel", "startTime"));
    casts.push_back(Task("Idle"));
    return Node("Selector", std::move(casts));
}

ordered_json InReach(const Shape &s, ordered_json orElse) {
    std::vector<ordered_json> options = {
        Node("Sequence", {Task("IsInAttackRange", {{"attackRange", Var("attackRange")}}), Casts(s)})};
    if (!orElse.is_null())
        options.push_back(std::move(orElse));
    return Node("Selector", std::move(options));
}

// Left of the entry line, where the defenders can hit back. Right of it a unit only walks in: one
// that stopped there to fight could never be struck, and its battle would never end.
ordered_json OnTheField() {
    return Task("IsXInRang", {{"x", Var("entryX")}});
}

// Walks in, is drawn to the nearest defender by the attraction rule, fights it in reach.
ordered_json WalkerRoot(const enemyskills::BodySkills &skills, const Shape &s) {
    std::vector<ordered_json> root = {HeldBranch()};
    if (skills.shieldBreak != 0)
        // Once its shield is broken the unit takes its unshielded body (which ends the test).
        root.push_back(Node("Sequence", {Task("IsInPodun"), Task("PlaySkill", {{"skillID", Var("breakSkill")}})}));
    root.push_back(Task("IsAttack"));
    root.push_back(Node("ReturnFailure", {Task("SetPosition", {{"xPosition", Var("entryX")}})}));
    if (skills.grow != 0)
        // Badly hurt, a grower swells once: the paced cast goes off once a life (its interval
        // outlasts any battle), and the growth's clip then holds it in the skill state.
        root.push_back(Node("Sequence", {Task("IsHpLess", {{"hp", Var("growAt")}}),
                                         Task("PlaySkillInIntervel", {{"skillID", Var("growSkill")},
                                                                      {"intervel", Var("growIntervel")},
                                                                      {"startTime", 0.0f},
                                                                      {"isRandomIntervel", false},
                                                                      {"isRefreshIntervelWhenMove", false}}),
                                         Task("ChangeBig", {{"value", Var("growScale")}})}));
    if (skills.burst != 0)
        // Once, as the first defender comes near: burst out of the ground under it.
        root.push_back(Node("Sequence", {OnTheField(), Node("Inverter", {Task("IsZuanchu")}),
                                         Task("IsTargetInAlertRange", {{"alertRange", Var("alertRange")}}),
                                         Task("Zuanchu", {{"skillId", Var("burstSkill")}})}));
    if (skills.block != 0)
        // A shield unit marches on the crystal past the defenders: its shield faces them, so
        // those it has passed strike its back.
        root.push_back(Node("Sequence", {OnTheField(), Task("GetShuijingAsTarget"), InReach(s, Task("MoveToTarget"))}));
    else
        root.push_back(
            Node("Sequence", {OnTheField(), Task("IsTargetInAlertRange", {{"alertRange", Var("alertRange")}}),
                              InReach(s, Task("MoveToTarget"))}));
    root.push_back(Task("GoAhead"));
    return Node("Selector", std::move(root));
}

// Keeps its distance: picks a guard or the crystal at random and shoots once in reach.
ordered_json ShooterRoot(const Shape &s) {
    return Node("Selector", {HeldBranch(), Task("IsAttack"),
                             Node("Sequence", {OnTheField(), Task("GetBackTargetInRandom", {{"dontChange", false}}),
                                               InReach(s, nullptr)}),
                             Task("GoAhead")});
}

// On the player's side: claims the nearest enemy, fights it, else follows the hero.
ordered_json TamedRoot(const Shape &s) {
    return Node("Selector", {HeldBranch(), Task("IsAttack"),
                             Node("Sequence", {Task("HasMonsterInMoveToRange", {{"range", Var("alertRange")}}),
                                               InReach(s, Task("MoveToTarget"))}),
                             Node("Sequence", {Task("SetPlayerAsTarget"), Task("MoveToTarget")}), Task("Idle")});
}

} // namespace

std::string PathFor(const Kind &kind) {
    return "AI/enemy/" + kind.slug;
}

ordered_json Tree(const Kind &kind, const enemyskills::BodySkills &skills) {
    Shape s = ShapeOf(kind, skills);
    ordered_json vars = Variables(kind, s);
    if (skills.burst != 0)
        vars["burstSkill"] = Int(skills.burst);
    if (skills.shieldBreak != 0)
        vars["breakSkill"] = Int(skills.shieldBreak);
    if (skills.grow != 0) {
        vars["growSkill"] = Int(skills.grow);
        vars["growAt"] = Float(0.5f);
        vars["growIntervel"] = Float(900.0f);
        vars["growScale"] = Float(1.35f);
    }
    bool shooter = kind.role == Role::Ranged || kind.role == Role::Caster;
    return {{"variables", std::move(vars)}, {"root", shooter ? ShooterRoot(s) : WalkerRoot(skills, s)}};
}

ordered_json TamedTree(const Kind &kind) {
    Shape s = ShapeOf(kind, {});
    // A tamed unit fights beside the hero: it looks farther and casts sooner.
    s.alertRange = std::max(s.alertRange, 5.0f);
    s.interval = std::max(1.5f, s.interval - 0.5f);
    ordered_json vars = Variables(kind, s);
    vars.erase("entryX");
    vars["startTime"] = Float(0.0f);
    return {{"variables", std::move(vars)}, {"root", TamedRoot(s)}};
}

} // namespace enemytrees

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/ai/SharedVariable.h"
#include "engine/ai/Task.h"
#include "engine/assets/Asset.h"
#include "engine/core/DataClassRegistry.h"

namespace engine {

// A behaviour tree read from JSON ("AI/guard" -> AI/guard.json):
//   { "variables": { "attackRange": { "type": "float", "value": 2.5 },
//                    "skillID": { "type": "int", "value": 1001 },
//                    "isFront": { "type": "bool", "value": true },
//                    "target": { "type": "object" } },
//     "root": { "type": "Selector", "children": [
//         { "type": "Sequence", "children": [
//             { "task": "IsInAttackRange", "fields": { "attackRange": { "var": "attackRange" } } },
//             { "task": "PlaySkill", "name": "Hit", "fields": { "skillID": 1001 } } ] },
//         { "task": "Idle" } ] } }
// Nodes are composites and decorators by "type", or tasks by registered "task" name:
//   Sequence (children in order until one fails), Selector (until one succeeds),
//   Inverter, ReturnSuccess, ReturnFailure (one child each),
//   Repeater (one child; "mode": "forever" (default), "times" with "count", "untilFailure" or
//   "untilSuccess"; it re-runs its child on the next tick and succeeds when the mode is met).
// Task "fields" set the task's registered fields: a shared parameter (SharedFloat ...) takes a literal
// or {"var": "name"} of a tree variable of its type; a plain field takes a literal. Variables hold the
// instance's starting values (objects start empty). An unknown task name fails the load, naming the
// asset and the task; unknown fields and values that do not fit are logged and left at their defaults.
class BehaviorTreeAsset : public Asset {
public:
    enum class NodeKind : uint8_t { Task, Sequence, Selector, Inverter, ReturnSuccess, ReturnFailure, Repeater };
    enum class RepeatMode : uint8_t { Forever, Times, UntilFailure, UntilSuccess };

    struct Node {
        NodeKind kind = NodeKind::Task;
        RepeatMode repeat = RepeatMode::Forever;
        int count = 1;
        // Child node indices are children()[firstChild .. firstChild + childCount).
        uint32_t firstChild = 0;
        uint32_t childCount = 0;
        // The "name" given in the asset, else the task name or node type (for logs and lookups).
        std::string name;
        std::string task;
        nlohmann::json fields;
    };
    struct Variable {
        std::string name;
        SharedVariableType type = SharedVariableType::Float;
        float floatValue = 0.0f;
        int intValue = 0;
        bool boolValue = false;
    };

    static constexpr int kMaxNodes = 4096;
    static constexpr int kMaxDepth = 64;
    static constexpr int kMaxVariables = 256;
    static constexpr int kMaxRepeatCount = 1000000;

    // Null, with every problem logged against source, when the document is not a usable tree (no
    // root, an unknown node type or task, a decorator without exactly one child, too many nodes).
    static std::shared_ptr<BehaviorTreeAsset> Parse(const nlohmann::json &json, const std::string &source,
                                                    const DataClassRegistry<Task> &tasks);

    // Pre-order; node 0 is the root.
    const std::vector<Node> &nodes() const { return _nodes; }
    const std::vector<uint32_t> &children() const { return _children; }
    const std::vector<Variable> &variables() const { return _variables; }
    int taskCount() const { return _taskCount; }

private:
    class Parser;
    std::vector<Node> _nodes;
    std::vector<uint32_t> _children;
    std::vector<Variable> _variables;
    int _taskCount = 0;
};

}  // namespace engine

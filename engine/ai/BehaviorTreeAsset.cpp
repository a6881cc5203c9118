/*
 * Turns JSON into a flat behaviour-tree asset: one list of nodes with parents ahead of their
 * children, and one list of child indices that nodes refer to by start and count. Parse reads the
 * variables first, because task fields are checked against them, then Node recurses from the root.
 * Structural errors go through Fail and make Parse return null. A bad variable or a field problem
 * reported through CheckContext is only logged, and loading goes on.
 */
#include "engine/ai/BehaviorTreeAsset.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

// Gives the same words that Variables accepts as a type, so messages match what is written in the
// JSON.
const char *TypeName(SharedVariableType type) {
    switch (type) {
    case SharedVariableType::Float:
        return "float";
    case SharedVariableType::Int:
        return "int";
    case SharedVariableType::Bool:
        return "bool";
    case SharedVariableType::Object:
        return "object";
    }
    return "?";
}

// Reads a task's fields once at load so that their problems are reported then, against the declared
// variables; the values land in a throwaway task.
class CheckContext : public FieldReadContext, public SharedVariableBinder {
public:
    // Keeps references, so the variables and both strings must outlive the context.
    CheckContext(const std::vector<BehaviorTreeAsset::Variable> &variables, const std::string &source,
                 const std::string &where)
        : _variables(variables), _source(source), _where(where) {}

    GameObject *ResolveObject(std::string_view) const override {
        Error("object references are not allowed in task fields");
        return nullptr;
    }
    void Error(std::string_view message) const override {
        Log::Error("Behaviour tree " + _source + ": " + std::string(message) + " at " + _where);
    }
    // A non-null result tells the reader that the binding is valid. All float fields may share the
    // one dummy, since the probe task that receives the pointer is never run.
    float *BindFloat(std::string_view name) const override { return Check(name, SharedVariableType::Float) ? &_f : nullptr; }
    int *BindInt(std::string_view name) const override { return Check(name, SharedVariableType::Int) ? &_i : nullptr; }
    bool *BindBool(std::string_view name) const override { return Check(name, SharedVariableType::Bool) ? &_b : nullptr; }
    Handle<Object> *BindObject(std::string_view name) const override {
        return Check(name, SharedVariableType::Object) ? &_o : nullptr;
    }

private:
    // Tells a variable of the wrong type apart from one that does not exist, so each gets its own
    // message.
    bool Check(std::string_view name, SharedVariableType type) const {
        for (const auto &v : _variables)
            if (v.name == name) {
                if (v.type == type)
                    return true;
                Error("variable " + std::string(name) + " is a " + TypeName(v.type) + ", the field wants a " +
                      TypeName(type));
                return false;
            }
        Error("no variable named " + std::string(name));
        return false;
    }

    const std::vector<BehaviorTreeAsset::Variable> &_variables;
    const std::string &_source;
    const std::string &_where;
    // Mutable because the Bind methods are const but must hand out writable pointers.
    mutable float _f = 0.0f;
    mutable int _i = 0;
    mutable bool _b = false;
    mutable Handle<Object> _o;
};

}  // namespace

// Appends to the asset as it reads. After a failure the asset is left half filled, and Parse drops
// it by returning null.
class BehaviorTreeAsset::Parser {
public:
    Parser(BehaviorTreeAsset &asset, const std::string &source, const DataClassRegistry<Task> &tasks)
        : _asset(asset), _source(source), _tasks(tasks) {}

    bool Variables(const nlohmann::json &json) {
        // A tree without variables arrives here as null, which is valid.
        if (json.is_null())
            return true;
        if (!json.is_object() || json.size() > static_cast<size_t>(kMaxVariables))
            return Fail("\"variables\" must be an object of at most " + std::to_string(kMaxVariables) + " variables");
        for (auto it = json.begin(); it != json.end(); ++it) {
            const nlohmann::json &v = *it;
            Variable var;
            var.name = it.key();
            // A missing or non-string type becomes an empty string, which matches no branch below,
            // so the variable is left out.
            std::string type = v.is_object() && v.contains("type") && v["type"].is_string() ? v["type"].get<std::string>() : "";
            // A missing value becomes null, which each type accepts as its default.
            const nlohmann::json value = v.is_object() ? v.value("value", nlohmann::json()) : nlohmann::json();
            bool ok = true;
            if (type == "float") {
                var.type = SharedVariableType::Float;
                // Whole numbers pass too, so 3 is read as 3.0.
                ok = value.is_null() || value.is_number();
                var.floatValue = value.is_number() ? value.get<float>() : 0.0f;
            } else if (type == "int") {
                var.type = SharedVariableType::Int;
                // A number written with a fraction is refused, even 2.0.
                ok = value.is_null() || value.is_number_integer();
                var.intValue = value.is_number_integer() ? value.get<int>() : 0;
            } else if (type == "bool") {
                var.type = SharedVariableType::Bool;
                ok = value.is_null() || value.is_boolean();
                var.boolValue = value.is_boolean() && value.get<bool>();
            } else if (type == "object") {
                var.type = SharedVariableType::Object;
                // An object variable cannot be given a value in JSON; it begins empty and is set
                // on the running instance.
                ok = value.is_null();
            } else {
                Log::Error("Behaviour tree " + _source + ": variable " + var.name +
                           " needs a type of float, int, bool or object; it is left out");
                // Loading goes on, but a task field bound to this name is then reported as having
                // no such variable.
                continue;
            }
            // The variable itself is kept: an int with the value 1.5 is logged and starts at 0.
            if (!ok)
                Log::Error("Behaviour tree " + _source + ": the value of variable " + var.name + " is not a " + type +
                           "; it starts at the default");
            _asset._variables.push_back(std::move(var));
        }
        return true;
    }

    // Appends the node and its subtree; returns its index or -1.
    int Node(const nlohmann::json &json, const std::string &where, int depth) {
        // The root has depth 0, so kMaxDepth + 1 levels are allowed. The limit also bounds the
        // recursion here and in BehaviorTree::Run.
        if (depth > kMaxDepth)
            return FailNode("the tree is deeper than " + std::to_string(kMaxDepth) + " at " + where);
        if (static_cast<int>(_asset._nodes.size()) >= kMaxNodes)
            return FailNode("the tree has more than " + std::to_string(kMaxNodes) + " nodes");
        if (!json.is_object())
            return FailNode("a node must be an object at " + where);
        BehaviorTreeAsset::Node node;
        std::string given = json.contains("name") && json["name"].is_string() ? json["name"].get<std::string>() : "";
        // The "task" key alone makes a node a task; any "type" or "children" beside it is not
        // read.
        if (json.contains("task")) {
            if (!json["task"].is_string())
                return FailNode("a task name must be a string at " + where);
            node.kind = NodeKind::Task;
            node.task = json["task"].get<std::string>();
            node.name = given.empty() ? node.task : given;
            const auto *entry = _tasks.Find(node.task);
            if (!entry)
                return FailNode("unknown task \"" + node.task + "\" at " + where);
            node.fields = json.value("fields", nlohmann::json::object());
            // The probe exists just to have its fields read and checked; it is dropped when this
            // call returns.
            std::unique_ptr<Task> probe = entry->create();
            CheckContext ctx(_asset._variables, _source, where);
            DataClassRegistry<Task>::ReadFields(*entry, *probe, node.fields, ctx);
            ++_asset._taskCount;
            int index = static_cast<int>(_asset._nodes.size());
            _asset._nodes.push_back(std::move(node));
            return index;
        }
        std::string type = json.contains("type") && json["type"].is_string() ? json["type"].get<std::string>() : "";
        if (!Kind(type, node.kind))
            return FailNode("unknown node type \"" + type + "\" at " + where + " (a task node names its \"task\")");
        node.name = given.empty() ? type : given;
        if (node.kind == NodeKind::Repeater && !Repeat(json, node, where))
            return -1;
        const nlohmann::json children = json.value("children", nlohmann::json::array());
        if (!children.is_array())
            return FailNode("\"children\" must be a list at " + where);
        // Covers the Repeater as well. Run reads the first child of these kinds without checking,
        // so the count is enforced here.
        bool decorator = node.kind != NodeKind::Sequence && node.kind != NodeKind::Selector;
        if (decorator && children.size() != 1)
            return FailNode(type + " needs exactly one child at " + where);
        int index = static_cast<int>(_asset._nodes.size());
        // Stored before its children are read, which puts the root at index 0, where
        // BehaviorTree::Tick starts.
        _asset._nodes.push_back(std::move(node));
        // Collected locally because the subtrees append their own children to the shared list
        // meanwhile. For a root with a sequence of two tasks and then a third task, the nodes are
        // root 0, sequence 1, tasks 2, 3 and 4. The shared list becomes 2, 3, 1, 4, with the
        // sequence starting at 0 and the root at 2.
        std::vector<uint32_t> childIndices;
        for (size_t i = 0; i < children.size(); ++i) {
            int child = Node(children[i], where + "/" + std::to_string(i), depth + 1);
            if (child < 0)
                return -1;
            childIndices.push_back(static_cast<uint32_t>(child));
        }
        // Looked up again by index, since the recursion may have reallocated the node list.
        auto &stored = _asset._nodes[static_cast<size_t>(index)];
        stored.firstChild = static_cast<uint32_t>(_asset._children.size());
        stored.childCount = static_cast<uint32_t>(childIndices.size());
        _asset._children.insert(_asset._children.end(), childIndices.begin(), childIndices.end());
        return index;
    }

    bool Fail(const std::string &message) {
        Log::Error("Behaviour tree " + _source + ": " + message + "; the tree does not load");
        return false;
    }
    // The -1 travels up through all the Node calls without further messages, so a failure is
    // logged once.
    int FailNode(const std::string &message) {
        Fail(message);
        return -1;
    }

private:
    // Matches exactly, including case, and leaves out untouched when nothing matches.
    static bool Kind(const std::string &type, NodeKind &out) {
        static const std::pair<const char *, NodeKind> kinds[] = {
            {"Sequence", NodeKind::Sequence},           {"Selector", NodeKind::Selector},
            {"Inverter", NodeKind::Inverter},           {"ReturnSuccess", NodeKind::ReturnSuccess},
            {"ReturnFailure", NodeKind::ReturnFailure}, {"Repeater", NodeKind::Repeater}};
        for (const auto &[name, kind] : kinds)
            if (type == name) {
                out = kind;
                return true;
            }
        return false;
    }

    bool Repeat(const nlohmann::json &json, BehaviorTreeAsset::Node &node, const std::string &where) {
        // A missing or non-string mode means forever. A count is read only in "times" mode.
        std::string mode = json.contains("mode") && json["mode"].is_string() ? json["mode"].get<std::string>() : "forever";
        if (mode == "forever") {
            node.repeat = RepeatMode::Forever;
        } else if (mode == "untilFailure") {
            node.repeat = RepeatMode::UntilFailure;
        } else if (mode == "untilSuccess") {
            node.repeat = RepeatMode::UntilSuccess;
        } else if (mode == "times") {
            node.repeat = RepeatMode::Times;
            const nlohmann::json count = json.value("count", nlohmann::json());
            // The type test comes first, so get is not called on something that is no integer, and
            // the range is checked in 64 bits before the value is narrowed to int.
            if (!count.is_number_integer() || count.get<int64_t>() < 1 || count.get<int64_t>() > kMaxRepeatCount)
                return Fail("a Repeater in \"times\" mode needs a count from 1 to " + std::to_string(kMaxRepeatCount) +
                            " at " + where);
            node.count = count.get<int>();
        } else {
            return Fail("unknown Repeater mode \"" + mode + "\" at " + where);
        }
        return true;
    }

    BehaviorTreeAsset &_asset;
    const std::string &_source;
    const DataClassRegistry<Task> &_tasks;
};

std::shared_ptr<BehaviorTreeAsset> BehaviorTreeAsset::Parse(const nlohmann::json &json, const std::string &source,
                                                            const DataClassRegistry<Task> &tasks) {
    auto asset = std::make_shared<BehaviorTreeAsset>();
    Parser parser(*asset, source, tasks);
    if (!json.is_object() || !json.contains("root")) {
        parser.Fail("a tree needs a \"root\" node");
        return nullptr;
    }
    // Must run before Node, which checks the task fields against the variables stored here.
    if (!parser.Variables(json.value("variables", nlohmann::json())))
        return nullptr;
    if (parser.Node(json["root"], "root", 0) < 0)
        return nullptr;
    return asset;
}

}  // namespace engine

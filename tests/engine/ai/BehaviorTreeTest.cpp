/*
 * Runs behaviour trees through a real engine: small task classes are registered by name, trees are
 * written as JSON, loaded as assets, instantiated below a holder object and ticked by running
 * frames. The tasks leave traces, in their own fields while their tree lives and in globals for
 * what is read after it is freed, and the tests compare these traces with exact frame counts.
 * Registration comes before loading, because task names and fields are resolved at load time. The
 * log and the counters outlive a test, so the fixture clears them before each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ai/BehaviorTree.h"
#include "engine/ai/BehaviorTreeSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Sequence.h"
#include "support/TestEngine.h"

namespace {

std::vector<std::string> g_log;
// Ends of Scripted tasks, counted outside the tasks so that it can be read after their tree is freed.
int g_ended = 0;
// Sleeper wake-ups, counted the same way.
int g_woken = 0;

// Runs for runFrames updates, then succeeds and adds one to its shared value. Counts its lifecycle;
// the counters are plain fields that must survive every pass.
class Scripted : public engine::Task {
public:
    engine::SharedFloat value;
    int runFrames = 1;
    int awakes = 0, starts = 0, updates = 0, ends = 0, successes = 0;
    int frame = 0;
    std::vector<engine::TaskStatus> results;

    void OnAwake() override { ++awakes; }
    void OnStart() override {
        ++starts;
        frame = 0;
    }
    engine::TaskStatus OnUpdate() override {
        ++updates;
        // Counts first, then compares: with runFrames 2 the first update gives 1 < 2, Running, and
        // the second 2 < 2, Success. A runFrames of 1 or less succeeds on the first update.
        engine::TaskStatus status = ++frame < runFrames ? engine::TaskStatus::Running : engine::TaskStatus::Success;
        if (status == engine::TaskStatus::Success) {
            ++successes;
            value.SetValue(value.Value() + 1.0f);
        }
        results.push_back(status);
        return status;
    }
    void OnEnd() override {
        ++ends;
        ++g_ended;
    }
};

class IsAbove : public engine::Task {
public:
    engine::SharedFloat value;
    float threshold = 0.0f;
    engine::TaskStatus OnUpdate() override {
        return value.Value() > threshold ? engine::TaskStatus::Success : engine::TaskStatus::Failure;
    }
};

// Writes its label and the owner's object name to the log; no update of its own.
class Note : public engine::Task {
public:
    std::string label;
    void OnStart() override {
        // The owner is the component set as mBaseEntity, so the logged name is that of the holder
        // object and not of the tree's own object. The this-> is needed because the local variable
        // hides the method of the same name.
        engine::Component *owner = this->owner().Get();
        g_log.push_back(label + (owner ? "@" + owner->name() : ""));
    }
};

// Returns its results in turn (0 failure, 1 success, 2 running), wrapping around.
class Script : public engine::Task {
public:
    std::vector<int> results = {1};
    // Also the read position in results. It is not reset when the task restarts, so successive
    // runs under a repeater move on through the list instead of returning its first entry again.
    int updates = 0;
    engine::TaskStatus OnUpdate() override {
        int r = results[static_cast<size_t>(updates++) % results.size()];
        return r == 0 ? engine::TaskStatus::Failure : (r == 1 ? engine::TaskStatus::Success : engine::TaskStatus::Running);
    }
};

// Stays Running until the sequence it started sets woke. The sequence holds a plain pointer to the
// task and does not keep it alive, so it has to be stopped before the task is freed.
class Sleeper : public engine::Task {
public:
    bool woke = false;
    void OnStart() override {
        // One sequence per task object: started is never cleared, so a restart after the first
        // pass does not launch another wake-up.
        if (!started)
            StartSequence(Wake(this));
        started = true;
    }
    engine::TaskStatus OnUpdate() override { return woke ? engine::TaskStatus::Success : engine::TaskStatus::Running; }
    static engine::Sequence Wake(Sleeper *self) {
        co_await engine::WaitFrames(2);
        ++g_woken;
        self->woke = true;
    }

private:
    bool started = false;
};

// Replaces its own tree from inside the tick, in its awake step or its update.
std::shared_ptr<const engine::BehaviorTreeAsset> g_replacement;
class Replacer : public engine::Task {
public:
    bool inAwake = false;
    void OnAwake() override {
        if (inAwake)
            tree().SetTree(g_replacement);
    }
    engine::TaskStatus OnUpdate() override {
        if (!inAwake)
            tree().SetTree(g_replacement);
        // This object is still in use after SetTree has returned, so a replaced tree must keep its
        // tasks alive until the walk over them is finished.
        return engine::TaskStatus::Success;
    }
};

class Owner : public engine::Component {};

// A selector of two sequences sharing the float "energy": the first acts once energy is above 2,
// the second runs the scripted task, which raises it.
constexpr const char *kTree = R"({
  "variables": {"energy": {"type": "float", "value": 0}},
  "root": {"type": "Selector", "children": [
    {"type": "Sequence", "children": [
      {"task": "IsAbove", "fields": {"value": {"var": "energy"}, "threshold": 2}},
      {"task": "Note", "fields": {"label": "A"}}]},
    {"type": "Sequence", "children": [
      {"task": "Scripted", "name": "charge", "fields": {"value": {"var": "energy"}, "runFrames": 2}},
      {"task": "Note", "fields": {"label": "B"}}]}]}
})";

class BehaviorTreeTest : public testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        g_ended = 0;
        g_woken = 0;
        // Registered before the trees are loaded, as a tree that names an unregistered task does
        // not load. The names given here are the keys accepted under "fields"; a member without
        // one, such as Scripted::updates, cannot be set from JSON.
        engine::DataClassRegistry<engine::Task> &tasks = t.engine().GetSystem<engine::BehaviorTreeSystem>()->tasks();
        tasks.Register<Scripted>("Scripted").Field("value", &Scripted::value).Field("runFrames", &Scripted::runFrames);
        tasks.Register<IsAbove>("IsAbove").Field("value", &IsAbove::value).Field("threshold", &IsAbove::threshold);
        tasks.Register<Note>("Note").Field("label", &Note::label);
        tasks.Register<Script>("Script").Field("results", &Script::results);
        tasks.Register<Sleeper>("Sleeper");
        tasks.Register<Replacer>("Replacer").Field("inAwake", &Replacer::inAwake);
        t.assetDir().Write("AI/charger.json", kTree);
    }

    // The game's binding: load, instantiate under the owner, set the owner, enable.
    engine::BehaviorTree *Start(const std::string &path) {
        auto asset = t.engine().assets().Load<engine::BehaviorTreeAsset>(path);
        if (!asset)
            return nullptr;
        engine::GameObject *holder = t.scene().CreateObject("hero_7");
        engine::BehaviorTree *tree = engine::BehaviorTree::Instantiate(t.scene(), asset, holder->transform());
        tree->mBaseEntity = holder->AddComponent<Owner>();
        tree->SetEnabled(true);
        return tree;
    }
    // Writes the JSON under a numbered path and starts it by the same path without the extension.
    // The new number per call lets one test start several different trees.
    engine::BehaviorTree *StartInline(const std::string &json) {
        std::string path = "AI/inline" + std::to_string(_inline++);
        t.assetDir().Write(path + ".json", json);
        return Start(path);
    }

    test::TestEngine t;
    int _inline = 0;
};

TEST_F(BehaviorTreeTest, ScriptedTaskRunsThroughRunningSuccessAndRestartKeepingItsFields) {
    engine::BehaviorTree *tree = Start("AI/charger");
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->gameObject()->name(), "charger");
    auto *charge = tree->FindTask<Scripted>();
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->name(), "charge");
    EXPECT_TRUE(charge->value.IsShared());
    t.Frame(1);
    EXPECT_EQ(charge->results, (std::vector<engine::TaskStatus>{engine::TaskStatus::Running}));
    EXPECT_EQ(tree->completedPasses(), 0);
    t.Frame(1);
    EXPECT_EQ(tree->completedPasses(), 1);
    EXPECT_EQ(tree->GetVariable<float>("energy"), 1.0f);
    // Two more charges, then energy is above 2 and the first branch acts.
    t.Frame(5);
    // Seven frames in total: charges end on frames 2, 4 and 6 and raise energy to 1, 2 and 3. At 2
    // the check still fails, since it asks for strictly more than 2; on frame 7 the check 3 > 2
    // passes and A is logged.
    EXPECT_EQ(g_log, (std::vector<std::string>{"B@hero_7", "B@hero_7", "B@hero_7", "A@hero_7"}));
    EXPECT_EQ(tree->completedPasses(), 4);
    EXPECT_EQ(tree->lastPassStatus(), engine::TaskStatus::Success);
    // One awake against three starts: a new pass reuses the task objects, so the pointer taken
    // before the first frame stays valid and its counters add up to three runs of two updates.
    EXPECT_EQ(charge->awakes, 1);
    EXPECT_EQ(charge->starts, 3);
    EXPECT_EQ(charge->ends, 3);
    EXPECT_EQ(charge->updates, 6);
    EXPECT_EQ(charge->successes, 3);
    EXPECT_EQ(tree->GetVariable<float>("energy"), 3.0f);
    EXPECT_EQ(tree->GetOwner().Get(), tree->transform()->parent()->gameObject()->GetComponent<Owner>());
}

TEST_F(BehaviorTreeTest, UnknownTaskNameFailsTheLoadNamingAssetAndTask) {
    t.assetDir().Write("AI/broken.json", R"({"root": {"type": "Sequence", "children": [
        {"task": "Note"}, {"task": "FlyToTheMoon"}]}})");
    engine::LogCapture log;
    EXPECT_EQ(t.engine().assets().Load<engine::BehaviorTreeAsset>("AI/broken"), nullptr);
    // Children are counted from 0 in the path, so root/1 is the second child. The valid Note
    // before it does not save the tree.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Behaviour tree AI/broken: unknown task \"FlyToTheMoon\" at root/1"))
        << log.Dump();
    // A template naming that tree gets a component that never runs.
    t.assetDir().Write("AI/holder.json", R"({"name": "holder", "components": [
        {"type": "BehaviorTree", "fields": {"tree": "AI/broken"}}]})");
    engine::GameObject *go = t.engine().Instantiate("AI/holder");
    ASSERT_NE(go, nullptr);
    auto *tree = go->GetComponent<engine::BehaviorTree>();
    EXPECT_FALSE(tree->isValid());
    t.Frame(3);
    EXPECT_EQ(tree->completedPasses(), 0);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(BehaviorTreeTest, DisablingPausesAndDestroyingEndsTheRunningTask) {
    engine::BehaviorTree *tree = StartInline(R"({"root": {"task": "Scripted", "fields": {"runFrames": 100}}})");
    auto *task = tree->FindTask<Scripted>();
    t.Frame(3);
    tree->SetEnabled(false);
    t.Frame(5);
    // The pause neither ends nor restarts the task: five frames pass without an update, then the
    // count goes on from 3 to 5 within the same start.
    EXPECT_EQ(task->updates, 3);
    tree->SetEnabled(true);
    t.Frame(2);
    EXPECT_EQ(task->updates, 5);
    EXPECT_EQ(task->starts, 1);
    EXPECT_EQ(task->ends, 0);
    // Deactivates the holder, the parent of the tree's object, so the tree stops through the
    // hierarchy while its own component stays enabled.
    tree->gameObject()->transform()->parent()->gameObject()->SetActive(false);
    t.Frame(2);
    EXPECT_EQ(task->updates, 5);
    t.scene().Destroy(tree->gameObject());
    t.Frame(1);
    // OnEnd is still called for a task that was in the middle of its run, even though the tree sat
    // below an inactive parent when it was destroyed.
    EXPECT_EQ(g_ended, 1);
}

TEST_F(BehaviorTreeTest, DecoratorsAndRepeaters) {
    struct Case {
        const char *name;
        const char *root;
        int ticks;
        int passes;
        engine::TaskStatus last;
        int childUpdates;
    };
    using S = engine::TaskStatus;
    // Running is not a result to invert: with {2, 1} the inverter takes two ticks and turns the
    // final success into Failure. The repeaters run their child once per tick, so three times
    // needs three ticks, and untilFailure over {1, 0} ends with Success on the tick in which the
    // child fails.
    const Case cases[] = {
        {"inverter of success", R"({"type": "Inverter", "children": [{"task": "Script"}]})", 1, 1, S::Failure, 1},
        {"inverter of failure", R"({"type": "Inverter", "children": [{"task": "Script", "fields": {"results": [0]}}]})", 1, 1,
         S::Success, 1},
        {"return success", R"({"type": "ReturnSuccess", "children": [{"task": "Script", "fields": {"results": [0]}}]})", 1, 1,
         S::Success, 1},
        {"return failure", R"({"type": "ReturnFailure", "children": [{"task": "Script"}]})", 1, 1, S::Failure, 1},
        {"inverter waits for running", R"({"type": "Inverter", "children": [{"task": "Script", "fields": {"results": [2, 1]}}]})",
         2, 1, S::Failure, 2},
        {"three times", R"({"type": "Repeater", "mode": "times", "count": 3, "children": [{"task": "Script"}]})", 3, 1,
         S::Success, 3},
        {"until failure", R"({"type": "Repeater", "mode": "untilFailure", "children": [{"task": "Script", "fields": {"results": [1, 0]}}]})",
         2, 1, S::Success, 2},
        {"until success", R"({"type": "Repeater", "mode": "untilSuccess", "children": [{"task": "Script", "fields": {"results": [0, 0, 1]}}]})",
         3, 1, S::Success, 3},
        {"forever, one child run per tick", R"({"type": "Repeater", "children": [{"task": "Script"}]})", 10, 0, S::Running, 10},
        {"selector falls through failures", R"({"type": "Selector", "children": [{"task": "Script", "fields": {"results": [0]}}]})", 1, 1,
         S::Failure, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        engine::BehaviorTree *tree = StartInline(std::string(R"({"root": )") + c.root + "}");
        ASSERT_NE(tree, nullptr);
        t.Frame(c.ticks);
        EXPECT_EQ(tree->completedPasses(), c.passes);
        // In its ten ticks the endless repeater completes no pass, so there is no last status to
        // compare.
        if (c.passes > 0) {
            EXPECT_EQ(tree->lastPassStatus(), c.last);
        }
        EXPECT_EQ(tree->FindTask<Script>()->updates, c.childUpdates);
        t.scene().Destroy(tree->gameObject());
    }
}

TEST_F(BehaviorTreeTest, SharedVariablesAreReadAndWrittenPerInstance) {
    engine::BehaviorTree *first = Start("AI/charger");
    engine::BehaviorTree *second = Start("AI/charger");
    t.Frame(2);
    EXPECT_EQ(first->GetVariable<float>("energy"), 1.0f);
    ASSERT_TRUE(second->SetVariable<float>("energy", 10.0f));
    EXPECT_EQ(first->GetVariable<float>("energy"), 1.0f);
    engine::LogCapture log;
    EXPECT_FALSE(first->SetVariable<int>("energy", 1));
    EXPECT_FALSE(first->GetVariable<bool>("missing").has_value());
    // An existing name asked for with another type and a name that was never declared are refused
    // with the same message, hence the count of 2.
    EXPECT_EQ(log.CountContaining("no variable of that type named"), 2) << log.Dump();
    t.Frame(1);
    // The second tree, at 10, passes the check and logs A on this frame. The first begins its next
    // charge, which is still Running, and logs nothing, so the last entry comes from the second.
    EXPECT_EQ(g_log.back(), "A@hero_7");
    // Object variables carry handles the game casts back.
    engine::BehaviorTree *withTarget = StartInline(R"({"variables": {"target": {"type": "object"}},
        "root": {"task": "Note", "fields": {"label": "T"}}})");
    ASSERT_TRUE(withTarget->SetVariable<engine::Handle<engine::Object>>("target", engine::Handle<engine::Object>(first)));
    EXPECT_EQ(engine::HandleCast<engine::BehaviorTree>(*withTarget->GetVariable<engine::Handle<engine::Object>>("target")).Get(),
              first);
}

TEST_F(BehaviorTreeTest, IdleActionRunsTheGamesHookAndSucceedsAtOnce) {
    std::vector<std::string> played;
    // The hook captures played by reference, so the vector has to be alive for as long as Idle
    // tasks run.
    t.engine().GetSystem<engine::BehaviorTreeSystem>()->SetIdleStartHook([&](engine::Task &task) {
        played.push_back(task.owner().Get()->name());
    });
    engine::BehaviorTree *tree = StartInline(R"({"root": {"task": "Idle"}})");
    t.Frame(2);
    EXPECT_EQ(played, (std::vector<std::string>{"hero_7", "hero_7"}));
    EXPECT_EQ(tree->completedPasses(), 2);
    EXPECT_EQ(tree->lastPassStatus(), engine::TaskStatus::Success);
}

TEST_F(BehaviorTreeTest, TasksStartTimedSequencesOnTheTreeObject) {
    engine::BehaviorTree *tree = StartInline(R"({"root": {"task": "Sleeper"}})");
    auto *sleeper = tree->FindTask<Sleeper>();
    t.Frame(2);
    EXPECT_FALSE(sleeper->woke);
    t.Frame(1);
    EXPECT_TRUE(sleeper->woke);
    t.Frame(1);
    // Exactly one pass after frame 4 also fixes the order inside a frame: the wake-up in frame 3
    // came after that frame's tree tick. Had it come before, frame 3 would have completed one pass
    // and frame 4, with woke still set, a second.
    EXPECT_EQ(tree->completedPasses(), 1);
}

TEST_F(BehaviorTreeTest, ReplacingOrDroppingATreeStopsItsTasksSequencesFirst) {
    t.assetDir().Write("AI/idle.json", R"({"root": {"task": "Idle"}})");
    struct Case {
        const char *name;
        const char *replacement;
    };
    for (const Case &c : {Case{"replaced", "AI/idle"}, Case{"dropped", nullptr}}) {
        SCOPED_TRACE(c.name);
        g_woken = 0;
        engine::BehaviorTree *tree = StartInline(R"({"root": {"task": "Sleeper"}})");
        t.Frame(1);
        ASSERT_NE(tree->FindTask<Sleeper>(), nullptr);
        tree->SetTree(c.replacement ? t.engine().assets().Load<engine::BehaviorTreeAsset>(c.replacement) : nullptr);
        // The sequence is waiting since the frame before SetTree. Four frames go beyond the two it
        // waits for, so a sequence that was not stopped would show up in g_woken.
        t.Frame(4);
        // The sleeper's wake-up would have written into the freed task.
        EXPECT_EQ(g_woken, 0);
        EXPECT_EQ(tree->FindTask<Sleeper>(), nullptr);
    }
}

TEST_F(BehaviorTreeTest, ATaskMayReplaceItsOwnTreeDuringTheTick) {
    t.assetDir().Write("AI/after.json", R"({"root": {"task": "Note", "fields": {"label": "after"}}})");
    g_replacement = t.engine().assets().Load<engine::BehaviorTreeAsset>("AI/after");
    ASSERT_NE(g_replacement, nullptr);
    struct Case {
        const char *name;
        bool inAwake;
    };
    for (const Case &c : {Case{"awake step", true}, Case{"update", false}}) {
        SCOPED_TRACE(c.name);
        g_log.clear();
        // The walk goes on over the old tasks to the end of the tick; the new tree runs on the next.
        engine::BehaviorTree *tree = StartInline(std::string(R"({"root": {"type": "Sequence", "children": [
            {"task": "Replacer", "fields": {"inAwake": )") +
                                                 (c.inAwake ? "true" : "false") + R"(}},
            {"task": "Note", "fields": {"label": "before"}}]}})");
        t.Frame();
        EXPECT_EQ(g_log, (std::vector<std::string>{"before@hero_7"}));
        t.Frame();
        EXPECT_EQ(g_log.back(), "after@hero_7");
        EXPECT_EQ(tree->asset(), g_replacement);
        // Destroys the holder with the tree below it. Left alive, the new tree would go on logging
        // "after" and break the exact comparison of the log in the second case.
        t.scene().Destroy(tree->gameObject()->transform()->parent()->gameObject());
        t.Frame();
    }
    // Drops the global's reference, which would otherwise keep the asset alive beyond this test's
    // engine.
    g_replacement.reset();
}

TEST_F(BehaviorTreeTest, MalformedTreesAreReported) {
    std::string deep = R"({"task": "Note"})";
    // Wraps the note in 70 inverters with a single child each, so the depth limit of 64 is the one
    // rule this tree breaks.
    for (int i = 0; i < 70; ++i)
        deep = R"({"type": "Inverter", "children": [)" + deep + "]}";
    struct Case {
        const char *name;
        std::string json;
        bool loads;
        const char *message;
    };
    // The loads column splits the errors into two groups: a fault in the structure of the nodes
    // refuses the tree, while a fault in a variable or a field is logged and the tree still loads.
    const Case cases[] = {
        {"no root", R"({"variables": {}})", false, "needs a \"root\" node"},
        {"unknown node type", R"({"root": {"type": "Parallel", "children": []}})", false, "unknown node type \"Parallel\""},
        {"decorator with two children", R"({"root": {"type": "Inverter", "children": [{"task": "Note"}, {"task": "Note"}]}})",
         false, "needs exactly one child"},
        {"repeater without a count", R"({"root": {"type": "Repeater", "mode": "times", "children": [{"task": "Note"}]}})", false,
         "needs a count"},
        {"too deep", R"({"root": )" + deep + "}", false, "deeper than 64"},
        {"variable of the wrong type", R"({"variables": {"n": {"type": "int", "value": 3}},
            "root": {"task": "IsAbove", "fields": {"value": {"var": "n"}}}})", true, "variable n is a int, the field wants a float"},
        {"missing variable", R"({"root": {"task": "IsAbove", "fields": {"value": {"var": "nope"}}}})", true, "no variable named nope"},
        {"unknown field", R"({"root": {"task": "Note", "fields": {"colour": 1}}})", true, "unknown field colour of Note"},
        {"value that does not fit", R"({"root": {"task": "Note", "fields": {"label": 5}}})", true, "value does not fit the field label"},
        {"bad variable type", R"({"variables": {"v": {"type": "vector"}}, "root": {"task": "Note"}})", true,
         "needs a type of float, int, bool or object"},
    };
    int i = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = "AI/bad" + std::to_string(i++);
        t.assetDir().Write(path + ".json", c.json);
        // A new capture per case, so a message from an earlier case cannot satisfy this one.
        engine::LogCapture log;
        auto asset = t.engine().assets().Load<engine::BehaviorTreeAsset>(path);
        EXPECT_EQ(asset != nullptr, c.loads);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << log.Dump();
    }
}

}  // namespace

/*
 * Drives a scene through whole frames and checks what components see: the order of callbacks,
 * activation, deferred destruction, lookups, and the world poses of parented transforms.
 * Components and a system append strings to one shared log, and the tests compare that log with
 * the expected sequence. Many tests run a first frame or clear the log before the step they
 * measure, so that events from setup do not mix in. Callbacks that change the scene while it is
 * being walked get tests of their own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "support/TestEngine.h"

namespace {

// Global so that entries outlive the components that wrote them, which lets a test read OnDestroy
// events after the flush.
std::vector<std::string> g_events;

class Recorder : public engine::Component {
public:
    Recorder() = default;
    // Arguments given to AddComponent arrive here before Awake runs. A tag assigned to the
    // returned pointer comes too late for Awake and OnEnable on an active object, which then log
    // under "r".
    Recorder(std::string tag_, int order_) : tag(std::move(tag_)), order(order_) {}
    std::string tag = "r";
    int order = 0;
    int ExecutionOrder() const override { return order; }
    void Awake() override { g_events.push_back(tag + ".Awake"); }
    void OnEnable() override { g_events.push_back(tag + ".OnEnable"); }
    void Start() override { g_events.push_back(tag + ".Start"); }
    void Update() override { g_events.push_back(tag + ".Update"); }
    void LateUpdate() override { g_events.push_back(tag + ".LateUpdate"); }
    void OnDisable() override { g_events.push_back(tag + ".OnDisable"); }
    void OnDestroy() override { g_events.push_back(tag + ".OnDestroy"); }
};

class PhaseRecorder : public engine::EngineSystem {
public:
    void Input() override { g_events.push_back("Input"); }
    void UIEvents() override { g_events.push_back("UIEvents"); }
    void Tweens() override { g_events.push_back("Tweens"); }
    void Animation() override { g_events.push_back("Animation"); }
    void Render() override { g_events.push_back("Render"); }
    void EndOfFrame() override {
        g_events.push_back("EndOfFrame");
        // The handle turns null once the object is freed, so later frames skip this. Destroy only
        // marks the object here, and the flush that follows this step frees it.
        if (engine::GameObject *go = destroyAtEndOfFrame.Get())
            go->scene().Destroy(go);
    }
    engine::Handle<engine::GameObject> destroyAtEndOfFrame;
};

class SequenceRecorder : public engine::Component {
public:
    // Started from Start, the sequence runs up to its first wait in that frame, so both of its
    // entries appear in the following frame.
    void Start() override { StartSequence(Run()); }
    engine::Sequence Run() {
        co_await engine::NextFrame{};
        g_events.push_back("sequence");
        co_await engine::WaitForEndOfFrame{};
        g_events.push_back("endOfFrameWait");
    }
};

// What a body or callback that cleared the scene saw right after the call.
struct ClearProbe {
    bool hostAlive = false;
    bool hostDestroying = false;
    // Counted before the flush, so objects that are marked but not yet freed are included.
    size_t objects = 0;
};
ClearProbe g_probe;

class Clearer : public engine::Component {
public:
    bool clearInUpdate = false;
    void Update() override {
        if (!clearInUpdate)
            return;
        // Reset before clearing, so that the body clears once per request.
        clearInUpdate = false;
        // Taken before the clear, so that Probe can ask whether this component still exists
        // without touching it through a pointer that may have gone stale.
        engine::Handle<Clearer> self(this);
        scene().Clear();
        Probe(self);
    }
    static void Probe(const engine::Handle<Clearer> &self) {
        g_probe.hostAlive = static_cast<bool>(self);
        // The handle is tested first, so a freed host reads as not destroying instead of being
        // dereferenced.
        g_probe.hostDestroying = self && self->isDestroying();
        if (self)
            g_probe.objects = self->scene().objectCount();
    }
    // Static, with the handle passed by value: the coroutine keeps its own copy and does not
    // depend on a this pointer across its waits.
    static engine::Sequence ClearFromSequence(engine::Handle<Clearer> self) {
        co_await engine::NextFrame{};
        self->scene().Clear();
        Probe(self);
        co_await engine::NextFrame{};
        // Must not be reached: the host is freed at the end of the frame that cleared the scene,
        // and its sequence has to stop with it. The test checks that the log stays empty.
        g_events.push_back("resumed after the clear");
    }
};

class SceneTest : public testing::Test {
protected:
    // The engine is new for each test but the log is global, so entries from an earlier test are
    // dropped here.
    void SetUp() override { g_events.clear(); }
    test::TestEngine t;
};

TEST_F(SceneTest, FrameRunsItsStepsInTheDocumentedOrder) {
    auto *phases = t.engine().AddSystem(std::make_unique<PhaseRecorder>());
    engine::GameObject *go = t.scene().CreateObject("a");
    go->AddComponent<Recorder>()->tag = "c";
    go->AddComponent<SequenceRecorder>();
    // The first frame gets Start and the sequence's opening wait out of the way, leaving the
    // second with the repeating steps alone.
    t.Frame();
    g_events.clear();
    // Destruction requested late in the frame still happens at its very end.
    phases->destroyAtEndOfFrame = go;
    t.Frame();
    // The sequence resumes between Tweens and Animation, and its end-of-frame wait after Render
    // but before the systems' EndOfFrame. OnDisable and OnDestroy come last because the flush
    // follows all of these.
    std::vector<std::string> expected = {"Input",     "UIEvents",       "c.Update",   "Tweens",       "sequence",
                                         "Animation", "c.LateUpdate",   "Render",     "endOfFrameWait", "EndOfFrame",
                                         "c.OnDisable", "c.OnDestroy"};
    EXPECT_EQ(g_events, expected);
}

TEST_F(SceneTest, LifecycleCallbacksAndExecutionOrder) {
    engine::GameObject *go = t.scene().CreateObject("a");
    go->AddComponent<Recorder>("late", 0);
    // Awake and OnEnable run inside AddComponent.
    EXPECT_EQ(g_events, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    g_events.clear();
    // Created later, but a lower execution order runs first in Start, Update and LateUpdate.
    t.scene().CreateObject("app")->AddComponent<Recorder>("app", -1000);
    g_events.clear();
    t.Frame();
    // Each step finishes for all components before the next begins, and within a step -1000 goes
    // before 0.
    EXPECT_EQ(g_events, (std::vector<std::string>{"app.Start", "late.Start", "app.Update", "late.Update",
                                                  "app.LateUpdate", "late.LateUpdate"}));
}

TEST_F(SceneTest, InactiveObjectsGetNoCallbacksUntilActivated) {
    engine::GameObject *parent = t.scene().CreateObject("parent");
    parent->SetActive(false);
    engine::GameObject *child = t.scene().CreateObject("child", parent->transform());
    // The parent is inactive, so Awake has not run yet and the tag set here is already in place
    // when it does.
    child->AddComponent<Recorder>()->tag = "c";
    t.Frame(2);
    EXPECT_TRUE(g_events.empty());
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched by its parent; only the combined state is off.
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    // Awake and OnEnable run inside SetActive, while Start and the updates wait for the next
    // frame.
    EXPECT_EQ(g_events, (std::vector<std::string>{"c.Awake", "c.OnEnable"}));
    t.Frame();
    EXPECT_EQ(g_events.back(), "c.LateUpdate");
    g_events.clear();
    parent->SetActive(false);
    // Deactivating an ancestor disables the component but does not destroy it.
    EXPECT_EQ(g_events, (std::vector<std::string>{"c.OnDisable"}));
}

TEST_F(SceneTest, DestructionIsDeferredAndHandlesGoNull) {
    engine::GameObject *parent = t.scene().CreateObject("parent");
    engine::GameObject *child = t.scene().CreateObject("child", parent->transform());
    auto *rec = child->AddComponent<Recorder>();
    engine::Handle<engine::GameObject> parentHandle(parent);
    engine::Handle<Recorder> recHandle(rec);
    t.scene().Destroy(parent);
    // Still usable until the end of the frame.
    EXPECT_EQ(parentHandle.Get(), parent);
    EXPECT_EQ(recHandle.Get(), rec);
    EXPECT_TRUE(parent->isDestroying());
    // Marking spreads to the children at once, although only the parent was passed to Destroy.
    EXPECT_TRUE(child->isDestroying());
    t.Frame();
    EXPECT_EQ(parentHandle.Get(), nullptr);
    EXPECT_EQ(recHandle.Get(), nullptr);
    EXPECT_FALSE(static_cast<bool>(recHandle));
    // A new object reusing the slot does not revive the old handle.
    engine::GameObject *fresh = t.scene().CreateObject("fresh");
    EXPECT_NE(parentHandle.Get(), fresh);
    EXPECT_EQ(t.scene().Find("parent"), nullptr);
}

TEST_F(SceneTest, DelayedDestroyWaitsScaledTime) {
    engine::GameObject *go = t.scene().CreateObject("a");
    engine::Handle<engine::GameObject> h(go);
    t.scene().Destroy(go, 0.5f);
    // The checks stand on both sides of the deadline and leave out the frame on it, where rounding
    // could decide. With steps of 1/60 second, 29 frames make 0.483 and 31 make 0.517.
    t.Frame(29);
    EXPECT_TRUE(h);
    t.Frame(2);
    EXPECT_FALSE(h);
}

TEST_F(SceneTest, FindAndComponentLookups) {
    engine::GameObject *root = t.scene().CreateObject("UIMainRoot");
    engine::GameObject *canvas = t.scene().CreateObject("MainCanvas", root->transform());
    engine::GameObject *inner = t.scene().CreateObject("Root", canvas->transform());
    auto *deep = inner->AddComponent<Recorder>();
    // A path may begin at an object that is not a root: MainCanvas is itself a child here.
    EXPECT_EQ(t.scene().Find("MainCanvas/Root"), inner);
    EXPECT_EQ(root->transform()->Find("MainCanvas/Root"), inner->transform());
    // An empty path segment matches nothing and is not skipped.
    EXPECT_EQ(root->transform()->Find("MainCanvas//Root"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), deep);
    // The upward search starts with the object itself, so a component on inner is found from
    // inner.
    EXPECT_EQ(inner->GetComponentInParent<Recorder>(), deep);
    inner->SetActive(false);
    // Inactive objects are passed over unless the caller asks for them, both by name and in
    // component searches.
    EXPECT_EQ(t.scene().Find("Root"), nullptr);
    EXPECT_EQ(t.scene().FindIncludingInactive("Root"), inner);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(true), deep);
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true).size(), 1u);
}

TEST_F(SceneTest, SetParentKeepsWorldPoseOrLocalValues) {
    engine::GameObject *a = t.scene().CreateObject("a");
    a->transform()->SetPosition({10, 0, 0});
    a->transform()->SetLocalScale({2, 2, 2});
    a->transform()->SetLocalEulerAngles({0, 0, 90});
    engine::GameObject *b = t.scene().CreateObject("b");
    b->transform()->SetPosition({10, 2, 0});
    b->transform()->SetParent(a->transform());
    engine::Vector3 world = b->transform()->position();
    EXPECT_NEAR(world.x, 10, 1e-4);
    EXPECT_NEAR(world.y, 2, 1e-4);
    // The world offset from a is (0, 2, 0). Turning it back by 90 degrees gives (2, 0, 0), and
    // dividing by the scale of 2 gives local x = 1.
    EXPECT_NEAR(b->transform()->localPosition().x, 1, 1e-4);
    EXPECT_NEAR(b->transform()->localPosition().y, 0, 1e-4);
    engine::GameObject *c = t.scene().CreateObject("c");
    c->transform()->SetLocalPosition({1, 0, 0});
    c->transform()->SetParent(a->transform(), false);
    // With false the local values stay and the world pose changes: (1, 0, 0) scaled to 2 and
    // turned by 90 degrees lies 2 above a.
    EXPECT_NEAR(c->transform()->position().y, 2, 1e-4);
    // Cycles are refused.
    engine::LogCapture log;
    // b is already a child of a, so accepting this would close a loop that walks up the parents
    // could not leave.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "descendant"));
}

TEST_F(SceneTest, ClearFromASequenceOrACallbackWaitsForTheFlush) {
    struct Case {
        const char *name;
        bool fromSequence;
    };
    for (const Case &c : {Case{"sequence", true}, Case{"update", false}}) {
        SCOPED_TRACE(c.name);
        // The probe is global, so the previous case's results must not carry over into this one.
        g_probe = {};
        g_events.clear();
        engine::GameObject *host = t.scene().CreateObject("host");
        t.scene().CreateObject("bystander", host->transform());
        t.scene().CreateObject("other root");
        auto *clearer = host->AddComponent<Clearer>();
        if (c.fromSequence)
            clearer->StartSequence(Clearer::ClearFromSequence(clearer));
        else
            clearer->clearInUpdate = true;
        t.Frame();
        // The running host outlived the call, marked, and went at the frame's end.
        EXPECT_TRUE(g_probe.hostAlive);
        EXPECT_TRUE(g_probe.hostDestroying);
        // The host, its child and the other root are all still counted, because Clear has only
        // marked them.
        EXPECT_EQ(g_probe.objects, 3u);
        EXPECT_EQ(t.scene().objectCount(), 0u);
        EXPECT_TRUE(t.scene().rootObjects().empty());
        // Two more frames give a sequence that had wrongly survived its host the chance to resume
        // and log.
        t.Frame(2);
        EXPECT_TRUE(g_events.empty());
    }
}

TEST_F(SceneTest, ClearOutsideAFrameStepFreesAtOnce) {
    engine::Handle<engine::GameObject> a(t.scene().CreateObject("a"));
    // No callback or sequence is running here, so nothing on the call stack needs the objects and
    // the clear does not wait for a flush.
    t.scene().Clear();
    EXPECT_FALSE(a);
    EXPECT_EQ(t.scene().objectCount(), 0u);
}

TEST_F(SceneTest, DestroyingManySiblingsKeepsTheRestInOrderForCallbacks) {
    // Each dying child reads its parent's children from OnDestroy, while the flush frees its
    // siblings one by one.
    class Sibling : public engine::Component {
    public:
        void OnDestroy() override {
            std::string seen;
            for (engine::Transform *c : transform()->parent()->children()) {
                // A freed sibling must not leave a null entry in the list; a hole is written into
                // the text so that the comparison fails visibly.
                if (!c)
                    seen += "<hole>";
                else if (!c->gameObject()->isDestroying())
                    seen += c->name();
            }
            g_events.push_back(seen);
        }
    };
    struct Case {
        const char *name;
        bool underParent;
    };
    for (const Case &c : {Case{"children", true}, Case{"roots", false}}) {
        SCOPED_TRACE(c.name);
        g_events.clear();
        // Removes what the previous case left, at once since no frame is running, so that the root
        // list starts empty.
        t.scene().Clear();
        engine::GameObject *parent = c.underParent ? t.scene().CreateObject("parent") : nullptr;
        engine::Transform *under = parent ? parent->transform() : nullptr;
        std::vector<engine::GameObject *> kids;
        for (int i = 0; i < 6; ++i)
            kids.push_back(t.scene().CreateObject(std::string(1, static_cast<char>('a' + i)), under));
        // Sibling reads its parent's children, and roots have no parent, so the roots case checks
        // only the list that remains.
        if (c.underParent)
            for (int i : {0, 2, 4})
                kids[static_cast<size_t>(i)]->AddComponent<Sibling>();
        // Every other one of a to f is destroyed, so the removed entries lie between survivors and
        // b, d and f must close up without changing order.
        for (int i : {0, 2, 4})
            t.scene().Destroy(kids[static_cast<size_t>(i)]);
        t.Frame();
        const std::vector<engine::Transform *> &left = c.underParent ? under->children() : t.scene().rootObjects();
        std::string names;
        for (engine::Transform *k : left)
            names += k ? k->name() : "<hole>";
        EXPECT_EQ(names, "bdf");
        // The indices must be renumbered too: f had 5 and now has 2.
        for (size_t i = 0; i < left.size(); ++i)
            EXPECT_EQ(left[i]->GetSiblingIndex(), static_cast<int>(i));
        if (c.underParent) {
            // All three dying children see the same survivors, since those still waiting to be
            // freed are already marked and left out.
            EXPECT_EQ(g_events, (std::vector<std::string>{"bdf", "bdf", "bdf"}));
            // A new child goes last, and moving one keeps the others' order.
            engine::GameObject *g = t.scene().CreateObject("g", under);
            // g is appended after f and then moved to the front, which shifts the others by one.
            g->transform()->SetSiblingIndex(0);
            names.clear();
            for (engine::Transform *k : under->children())
                names += k->name();
            EXPECT_EQ(names, "gbdf");
        }
    }
}

TEST_F(SceneTest, CallbacksMayAddAndRemoveComponentsWhileTheyAreWalked) {
    // On its first update: adds many updating components (enough to move the walked lists) and
    // destroys a component that the walk has not reached yet. On enable: adds a sibling.
    class Changer : public engine::Component {
    public:
        // A handle, because the victim is freed in the frame that destroys it and a raw pointer
        // kept here would dangle.
        engine::Handle<engine::Component> victim;
        bool addOnEnable = false;
        bool armed = false;
        void OnEnable() override {
            if (addOnEnable)
                gameObject()->AddComponent<Recorder>("added", 0);
            addOnEnable = false;
        }
        void Update() override {
            if (!armed)
                return;
            armed = false;
            for (int i = 0; i < 40; ++i)
                scene().CreateObject("spawned")->AddComponent<Recorder>("spawned", 0);
            scene().Destroy(victim.Get());
        }
    };
    engine::GameObject *a = t.scene().CreateObject("a");
    auto *changer = a->AddComponent<Changer>();
    engine::GameObject *b = t.scene().CreateObject("b");
    changer->victim = b->AddComponent<Recorder>("victim", 0);
    // An ordinary frame first lets every component start, so the victim is already being updated
    // when the measured frame begins.
    t.Frame();
    g_events.clear();
    // The changer was added before the victim, so its update runs first and can destroy the victim
    // while that one still awaits its turn.
    changer->armed = true;
    t.Frame();
    // The victim, destroyed before its turn, got no update; the new ones start next frame.
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "victim.Update"), 0);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "spawned.Update"), 0);
    // The missed update does not cost the victim its OnDestroy, which runs in the same frame's
    // flush.
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "victim.OnDestroy"), 1);
    g_events.clear();
    t.Frame();
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "spawned.Start"), 40);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "spawned.Update"), 40);

    // An activation walk that meets a component added by an earlier one's OnEnable.
    engine::GameObject *c = t.scene().CreateObject("c");
    c->SetActive(false);
    // The object is inactive, so OnEnable has not run and the flag can still be set before
    // activation.
    auto *enabler = c->AddComponent<Changer>();
    enabler->addOnEnable = true;
    c->AddComponent<Recorder>("second", 0);
    g_events.clear();
    c->SetActive(true);
    // The added component wakes inside AddComponent, before the walk goes on to the second one. It
    // must appear just once, although the walk may meet it again at the end of the list.
    EXPECT_EQ(g_events, (std::vector<std::string>{"added.Awake", "added.OnEnable", "second.Awake", "second.OnEnable"}));
}

TEST_F(SceneTest, AKnownWorldPoseFollowsEveryChangeAboveIt) {
    engine::GameObject *top = t.scene().CreateObject("top");
    engine::GameObject *other = t.scene().CreateObject("other");
    other->transform()->SetPosition({0, 5, 0});
    engine::GameObject *mid = t.scene().CreateObject("mid", top->transform());
    engine::GameObject *leaf = t.scene().CreateObject("leaf", mid->transform());
    leaf->transform()->SetLocalPosition({1, 0, 0});
    // The cases build on each other, so their order matters: each expected position includes all
    // changes made before it.
    struct Case {
        const char *name;
        std::function<void()> change;
        engine::Vector3 leaf;
    } cases[] = {
        {"the top moves",
         [&] {
             top->transform()->SetPosition({2, 0, 0});
         },
         {3, 0, 0}},
        {"the middle turns",
         [&] {
             // The leaf's local offset (1, 0, 0) turns into (0, 1, 0), which added to the top at
             // (2, 0, 0) gives (2, 1, 0).
             mid->transform()->Rotate({0, 0, 90});
         },
         {2, 1, 0}},
        {"the middle scales",
         [&] {
             mid->transform()->SetLocalScale({3, 3, 3});
         },
         {2, 3, 0}},
        {"the middle goes under another object",
         [&] { mid->transform()->SetParent(other->transform(), false); },
         {0, 8, 0}},
        {"the leaf moves",
         [&] {
             // This sets a world position under a turned and scaled middle at (0, 5, 0), so the
             // leaf's offset from it becomes (-1, -6, 0), which the later cases rely on.
             leaf->transform()->SetPosition({-1, -1, 0});
         },
         {-1, -1, 0}},
        {"the middle goes under an object that moved meanwhile",
         [&] {
             // The top moves while the middle hangs elsewhere, so the new parent's own change must
             // be picked up on joining: (4, 0, 0) plus (-1, -6, 0) gives (3, -6, 0).
             top->transform()->SetPosition({4, 0, 0});
             mid->transform()->SetParent(top->transform(), false);
         },
         {3, -6, 0}},
        {"the top goes under another object",
         [&] { top->transform()->SetParent(other->transform(), false); },
         {3, -1, 0}},
        {"the top leaves its parent",
         [&] { top->transform()->SetParent(nullptr, false); },
         {3, -6, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        (void)leaf->transform()->position();
        // The read just before lets the leaf keep a world pose, so a change that failed to
        // invalidate it would show up as the old position in the next read.
        c.change();
        engine::Vector3 at = leaf->transform()->position();
        EXPECT_NEAR(at.x, c.leaf.x, 1e-4);
        EXPECT_NEAR(at.y, c.leaf.y, 1e-4);
        EXPECT_NEAR(at.z, c.leaf.z, 1e-4);
    }
}

// A kept world rotation outlives moves and scalings above it, and every read equals, bit for bit,
// what a chain with the same local values and nothing kept gives.
TEST_F(SceneTest, AKeptWorldRotationMatchesAFreshChain) {
    engine::GameObject *top = t.scene().CreateObject("top");
    engine::GameObject *mid = t.scene().CreateObject("mid", top->transform());
    engine::GameObject *leaf = t.scene().CreateObject("leaf", mid->transform());
    top->transform()->SetLocalRotation(engine::Quaternion::Euler({0, 0, 30}));
    mid->transform()->SetLocalRotation(engine::Quaternion::Euler({10, 0, 25}));
    leaf->transform()->SetLocalPosition({1, 2, 0});
    leaf->transform()->SetLocalRotation(engine::Quaternion::Euler({0, 40, 5}));
    // These also build on each other. Some read the leaf in the middle of a change, so that a
    // value is kept between two edits and the second one must still discard it.
    struct Case {
        const char *name;
        std::function<void()> change;
    } cases[] = {
        {"the top moves",
         [&] {
             top->transform()->SetPosition({2, -1, 0});
         }},
        {"the middle scales",
         [&] {
             mid->transform()->SetLocalScale({2, 3, 1});
         }},
        {"the middle turns after moving",
         [&] {
             mid->transform()->SetLocalPosition({0.5f, 0, 0});
             (void)leaf->transform()->rotation();
             // The read before this made the rotation current again after the move, so the turn
             // has to invalidate it by itself.
             mid->transform()->Rotate({0, 0, 17});
         }},
        {"the top turns while the middle moves",
         [&] {
             mid->transform()->SetLocalPosition({0, 1.5f, 0});
             (void)leaf->transform()->position();
             top->transform()->SetRotation(engine::Quaternion::Euler({0, 0, -50}));
             // A move does not affect rotation, but it must not hide the turn of the top that the
             // leaf has not read yet.
             mid->transform()->SetLocalPosition({0, 2.5f, 0});
         }},
        {"the leaf is held upright under a moving top",
         [&] {
             top->transform()->SetPosition({-3, 4, 0});
             // Setting a world rotation stores a local one that undoes the parents' turns, and
             // later reads must rebuild the world value from it.
             leaf->transform()->SetRotation(engine::Quaternion::Identity());
         }},
        {"the middle goes under the scene root", [&] { mid->transform()->SetParent(nullptr); }},
    };
    // Compares raw bytes, which is stricter than ==: a difference in the last bit counts, and so
    // does 0 against -0.
    auto bits = [](const auto &v) {
        std::vector<unsigned char> out(sizeof(v));
        std::memcpy(out.data(), &v, sizeof(v));
        return out;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        (void)leaf->transform()->rotation();
        c.change();
        engine::Quaternion kept = leaf->transform()->rotation();
        engine::Vector3 keptAt = leaf->transform()->position();
        // The same local values on new objects.
        std::vector<engine::Transform *> chain;
        // Each ancestor is put in front, so the list runs from the root down and a parent's copy
        // exists before its child's.
        for (engine::Transform *at = leaf->transform(); at; at = at->parent())
            chain.insert(chain.begin(), at);
        engine::Transform *fresh = nullptr;
        for (engine::Transform *original : chain) {
            // Each copy becomes the parent of the next; the first gets null and is a root. Only
            // local values are copied, so the world pose is worked out anew.
            fresh = t.scene().CreateObject("fresh", fresh)->transform();
            fresh->SetLocalPosition(original->localPosition());
            fresh->SetLocalRotation(original->localRotation());
            fresh->SetLocalScale(original->localScale());
        }
        ASSERT_NE(fresh, nullptr);
        EXPECT_EQ(bits(kept), bits(fresh->rotation()));
        EXPECT_EQ(bits(keptAt), bits(fresh->position()));
    }
}

TEST_F(SceneTest, AKeptComponentLookupFollowsEveryChangeOfTheComponents) {
    // Empty types, present only so that one component can be found both by its own type and by its
    // base.
    class Shape : public engine::Component {};
    class Circle : public Shape {};
    engine::GameObject *go = t.scene().CreateObject("go");
    Shape *shape = nullptr;
    Circle *circle = nullptr;
    Recorder *first = nullptr;
    Recorder *second = nullptr;
    struct Case {
        const char *name;
        std::function<void()> change;
        // A function and not a pointer, because the components do not exist until the changes have
        // run; it reads the variables when the check is made.
        std::function<engine::Component *()> expected;
        size_t recorders;
    } cases[] = {
        {"none yet", [] {}, [] { return nullptr; }, 0},
        {"one added after a miss",
         [&] { first = go->AddComponent<Recorder>(); },
         [&] { return first; },
         1},
        {"a second one leaves the first found",
         [&] { second = go->AddComponent<Recorder>(); },
         [&] { return first; },
         2},
        {"the found one destroying gives the next",
         [&] { t.scene().Destroy(first); },
         [&] { return second; },
         1},
        {"the freed one is not found",
         [&] { t.scene().FlushDestroyed(); },
         [&] { return second; },
         1},
        {"the last one freed leaves none",
         [&] {
             // Marking alone already hides a component from lookups; the flush then frees it,
             // after which no kept answer may point to it.
             t.scene().Destroy(second);
             t.scene().FlushDestroyed();
         },
         [] { return nullptr; },
         0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        (void)go->GetComponent<Recorder>();
        // The lookup just before leaves an answer to keep, possibly a miss, so the change has to
        // make that answer invalid for the next one to be right.
        c.change();
        EXPECT_EQ(go->GetComponent<Recorder>(), c.expected());
        // The full list leaves out components that are being destroyed, so the count drops to 1
        // before the flush does.
        EXPECT_EQ(go->GetComponents<Recorder>().size(), c.recorders);
    }
    // A lookup by a base type learns of a derived component added after it, and each type keeps
    // its own answer.
    EXPECT_EQ(go->GetComponent<Shape>(), nullptr);
    // The miss for Shape just above must not be reused, even though the component added is asked
    // for by another type.
    circle = go->AddComponent<Circle>();
    EXPECT_EQ(go->GetComponent<Shape>(), circle);
    EXPECT_EQ(go->GetComponent<Circle>(), circle);
    shape = go->AddComponent<Shape>();
    t.scene().Destroy(circle);
    // With the circle marked, the base lookup moves on to the plain Shape, while the Circle lookup
    // finds nothing because a Shape is not a Circle.
    EXPECT_EQ(go->GetComponent<Shape>(), shape);
    EXPECT_EQ(go->GetComponent<Circle>(), nullptr);
}

TEST_F(SceneTest, DestroyingFromCallbacksSettles) {
    class DestroysOther : public engine::Component {
    public:
        engine::Handle<engine::GameObject> other;
        // Runs while the flush is freeing a, so it adds to the work in progress.
        void OnDestroy() override { scene().Destroy(other.Get()); }
    };
    engine::GameObject *a = t.scene().CreateObject("a");
    engine::GameObject *b = t.scene().CreateObject("b");
    a->AddComponent<DestroysOther>()->other = b;
    engine::Handle<engine::GameObject> hb(b);
    t.scene().Destroy(a);
    // One frame must be enough for both: the flush goes on until objects marked during it are
    // freed as well, leaving none for the next frame.
    t.Frame();
    EXPECT_FALSE(hb);
    EXPECT_EQ(t.scene().objectCount(), 0u);
}

}  // namespace

/*
 * Steps animators frame by frame at 1/60 s and checks which clip, sprite, child position and
 * callbacks they show on exact frames. Controllers are written as JSON into the test's asset
 * directory and loaded by path. A trigger is stored when it is set and takes effect in the next
 * animator step, which runs between Update and LateUpdate and enters the new clip at time 0, so
 * the frame counts include an entry frame before time moves on. Clips reach other code through
 * behaviours attached to a state and through events that call a component's method by its
 * registered name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorOverrideController.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "support/TestEngine.h"

namespace {

// Idle loops over two frames of 0.5 s; the attack is one non-looping clip of 0.25 s (15 frames at
// 1/60 s); the entrance moves a child.
constexpr const char *kController = R"({
  "idle": "daiji",
  "clips": [
    {"name": "ruchang", "length": 0.5, "path": "Body", "position": [[0, 0, 2, 0], [0.5, 0, 0, 0]]},
    {"name": "daiji", "length": 1.0, "loop": true, "frames": ["hero/daiji_0", "hero/daiji_1"]},
    {"name": "pugong01", "length": 0.25, "frames": ["hero/pugong_0", "hero/pugong_1"]}
  ]
})";

// Records the clip the animator reports in Update and LateUpdate, and sets triggers on cue.
class Watcher : public engine::Component {
public:
    engine::Handle<engine::Animator> animator;
    std::string triggerOnFrame;
    int64_t triggerFrame = -1;
    std::vector<std::string> updates;
    std::vector<std::string> lateUpdates;
    std::string afterTrigger;

    void Update() override {
        updates.push_back(animator->currentClipName());
        if (scene().time().frameCount() == triggerFrame) {
            animator->SetTrigger(triggerOnFrame);
            afterTrigger = animator->currentClipName();
        }
    }
    void LateUpdate() override { lateUpdates.push_back(animator->currentClipName()); }
};

// Counts the callbacks of the state it sits on; its tick, like the game's speed behaviour, is never
// reset, so a second visit continues the count.
class CountingBehaviour : public engine::StateMachineBehaviour {
public:
    float speed = 1.0f;
    int enters = 0;
    int updates = 0;
    int exits = 0;
    float tick = 0.0f;
    std::vector<std::string> log;

    void OnStateEnter(engine::Animator &animator, const engine::AnimatorStateInfo &state) override {
        ++enters;
        log.push_back("enter " + *state.name);
        // Enter sets the animator's speed and exit puts back 1. A state left without its exit
        // callback would pass its speed on to the next clip.
        animator.SetSpeed(speed);
    }
    void OnStateUpdate(engine::Animator &, const engine::AnimatorStateInfo &) override {
        ++updates;
        tick += 1.0f / 60.0f;
    }
    void OnStateExit(engine::Animator &animator, const engine::AnimatorStateInfo &state) override {
        ++exits;
        log.push_back("exit " + *state.name);
        animator.SetSpeed(1.0f);
    }
};

class AnimatorTest : public testing::Test {
protected:
    void SetUp() override { t.assetDir().Write("Anim/hero.json", kController); }

    // Builds what the clips act on: a renderer for the sprite frames and a child called Body, the
    // path named in the entrance clip. It also leaves body and renderer in the fixture for the
    // test to inspect.
    engine::Animator *MakeBody(const char *controller = "Anim/hero") {
        body = t.scene().CreateObject("hero");
        t.scene().CreateObject("Body", body->transform());
        renderer = body->AddComponent<engine::SpriteRenderer>();
        engine::Animator *animator = body->AddComponent<engine::Animator>();
        animator->SetController(t.engine().assets().Load<engine::AnimatorController>(controller));
        return animator;
    }

    test::TestEngine t;
    engine::GameObject *body = nullptr;
    engine::SpriteRenderer *renderer = nullptr;
};

TEST_F(AnimatorTest, TriggerShowsInTheClipInfoOnlyAfterTheAnimatorStep) {
    engine::Animator *animator = MakeBody();
    auto *watcher = body->AddComponent<Watcher>();
    watcher->animator = animator;
    watcher->triggerOnFrame = "pugong01";
    watcher->triggerFrame = 3;
    t.Frame(4);
    // Frame 3 sets the trigger in Update: the rest of that Update still reads idle, its LateUpdate
    // (after the animator step) and every later update read the new clip.
    EXPECT_EQ(watcher->afterTrigger, "daiji");
    EXPECT_EQ(watcher->updates, (std::vector<std::string>{"daiji", "daiji", "daiji", "pugong01"}));
    EXPECT_EQ(watcher->lateUpdates, (std::vector<std::string>{"daiji", "daiji", "pugong01", "pugong01"}));
    // Entered in frame 3 at time 0, the clip is at 1/60 s in frame 4, short of the 0.125 s at
    // which its second sprite begins.
    EXPECT_EQ(renderer->sprite, "hero/pugong_0");
    EXPECT_FLOAT_EQ(animator->currentClipLength(), 0.25f);
}

TEST_F(AnimatorTest, NonLoopingClipHoldsOneFrameAtItsEndThenReturnsToIdle) {
    engine::Animator *animator = MakeBody();
    t.Frame(1);
    animator->SetTrigger("pugong01");
    t.Frame(1); // entered, time 0
    ASSERT_EQ(animator->currentClipName(), "pugong01");
    int framesBelowOne = 0;
    // The bound of 100 keeps a clip that stops advancing from hanging the test; the comparison
    // with 15 then fails.
    while (animator->normalizedTime() < 1.0f && framesBelowOne < 100) {
        t.Frame(1);
        ++framesBelowOne;
    }
    // 0.25 s at 1/60 s: the end shows after 15 steps and stays visible for one frame.
    EXPECT_EQ(framesBelowOne, 15);
    EXPECT_EQ(animator->currentClipName(), "pugong01");
    EXPECT_EQ(renderer->sprite, "hero/pugong_1");
    t.Frame(1);
    EXPECT_EQ(animator->currentClipName(), "daiji");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.0f);
    EXPECT_EQ(renderer->sprite, "hero/daiji_0");
}

TEST_F(AnimatorTest, SpeedZeroFreezesAndRestoringItContinues) {
    engine::Animator *animator = MakeBody();
    t.Frame(1);
    animator->SetTrigger("pugong01");
    t.Frame(6);
    // The first of the six frames enters the clip and the other five advance it: 5/60 s of 0.25 s,
    // about 0.33.
    float before = animator->normalizedTime();
    ASSERT_GT(before, 0.0f);
    float saved = animator->speed();
    animator->SetSpeed(0.0f);
    // At normal speed 120 frames would be 2 s, far beyond the clip's end, so still being in the
    // clip shows that time stood still.
    t.Frame(120);
    EXPECT_EQ(animator->currentClipName(), "pugong01");
    EXPECT_FLOAT_EQ(animator->normalizedTime(), before);
    animator->SetSpeed(saved);
    t.Frame(1);
    // One step adds 1/60 s of 0.25 s, about 0.067; the frozen frames are not caught up.
    EXPECT_NEAR(animator->normalizedTime(), before + (1.0f / 60.0f) / 0.25f, 1e-5f);
    // Slow motion: half speed takes twice the frames.
    animator->SetSpeed(0.5f);
    float at = animator->normalizedTime();
    t.Frame(2);
    EXPECT_NEAR(animator->normalizedTime(), at + (1.0f / 60.0f) / 0.25f, 1e-5f);
}

TEST_F(AnimatorTest, FramesAndTransformKeysFollowTheClipTime) {
    engine::Animator *animator = MakeBody();
    engine::Transform *child = body->transform()->Find("Body");
    t.Frame(1);
    animator->SetTrigger("ruchang");
    t.Frame(1);
    EXPECT_FLOAT_EQ(child->localPosition().y, 2.0f);
    t.Frame(15); // 0.25 s of 0.5 s
    // The position is interpolated between the keys: halfway from 0 s to 0.5 s, y is halfway from
    // 2 to 0.
    EXPECT_NEAR(child->localPosition().y, 1.0f, 1e-4f);
    animator->SetTrigger("daiji");
    t.Frame(1);
    struct Case {
        const char *name;
        int frames;
        const char *sprite;
    };
    // Two frames over one looping second: the second frame from 0.5 s, the first again after 1 s.
    const Case cases[] = {
        {"start", 0, "hero/daiji_0"}, {"second half", 31, "hero/daiji_1"}, {"looped", 30, "hero/daiji_0"}};
    // The frames add up from case to case: 31 steps are 0.517 s, and 30 more make 1.017 s, which
    // wraps to 0.017 s. The one extra step keeps clear of the exact borders at 0.5 s and 1 s,
    // where rounding would decide the sprite.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        t.Frame(c.frames);
        EXPECT_EQ(renderer->sprite, c.sprite);
    }
}

TEST_F(AnimatorTest, LastTriggerWinsAndUnknownTriggersAreLoggedOnce) {
    engine::Animator *animator = MakeBody();
    t.Frame(1);
    engine::LogCapture log;
    animator->SetTrigger("ruchang");
    animator->SetTrigger("pugong01");
    animator->SetTrigger("walk");
    animator->SetTrigger("walk");
    t.Frame(1);
    // Of the names set since the last step, the later of the two known ones is entered. The
    // unknown one does not displace it, although it was set last.
    EXPECT_EQ(animator->currentClipName(), "pugong01");
    EXPECT_EQ(log.CountContaining("has no clip named walk"), 1) << log.Dump();
    animator->SetTrigger("daiji");
    // Withdraws the request before a step has seen it. The attack is then one step past its entry,
    // far from its end, so it simply goes on.
    animator->ResetTrigger("daiji");
    t.Frame(1);
    EXPECT_EQ(animator->currentClipName(), "pugong01");
}

TEST_F(AnimatorTest, ClipsAreListedInControllerOrderThroughTheOverrideWrapper) {
    engine::Animator *animator = MakeBody();
    // The wrapper sits over the same controller the animator uses. The replacement takes the old
    // clip's place in the list under its own name, while the controller's own list stays as it
    // was.
    engine::AnimatorOverrideController wrapper(animator->controller());
    auto replacement = std::make_shared<engine::AnimationClip>();
    replacement->name = "pugong02";
    wrapper.SetOverride("pugong01", replacement);
    std::vector<std::string> names;
    for (const auto &clip : wrapper.animationClips())
        names.push_back(clip->name);
    EXPECT_EQ(names, (std::vector<std::string>{"ruchang", "daiji", "pugong02"}));
    EXPECT_EQ(animator->controller()->ClipNames(), (std::vector<std::string>{"ruchang", "daiji", "pugong01"}));
    engine::LogCapture log;
    wrapper.SetOverride("missing", replacement);
    EXPECT_EQ(wrapper.overridesCount(), 1);
    EXPECT_TRUE(log.Contains("missing"));
}

TEST_F(AnimatorTest, StateBehavioursGetEnterUpdateExitAndKeepTheirFields) {
    // Registered before the controller is loaded, so that the type name in the JSON can be
    // resolved. The name Nope has no registration; it is logged and the controller still loads.
    t.engine()
        .GetSystem<engine::AnimationSystem>()
        ->behaviours()
        .Register<CountingBehaviour>("Counting")
        .Field("speed", &CountingBehaviour::speed);
    t.assetDir().Write("Anim/speedy.json", R"({"clips": [
        {"name": "daiji", "loop": true},
        {"name": "skill", "length": 0.5, "behaviours": [{"type": "Counting", "fields": {"speed": 2}}]},
        {"name": "other", "behaviours": [{"type": "Nope"}]}]})");
    engine::LogCapture log;
    engine::Animator *animator = MakeBody("Anim/speedy");
    EXPECT_TRUE(log.Contains("unknown behaviour type Nope")) << log.Dump();
    auto *behaviour = animator->GetBehaviour<CountingBehaviour>("skill");
    ASSERT_NE(behaviour, nullptr);
    t.Frame(1);
    animator->SetTrigger("skill");
    t.Frame(1);
    EXPECT_EQ(behaviour->enters, 1);
    // The entry frame calls enter but not update, so the three frames that follow give exactly
    // three updates.
    EXPECT_EQ(behaviour->updates, 0);
    EXPECT_FLOAT_EQ(animator->speed(), 2.0f);
    t.Frame(3);
    EXPECT_EQ(behaviour->updates, 3);
    animator->SetTrigger("daiji");
    t.Frame(1);
    EXPECT_EQ(behaviour->exits, 1);
    EXPECT_FLOAT_EQ(animator->speed(), 1.0f);
    animator->SetTrigger("skill");
    t.Frame(2);
    EXPECT_EQ(behaviour->log, (std::vector<std::string>{"enter skill", "exit skill", "enter skill"}));
    // Three updates in the first visit and one in the second, whose two frames are an entry and an
    // update. The frame that leaves the state adds none.
    EXPECT_FLOAT_EQ(behaviour->tick, 4.0f / 60.0f);
}

TEST_F(AnimatorTest, AnimatorsOfOneBodyRunApartAndReenablingStartsOverAtIdle) {
    engine::Animator *first = MakeBody();
    engine::GameObject *wing = t.scene().CreateObject("Wing", body->transform());
    wing->AddComponent<engine::SpriteRenderer>();
    auto *second = wing->AddComponent<engine::Animator>();
    second->SetController(first->controller());
    EXPECT_EQ(body->GetComponentsInChildren<engine::Animator>().size(), 2u);
    t.Frame(1);
    first->SetTrigger("pugong01");
    // Trigger and speed go to different animators that share one controller: the attack on the
    // body leaves the wing in idle, and the wing's frozen time does not hold up the body.
    second->SetSpeed(0.0f);
    t.Frame(5);
    EXPECT_EQ(first->currentClipName(), "pugong01");
    EXPECT_EQ(second->currentClipName(), "daiji");
    EXPECT_FLOAT_EQ(second->normalizedTime(), 0.0f);
    body->SetActive(false);
    t.Frame(1);
    body->SetActive(true);
    // No frame runs between the activation and this check, so the return to idle at time 0 does
    // not wait for an animator step.
    EXPECT_EQ(first->currentClipName(), "daiji");
    EXPECT_FLOAT_EQ(first->normalizedTime(), 0.0f);
}

TEST_F(AnimatorTest, TemplateFieldsLoadTheController) {
    t.assetDir().Write("Body/hero.json", R"({"name": "hero", "components": [
        {"type": "SpriteRenderer"}, {"type": "Animator", "fields": {"controller": "Anim/hero", "speed": 0.5}}]})");
    engine::GameObject *go = t.engine().Instantiate("Body/hero");
    ASSERT_NE(go, nullptr);
    auto *animator = go->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // Read without running a frame: instantiating the template is enough to show the idle clip and
    // its first sprite.
    EXPECT_EQ(animator->currentClipName(), "daiji");
    EXPECT_FLOAT_EQ(animator->speed(), 0.5f);
    EXPECT_EQ(go->GetComponent<engine::SpriteRenderer>()->sprite, "hero/daiji_0");
}

TEST_F(AnimatorTest, MalformedControllersAreReportedAndSkipped) {
    struct Case {
        const char *name;
        const char *json;
        bool loads;
        const char *message;
    };
    // An error in one clip is logged and the controller still loads if a usable clip remains, and
    // a wrong idle name does not stop it either. Without a clips list, a usable clip or valid JSON
    // there is no controller.
    const Case cases[] = {
        {"no clips list", R"({"idle": "a"})", false, "needs a \"clips\" list"},
        {"nothing usable", R"({"clips": [{"length": 1}]})", false, "has no usable clip"},
        {"bad length", R"({"clips": [{"name": "a", "length": 0}, {"name": "b"}]})", true,
         "length must be a number above 0"},
        {"duplicate", R"({"clips": [{"name": "a"}, {"name": "a"}]})", true, "listed twice"},
        {"bad key", R"({"clips": [{"name": "a", "position": [[0, 1]]}, {"name": "b"}]})", true,
         "is not [time, x, y, z]"},
        {"bad idle", R"({"idle": "zz", "clips": [{"name": "a"}]})", true, "the idle clip is not one of its clips"},
        {"not json", "{", false, "not valid JSON"},
    };
    int i = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = "Anim/bad" + std::to_string(i++);
        t.assetDir().Write(path + ".json", c.json);
        engine::LogCapture log;
        auto controller = t.engine().assets().Load<engine::AnimatorController>(path);
        EXPECT_EQ(controller != nullptr, c.loads);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << log.Dump();
    }
}

} // namespace

// Counts the clip events it hears; its second method switches the animator (a callback that
// changes what fires it).
class EventListener : public engine::Component {
public:
    std::vector<std::string> heard;
    void Strike() { heard.push_back("Strike@" + std::to_string(scene().time().frameCount())); }
    void Begin() {
        heard.push_back("Begin");
        // Begin is called while the animator fires its events, so SetTrigger has to work from
        // inside that call. On an object without an animator the call is just recorded.
        if (auto *animator = gameObject()->GetComponent<engine::Animator>())
            animator->SetTrigger("daiji");
    }
};

TEST(AnimatorClipEventsTest, EventsCallTheirMethodOncePerPassThroughTheRegistry) {
    test::TestEngine t;
    // An event names its method as text, and the registry maps that text to the member function,
    // so both methods are registered before the clips play.
    t.engine()
        .components()
        .Register<EventListener>("EventListener")
        .Method("Strike", &EventListener::Strike)
        .Method("Begin", &EventListener::Begin);
    t.assetDir().Write("Anim/events.json", R"({"idle": "daiji", "clips": [
        {"name": "daiji", "length": 0.5, "loop": true, "events": [{"time": 0.25, "method": "Strike"}]},
        {"name": "skill", "length": 1.0, "events": [{"time": 0, "method": "Begin"}, {"time": 0.5, "method": "Nobody"}]}]})");
    engine::GameObject *body = t.scene().CreateObject("body");
    auto *listener = body->AddComponent<EventListener>();
    auto *animator = body->AddComponent<engine::Animator>();
    animator->SetController(t.engine().assets().Load<engine::AnimatorController>("Anim/events"));
    ASSERT_NE(animator->controller(), nullptr);
    t.Frame(61);
    // The looping idle passes 0.25 s twice a second: at about frames 15 and 45 of its own time.
    ASSERT_EQ(listener->heard.size(), 2u) << ::testing::PrintToString(listener->heard);
    engine::LogCapture log;
    listener->heard.clear();
    animator->SetTrigger("skill");
    t.Frame(60);
    // Begin fires as the clip starts and switches back to idle at once; the skill's later event
    // never comes, and the idle's event keeps its rhythm.
    ASSERT_FALSE(listener->heard.empty());
    EXPECT_EQ(listener->heard.front(), "Begin");
    EXPECT_EQ(std::count(listener->heard.begin(), listener->heard.end(), "Begin"), 1);
    // Nobody sits at 0.5 s of the skill. Sixty frames would be enough to reach it, so the missing
    // message shows that the skill was left early.
    EXPECT_EQ(log.CountContaining("Clip event Nobody"), 0);
}

TEST(AnimatorClipEventsTest, AnEventNobodyHearsIsLoggedOnceAndBadEventsRefuseTheClip) {
    test::TestEngine t;
    t.assetDir().Write("Anim/deaf.json", R"({"idle": "daiji", "clips": [
        {"name": "daiji", "length": 0.5, "loop": true, "events": [{"time": 0.1, "method": "Nobody"}]}]})");
    t.assetDir().Write("Anim/bad.json", R"({"idle": "daiji", "clips": [
        {"name": "daiji", "length": 0.5, "events": [{"time": 0.9, "method": "Late"}]}]})");
    engine::LogCapture log;
    engine::GameObject *body = t.scene().CreateObject("deafbody");
    auto *animator = body->AddComponent<engine::Animator>();
    animator->SetController(t.engine().assets().Load<engine::AnimatorController>("Anim/deaf"));
    // 90 frames are 1.5 s, three rounds of the loop, so the event at 0.1 s comes up three times
    // but is reported once.
    t.Frame(90);
    EXPECT_EQ(log.CountContaining("Clip event Nobody of clip daiji found no receiver on deafbody"), 1);
    // The event time 0.9 lies beyond the clip's length of 0.5, which refuses the clip. It is the
    // only one in the list, so no controller comes out.
    EXPECT_EQ(t.engine().assets().Load<engine::AnimatorController>("Anim/bad"), nullptr);
    EXPECT_EQ(log.CountContaining("an event needs a method name and a time from 0 to the clip's length"), 1);
}

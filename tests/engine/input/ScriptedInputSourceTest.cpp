// Scripted steps that wait for scene objects, through the lookup the presentation installs.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/runtime/scriptObjectLookup.h"
#include "support/PresentationFixture.h"

namespace {

using engine::Input;
using engine::KeyCode;

// The check is an EXPECT because a fatal ASSERT cannot be used in a function that returns a value.
// A script that fails to parse yields an empty source, so the test goes on and fails on its own
// expectations too.
engine::ScriptedInputSource Script(const std::string &json) {
    std::optional<engine::ScriptedInputSource> script = engine::ScriptedInputSource::FromJson(json, "steps.json");
    EXPECT_TRUE(script.has_value());
    return script.value_or(engine::ScriptedInputSource());
}

TEST(ScriptedInputSourceTest, AStepWaitsUntilItsObjectIsActiveInTheHierarchy) {
    struct Row {
        const char *name;
        const char *after;
        // Switched on before the fourth frame (empty: nothing).
        const char *activated;
        bool taps;
    };
    // The two Off/Child rows differ only in what is switched on. Child's own flag is already set,
    // so switching it on again changes nothing while its parent is off; switching on Off makes it
    // active in the hierarchy.
    const Row rows[] = {
        {"active later", "Steps/Later", "Steps/Later", true},
        {"never there", "Steps/Missing", "", false},
        {"inactive parent", "Steps/Off/Child", "Steps/Off/Child", false},
        {"parent switched on", "Steps/Off/Child", "Steps/Off", true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        test::PresentationFixture f;
        engine::GameObject *root = f.scene().CreateObject("Steps");
        f.scene().CreateObject("Later", root->transform())->SetActive(false);
        engine::GameObject *off = f.scene().CreateObject("Off", root->transform());
        f.scene().CreateObject("Child", off->transform());
        off->SetActive(false);
        f.input() =
            Script(std::string(R"([{"after": ")") + r.after + R"(", "tap": [5, 6]}, {"wait": 2, "key": "Escape"}])");
        // Installed after the assignment above, which replaces the whole source together with any
        // lookup it held.
        f.input().SetObjectLookup(engine::ScriptObjectsOf(f.scene()));
        const int64_t start = f.nextFrame(), switchOn = start + 3;
        std::optional<int64_t> down, key;
        for (int64_t frame = start; frame < start + 12; ++frame) {
            // An empty path has a terminating zero as its first character, so rows with nothing to
            // activate skip this block.
            if (frame == switchOn && *r.activated) {
                // The target or its parent is still inactive here, so a search limited to active
                // objects could not be relied on to find it.
                engine::GameObject *target = f.scene().FindIncludingInactive(r.activated);
                ASSERT_NE(target, nullptr);
                target->SetActive(true);
            }
            f.Frame();
            // Keeps the first press only, so a repeated tap would not move the recorded frame.
            if (Input::GetMouseButtonDown(0) && !down) {
                down = frame;
                EXPECT_FLOAT_EQ(Input::mousePosition().x, 5.0f);
            }
            if (Input::GetKeyDown(KeyCode::Escape))
                key = frame;
        }
        if (r.taps) {
            // Seen in the frame it was switched on in; the key waits for the tap's release and two more.
            EXPECT_EQ(down, switchOn);
            // The tap is pressed at switchOn and released one frame later. A wait of 0 would put
            // the key at switchOn + 2, so a wait of 2 puts it at switchOn + 4.
            EXPECT_EQ(key, switchOn + 4);
            EXPECT_EQ(f.input().waitingFor(), "");
        } else {
            // With the first step blocked, the key behind it must stay silent as well, because its
            // wait counts from the end of that step.
            EXPECT_FALSE(down);
            EXPECT_FALSE(key);
            EXPECT_EQ(f.input().waitingFor(), std::string("step 1 after \"") + r.after + "\"");
        }
    }
}

TEST(ScriptedInputSourceTest, StepsWithoutAFrameFollowTheEndOfEverythingBeforeThem) {
    test::PresentationFixture f;
    const int64_t at = f.nextFrame();
    // A step's "frame" is an absolute number, so the script text is built around the fixture's
    // next frame.
    const std::string frame = std::to_string(at);
    // The drag ends with its release at + 5; the tap follows; the timed key does not wait for
    // the step that waits for good, and the tap after that one never comes.
    f.input() = Script("[{\"frame\": " + frame + R"(, "drag": [0, 0, 40, 0], "frames": 4},
        {"wait": 0, "tap": [7, 7]},
        {"after": "Nowhere", "tap": [9, 9]},
        {"frame": )" + std::to_string(at + 9) +
                       R"(, "key": "Escape"},
        {"wait": 0, "tap": [3, 3]}])");
    f.input().SetObjectLookup(engine::ScriptObjectsOf(f.scene()));
    std::vector<int64_t> downs;
    std::optional<int64_t> key;
    for (int64_t i = at; i < at + 15; ++i) {
        f.Frame();
        if (Input::GetMouseButtonDown(0))
            downs.push_back(i);
        if (Input::GetKeyDown(KeyCode::Escape))
            key = i;
    }
    // With 4 moves the drag is pressed at + 0, moves from + 1 to + 4 and is released at + 5, so a
    // wait of 0 puts the tap at + 6. A third entry would mean that a blocked step had run.
    EXPECT_EQ(downs, (std::vector<int64_t>{at, at + 6}));
    EXPECT_EQ(key, at + 9);
    // Two steps are still pending, so the script does not count as finished however many frames
    // pass.
    EXPECT_FALSE(f.input().finished(at + 15));
}

TEST(ScriptedInputSourceTest, AStepOnObjectsWithoutALookupWaitsAndSaysSoOnce) {
    engine::LogCapture log;
    auto script = Script(R"([{"tap": "Canvas/Ok"}])");
    std::vector<engine::InputEvent> events;
    // Three polls meet the same blocked step, but the message must appear once, not once per
    // frame.
    for (int64_t frame = 1; frame < 4; ++frame)
        script.Poll(frame, events);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.CountContaining("cannot look objects up"), 1) << log.Dump();
    // A step that taps an object is described with "on", unlike one held back by "after".
    EXPECT_EQ(script.waitingFor(), "step 1 on \"Canvas/Ok\"");
}

} // namespace

// Scripted input: touches with phases, the mouse as the first touch, keys, and script files.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInputSource.h"
#include "support/PresentationFixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;

TEST(InputTest, MouseActsAsTheFirstTouchWithPhases) {
    test::PresentationFixture f;
    int64_t at = f.nextFrame();
    // Three moves split the 30 units into steps of 10, giving x = 20, 30 and 40. With the press
    // before them and the release after, the drag fills five frames.
    f.input().Drag(at, {10, 10}, {40, 10}, 3);
    struct Row {
        const char *name;
        TouchPhase phase;
        float x;
        bool held;
    };
    const Row rows[] = {
        {"press", TouchPhase::Began, 10, true},    {"move", TouchPhase::Moved, 20, true},
        {"move", TouchPhase::Moved, 30, true},     {"move", TouchPhase::Moved, 40, true},
        {"release", TouchPhase::Ended, 40, false},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        f.Frame();
        ASSERT_EQ(Input::touchCount(), 1);
        EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
        EXPECT_EQ(Input::GetTouch(0).phase, r.phase);
        EXPECT_FLOAT_EQ(Input::GetTouch(0).position.x, r.x);
        // In the release frame the touch is still listed, as Ended, though the button no longer
        // counts as held. The touch is gone only in the frame after.
        EXPECT_EQ(Input::GetMouseButton(0), r.held);
    }
    f.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

TEST(InputTest, FingersAndKeysLastTheirFrames) {
    test::PresentationFixture f;
    int64_t at = f.nextFrame();
    // The tap and the key share a start frame and each lasts two frames: down in the first, up in
    // the second. Finger number 7 must come through as the fingerId, even though the touch sits at
    // index 0.
    f.input().TouchTap(at, 7, {5, 5}).KeyPress(at, KeyCode::Escape);
    f.Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    f.Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    f.Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST(InputTest, ScriptFilesAreReadOrRefusedWithAReason) {
    struct Row {
        const char *name;
        std::string json;
        const char *error;
    };
    // Drags of the longest length: small text, too many events by the tenth.
    std::string longDrags = "[";
    // A drag adds a press and a release to its 100000 moves, so nine drags stay near 900000 events
    // and the tenth takes the total past 1000000. The eleventh shows that reading is refused at
    // entry 10 and not at the end of the list.
    for (int i = 0; i < 11; ++i)
        longDrags += std::string(i ? "," : "") + R"({"frame": 1, "drag": [0, 0, 9, 9], "frames": 100000})";
    longDrags += "]";
    // The error column holds a part of the expected message. The two huge frame numbers guard
    // against wrapping: 18446744073709551615 turned into a signed 64-bit value would be -1, and
    // the signed maximum would overflow as soon as a frame is added.
    const Row rows[] = {
        {"not a list", R"({"tap": [1, 2]})", "not a JSON list"},
        {"frame at the signed maximum", R"([{"frame": 9223372036854775807, "tap": [1, 2]}])",
         "entry 1: \"frame\" must be from 0 to 100000000"},
        {"frame at the unsigned maximum", R"([{"frame": 18446744073709551615, "key": "Escape"}])",
         "\"frame\" must be from 0 to"},
        {"negative frame", R"([{"frame": -1, "tap": [1, 2]}])", "\"frame\" must be from 0 to"},
        {"frame just past the range", R"([{"frame": 100000001, "tap": [1, 2]}])", "\"frame\" must be from 0 to"},
        {"drag of no frames", R"([{"frame": 1, "drag": [0, 0, 9, 9], "frames": 0}])",
         "\"frames\" must be from 1 to 100000"},
        {"drag too long", R"([{"frame": 1, "drag": [0, 0, 9, 9], "frames": 100001}])", "\"frames\" must be from 1"},
        {"drag length not a whole number", R"([{"frame": 1, "drag": [0, 0, 9, 9], "frames": 2.5}])",
         "\"frames\" must be from 1"},
        {"too many events in all", longDrags, "expands to more than 1000000 events (at entry 10)"},
        {"no frame", R"([{"tap": [1, 2]}])", "entry 1: needs an integer \"frame\""},
        {"short tap", R"([{"frame": 1, "tap": [1]}])", "\"tap\" needs [x, y]"},
        {"unknown key", R"([{"frame": 1, "key": "Hyper"}])", "unknown \"key\""},
        {"nothing to do", R"([{"frame": 1}])", "needs \"tap\", \"drag\" or \"key\""},
        {"after not a path", R"([{"after": 3, "tap": [1, 2]}])", "\"after\" needs an object path"},
        {"negative wait", R"([{"wait": -1, "tap": [1, 2]}])", "\"wait\" must be from 0 to"},
        {"drag of one path", R"([{"frame": 1, "drag": ["Hero"]}])",
         "\"drag\" needs [x0, y0, x1, y1] or [from path, to path]"},
        {"tap of an empty path", R"([{"tap": ""}])", "\"tap\" needs [x, y] or an object path"},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        // A fresh capture for each row keeps an earlier row's message from satisfying this one.
        engine::LogCapture log;
        EXPECT_FALSE(engine::ScriptedInputSource::FromJson(r.json, "script.json"));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, r.error)) << log.Dump();
    }
    auto ok = engine::ScriptedInputSource::FromJson(
        R"([{"frame": 2, "tap": [3, 4]}, {"frame": 5, "drag": [0, 0, 9, 0], "frames": 3}, {"frame": 9, "key": "Escape"}])",
        "s");
    ASSERT_TRUE(ok);
    std::vector<engine::InputEvent> events;
    // Only what is due in frame 2 may come out; the drag and the key belong to later frames.
    ok->Poll(2, events);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].type, engine::InputEvent::Type::MouseDown);
    EXPECT_FLOAT_EQ(events[1].position.y, 4.0f);
    // The drag is pressed in frame 5, moves in 6 to 8 and is released in 9. The key goes down in 9
    // and up in 10, so the script is still busy at 9 and done by 11.
    EXPECT_FALSE(ok->finished(9));
    EXPECT_TRUE(ok->finished(11));
}

} // namespace

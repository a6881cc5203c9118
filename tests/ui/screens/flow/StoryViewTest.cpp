// The story dialogue on the fixed clock (frames of 1/64 s, so a 0.1 s typing step is 7 frames
// and the 5 s wait 320): typing by code point, taps, the wait, callbacks and queued dialogues.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/IBaseEventAction.h"
#include "app/NotificationData.h"
#include "battle/manager/StoryManager.h"
#include "data/CharacterInfoConfig.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "ui/framework/HButton.h"
#include "ui/screens/flow/StoryView.h"
#include "ui/screens/flow/StoryViewAction.h"
#include "ui/screens/flow/screenTestGame.h"

namespace {

using Info = StoryView::InfoType;
// 0.1 s is 6.4 frames, and a step fires on the first frame at or after its time, hence 7.
constexpr int kStepFrames = 7;   // 0.1 s at 1/64 s
// 5 x 64 is exactly 320, so nothing is rounded here.
constexpr int kWaitFrames = 320; // 5 s

// Dialogues are opened over the notification bus and tapped through the view's own button.
// Callbacks and the close notification write to one events list, so a single comparison checks
// both their number and their order.
class StoryViewTest : public ::testing::Test {
protected:
    test::ScreenTestGame t;
    std::vector<std::string> events;

    StoryView *View() { return t.Bound<StoryView>("StoryViewAction"); }
    // Both parameters are already converted to their declared types, so the std::any values hold a
    // StoryFinishHandler and not a bare lambda type. Passing {} sends an empty handler.
    void Open(std::vector<StoryItem> lines, StoryFinishHandler callback) {
        t.Send(GlobalUIVariables::OpenStoryView, {std::any(std::move(lines)), std::any(std::move(callback))});
    }
    // StoryItem is filled by position, with the enemy flag first. The helper puts the flag last so
    // that it can default to false.
    static StoryItem Line(int type, std::string content, bool enemy = false) {
        return StoryItem{enemy, type, std::move(content)};
    }
    // Builds the prefix the view puts before the content. A type without a row leaves only the
    // colon, which the test with type 999 relies on.
    static std::string Name(int type) {
        const CharacterInfoConfig *row = CharacterInfoConfig::GetCharacterInfoConfig(type);
        return (row ? TranslateConfig::GetLValue(row->realnNameTranslateID) : std::string()) + "：";
    }
    // The view is looked up on every call, so the result follows whichever view is bound now. The
    // placeholder differs from every expected text, so a missing text fails the comparison instead
    // of crashing.
    std::string Text() {
        StoryView *v = View();
        engine::Text *text = v ? v->contentCharacter.Get() : nullptr;
        return text ? text->text : "<no text>";
    }
    // Enemy lines appear in a text of their own, so Text() does not show them.
    std::string EnemyText() {
        StoryView *v = View();
        engine::Text *text = v ? v->contentEnemy.Get() : nullptr;
        return text ? text->text : "<no text>";
    }
    // A failed assertion leaves only this helper. The calling test carries on and fails at its
    // next check.
    void Tap() {
        StoryView *v = View();
        ASSERT_NE(v, nullptr);
        ASSERT_NE(v->nextBtn.Get(), nullptr);
        v->nextBtn->OnSubmit();
    }
    // The handler captures the fixture but copies the name, so a temporary string may be passed
    // in.
    StoryFinishHandler Record(std::string name) {
        return [this, name] { events.push_back(name); };
    }
    // Records "CloseStoryView" as it reaches the bus, before the view's callback.
    void WatchClose() {
        closeWatch.events = &events;
        t.bus().RegisterObserver(GlobalUIVariables::CloseStoryView, &closeWatch);
    }
    // The destructor body runs before the members are destroyed, so the bus still exists here.
    // closeWatch goes before t does, and without this call the bus would keep a pointer to a dead
    // observer during the game's teardown.
    ~StoryViewTest() override { t.bus().RemoveObserver(GlobalUIVariables::CloseStoryView, &closeWatch); }

    struct CloseWatch : IBaseEventAction {
        std::vector<std::string> *events = nullptr;
        void HandleNotification(const NotificationData &) override {
            if (events)
                events->push_back("close");
        }
        // The observer is registered by hand for one notification, so it lists none itself.
        std::vector<std::string> ListNotificationString() override { return {}; }
    } closeWatch;
};

// The first character appears with the opening and each further one a step later. The last
// character needs a full step of its own before the wait starts: for four characters that is frame
// 28, and the next line begins at 28 + 320 = 348.
TEST_F(StoryViewTest, TypesOneCodePointPerStepAndWaitsFiveSeconds) {
    const std::string name = Name(100);
    Open({Line(100, "你好ab"), Line(300, "下一句")}, {});
    StoryView *view = View();
    ASSERT_NE(view, nullptr);
    // Frame of each change after the opening, and the text it shows.
    struct Row {
        // Counted from the opening, not from the previous row, so the rows must be in ascending
        // order.
        int frame;
        std::string text;
        Info info;
    };
    const std::vector<Row> rows = {
        {0, name + "你", Info::Running},
        {kStepFrames, name + "你好", Info::Running},
        {2 * kStepFrames, name + "你好a", Info::Running},
        {3 * kStepFrames, name + "你好ab", Info::Running},
        {4 * kStepFrames, name + "你好ab", Info::Waiting},
        {4 * kStepFrames + kWaitFrames - 1, name + "你好ab", Info::Waiting},
        {4 * kStepFrames + kWaitFrames, Name(300) + "下", Info::Running},
    };
    int frame = 0;
    for (const Row &row : rows) {
        SCOPED_TRACE("frame " + std::to_string(row.frame));
        if (row.frame > frame) {
            // Stops one frame short of the row, so that a change arriving too early is noticed.
            // From frame 0 to 7 this steps 6 frames, and the single step below makes the seventh.
            t.Step(row.frame - frame - 1);
            // The frame before shows the earlier state.
            if (row.info == Info::Running) {
                // Checked only for Running rows, because a Waiting row shows the same text as the
                // row before it.
                EXPECT_NE(Text(), row.text);
            }
            t.Step();
            frame = row.frame;
        }
        EXPECT_EQ(Text(), row.text);
        EXPECT_EQ(view->infoType(), row.info);
    }
}

TEST_F(StoryViewTest, InvalidBytesTypeAsReplacementCharacters) {
    const std::string name = Name(100);
    // The UTF-8 encoding of U+FFFD, the Unicode replacement character.
    const std::string replacement = "\xEF\xBF\xBD";
    // The bytes FF and FE never occur in valid UTF-8, so neither can be part of a longer
    // character.
    Open({Line(100, "a\xFF\xFE")}, {});
    EXPECT_EQ(Text(), name + "a");
    t.Step(kStepFrames);
    EXPECT_EQ(Text(), name + "a" + replacement);
    t.Step(kStepFrames);
    EXPECT_EQ(Text(), name + "a" + replacement + replacement) << "one step per invalid byte";
    // This step ends the typing. The complete line is shown now, and it has to contain the same
    // replacements as the typed one.
    t.Step(kStepFrames);
    EXPECT_EQ(View()->infoType(), Info::Waiting);
    EXPECT_EQ(Text(), name + "a" + replacement + replacement) << "the whole line shows the same characters";
}

TEST_F(StoryViewTest, ATapCompletesTheLineAtTheNextStepAndASecondMovesOn) {
    const std::string name = Name(100);
    Open({Line(100, "一二三四五六"), Line(300, "好")}, {});
    // The tap falls in the middle of a typing step, so the text must stay unchanged for the
    // remaining 7 - 3 = 4 frames.
    t.Step(3);
    Tap();
    EXPECT_EQ(Text(), name + "一") << "the tap takes effect at the next typing step";
    t.Step(kStepFrames - 3);
    EXPECT_EQ(Text(), name + "一二三四五六");
    EXPECT_EQ(View()->infoType(), Info::Waiting);
    // Now 10 frames into the wait, a tap ends it at the next frame instead of after the full 5 s.
    t.Step(10);
    Tap();
    t.Step();
    EXPECT_EQ(Text(), Name(300) + "好");
}

// With nothing to type there is no typing step, so the 5 s count from the opening itself:
// unchanged at frame 319, next line at 320.
TEST_F(StoryViewTest, AnEmptyLineShowsOnlyTheNameAndWaits) {
    Open({Line(100, ""), Line(300, "好")}, {});
    EXPECT_EQ(Text(), Name(100));
    EXPECT_EQ(View()->infoType(), Info::Waiting);
    t.Step(kWaitFrames - 1);
    EXPECT_EQ(Text(), Name(100));
    t.Step();
    EXPECT_EQ(Text(), Name(300) + "好");
}

TEST_F(StoryViewTest, TheCallbackRunsOnceAfterCloseAndAnEmptyOneDoesNothing) {
    WatchClose();
    Open({Line(100, "a")}, Record("callback"));
    // The only character is there from the opening, so one step brings the line to its wait and
    // the tap then ends the dialogue.
    t.Step(kStepFrames);
    Tap();
    t.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"close", "callback"}));
    EXPECT_FALSE(View()->IsPlaying());
    // Ten more seconds would expose a wait timer that was left running and finished the dialogue a
    // second time.
    t.Step(kWaitFrames * 2);
    EXPECT_EQ(events.size(), 2u);

    events.clear();
    // No frame is stepped before the check, so both events must happen within the send itself.
    Open({}, Record("no lines"));
    EXPECT_EQ(events, (std::vector<std::string>{"close", "no lines"})) << "an empty dialogue closes at once";

    events.clear();
    engine::LogCapture log;
    Open({Line(300, "b")}, {});
    // Without a tap the line needs 7 + 320 = 327 frames to close by itself, and two are added as a
    // margin.
    t.Step(kStepFrames + kWaitFrames + 2);
    EXPECT_EQ(events, (std::vector<std::string>{"close"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
}

// The second opening must neither replace the text on screen nor lose its callback. It sits in the
// action's queue until the first dialogue has closed.
TEST_F(StoryViewTest, ASecondDialogueInTheSameFrameWaitsForTheFirst) {
    WatchClose();
    Open({Line(100, "一")}, Record("first"));
    Open({Line(300, "二"), Line(100, "三")}, Record("second"));
    EXPECT_EQ(Text(), Name(100) + "一");
    auto *action = t.Action<StoryViewAction>("StoryViewAction");
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->waitingCount(), 1u);
    t.Step(kStepFrames);
    Tap();
    t.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"close", "first"}));
    EXPECT_EQ(Text(), Name(300) + "二") << "the second dialogue plays next";
    // The second dialogue has two lines, and each takes one typing step, a tap and a frame to move
    // on.
    for (int i = 0; i < 2; ++i) {
        t.Step(kStepFrames);
        Tap();
        t.Step();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"close", "first", "close", "second"}));
    t.Step(kWaitFrames);
    EXPECT_EQ(events.size(), 4u) << "each callback runs once";
}

TEST_F(StoryViewTest, EachOpeningRebindsTheButtonInsteadOfAddingAHandler) {
    Open({Line(100, "a")}, {});
    StoryView *first = View();
    ASSERT_NE(first, nullptr);
    t.Step(kStepFrames);
    Tap();
    t.Step();
    t.Step(64); // parked after its bring-back
    // The first dialogue has ended, so this opening binds the button of the same view object
    // again.
    Open({Line(300, "一二三")}, Record("second"));
    ASSERT_EQ(View(), first) << "the parked view is reused";
    ASSERT_NE(View()->nextBtn.Get(), nullptr);
    // A count of 2 would mean that the handler of the first opening is still attached and each
    // press acts twice.
    EXPECT_EQ(View()->nextBtn->onClick.count(), 1u);
    // Tapped while the first character is showing. One step later the line must be complete and
    // still waiting, so the press was not also used to move on.
    Tap();
    t.Step(kStepFrames);
    EXPECT_EQ(View()->infoType(), Info::Waiting) << "one tap completes the line and no more";
    EXPECT_EQ(Text(), Name(300) + "一二三");
}

TEST_F(StoryViewTest, HiddenFromOutsideDropsTheDialogueAndTheQueue) {
    Open({Line(100, "一二三")}, Record("first"));
    Open({Line(300, "二")}, Record("second"));
    engine::LogCapture log;
    // Sent by the test while the first line is still typing, so the view closes without its
    // dialogue having ended.
    t.Send(GlobalUIVariables::CloseStoryView);
    EXPECT_TRUE(
        log.Contains("StoryView: hidden before its dialogue ended; the dialogue and 1 waiting behind it are dropped"))
        << log.Dump();
    // 15 s cover the rest of both dialogues, so a timer or callback that survived would show up in
    // events.
    t.Step(kWaitFrames * 3);
    EXPECT_TRUE(events.empty());
    // If the dropped dialogue still counted as playing, this one would be queued and its text
    // would not appear.
    Open({Line(300, "再")}, Record("later"));
    EXPECT_EQ(Text(), Name(300) + "再") << "a later dialogue plays at once";
}

// A tap left over from the end of one line must not complete or skip the next.
TEST_F(StoryViewTest, StaleTapsDoNotCarryIntoTheNextLine) {
    struct Case {
        const char *name;
        int tapFrame; // frames after the opening
    };
    // The last typing step of "ab" waits from frame 7 to 14; the wait of 5 s runs out at frame
    // 14 + 320, where the next line starts.
    const Case cases[] = {
        {"tap in the last 0.1 s of typing", 2 * kStepFrames - 2},
        {"tap in the frame the 5 s run out", 2 * kStepFrames + kWaitFrames},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Open({Line(100, "ab"), Line(300, "一二三")}, {});
        t.Step(c.tapFrame);
        Tap();
        // Continues the count from the opening, so the loop's limit of 14 + 320 + 2 = 336 holds
        // for both cases.
        int frame = c.tapFrame;
        // Run until the second line has started.
        while (Text().find("ab") != std::string::npos && frame < 2 * kStepFrames + kWaitFrames + 2) {
            t.Step();
            ++frame;
        }
        ASSERT_EQ(Text(), Name(300) + "一") << "the next line types from its start";
        EXPECT_EQ(View()->infoType(), Info::Running);
        // Three characters need three steps, 21 frames, to reach the wait, and one frame is added
        // as a margin.
        t.Step(kStepFrames * 3 + 1);
        EXPECT_EQ(Text(), Name(300) + "一二三");
        EXPECT_EQ(View()->infoType(), Info::Waiting);
        t.Step(10);
        EXPECT_EQ(View()->infoType(), Info::Waiting) << "and it waits for its own tap";
        // Ends the dialogue, so the next case opens on an idle view and is not queued.
        Tap();
        t.Step(2);
        t.Step(kWaitFrames);
    }
}

TEST_F(StoryViewTest, ASpeakerWithoutAPortraitOrRowIsLoggedOnceAndShownWithoutIt) {
    engine::LogCapture log;
    // Type 999 appears twice to show that its warning is not repeated. The enemy line follows to
    // show that a speaker with a row still gets a name and a portrait.
    Open({Line(999, "x"), Line(999, "y"), Line(15, "风", true)}, Record("done"));
    EXPECT_EQ(Text(), "：x");
    EXPECT_EQ(View()->currentPortrait(), nullptr);
    t.Step(kStepFrames);
    Tap();
    // One frame moves on to the second line and seven finish its single character.
    t.Step(kStepFrames + 1);
    Tap();
    t.Step();
    // An enemy speaker takes its name from the enemy table, not from the character table used by
    // Name().
    const EnemyLevelPropertyConfig *boss = EnemyLevelPropertyConfig::GetConfig(15);
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(EnemyText(), TranslateConfig::GetLValue(boss->nameTranslateID) + "：风");
    ASSERT_NE(View()->currentPortrait(), nullptr);
    EXPECT_EQ(View()->currentPortrait(), View()->fengmoBoss.Get());
    EXPECT_EQ(log.CountContaining("character type 999 has no table row"), 1) << log.Dump();
    // The missing row is reported below error level, since the dialogue can go on without it.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    t.Step(kStepFrames);
    Tap();
    t.Step();
    EXPECT_EQ(events, (std::vector<std::string>{"done"}));
}

} // namespace

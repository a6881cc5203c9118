// The hint stack on the fixed clock (frames of 1/64 s): heights over frames for one, two, three
// and four lines, the fade-out delays, icon lines, recycling, and a hint before the view binds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "ui/screens/flow/HintInfoItem.h"
#include "ui/screens/flow/NewHintTipsView.h"
#include "ui/screens/flow/screenTestGame.h"

namespace {

using State = HintInfoItem::HintInfoStateType;
constexpr float kEps = 0.02f;

// Hints enter through the notification bus, as they do in the game, and the tests then read the
// resulting line object directly. Time passes only in t.Step(), so a frame count is an exact
// duration.
class NewHintTipsViewTest : public ::testing::Test {
protected:
    test::ScreenTestGame t;

    NewHintTipsView *View() { return t.Bound<NewHintTipsView>("NewHintTipsViewAction"); }
    // The text must travel as a std::string inside the std::any, because any_cast matches the
    // stored type exactly. New lines are appended to the live list, so the last entry is the one
    // just sent. The result is null when there is no view or no live line.
    HintInfoItem *Hint(const std::string &text) {
        t.Send(GlobalUIVariables::ShowHintTip, {std::any(text)});
        NewHintTipsView *view = View();
        return view && view->liveCount() > 0 ? view->liveItems().back() : nullptr;
    }
    // 64 frames make one second, so 96 frames give 1.5.
    static float Seconds(int frames) { return static_cast<float>(frames) * test::kFrame; }
};

// Records the first frame in which each state is seen and checks the differences between them, so
// the frames spent in Begin do not affect the measured rise and stay.
TEST_F(NewHintTipsViewTest, OneHintRisesTo112StaysAndFades) {
    ASSERT_NE(View(), nullptr) << "the view bound itself a frame after it started";
    HintInfoItem *hint = Hint("晶石不足");
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->state(), State::Begin);
    EXPECT_FLOAT_EQ(hint->y(), 0.0f);
    EXPECT_FLOAT_EQ(hint->alpha(), 0.0f);
    // try_emplace keeps the first entry for a state, so later frames in the same state do not
    // overwrite it.
    std::map<State, int> firstFrame;
    float lastY = 0.0f;
    int frame = 0;
    // The loop ends when the line is recycled or after 5 s. On exit, frame equals the number of
    // steps taken, on the same count as the values in firstFrame.
    for (; frame < 64 * 5 && View()->liveCount() == 1; ++frame) {
        t.Step();
        firstFrame.try_emplace(hint->state(), frame + 1);
        EXPECT_GE(hint->y(), lastY) << "a single line only rises";
        EXPECT_LE(hint->y(), 112.0f);
        lastY = hint->y();
    }
    // This check must come before the lookups below: operator[] would insert frame 0 for a state
    // that was never reached and yield a plausible but wrong duration.
    ASSERT_TRUE(firstFrame.count(State::MoveUp) && firstFrame.count(State::Stay) &&
                firstFrame.count(State::FadeOutStay));
    // 112 / 300 is 0.373 s, about 24 frames. The tolerance of 0.05 s allows roughly three frames
    // for the state changes at either end.
    const float rise = Seconds(firstFrame[State::Stay] - firstFrame[State::MoveUp]);
    EXPECT_NEAR(rise, 112.0f / 300.0f, 0.05f) << "rises at 300 units/s";
    EXPECT_FLOAT_EQ(lastY, 112.0f);
    EXPECT_NEAR(Seconds(firstFrame[State::FadeOutStay] - firstFrame[State::Stay]), 1.5f, 0.05f);
    // Recycled a second after the fade-out began.
    EXPECT_NEAR(Seconds(frame - firstFrame[State::FadeOutStay]), 0.3f, 0.05f)
        << "the fade's completion recycles the line";
    EXPECT_EQ(View()->liveCount(), 0);
    // The line goes to the cache instead of being destroyed, which is why hint can still be read
    // after the recycling.
    EXPECT_EQ(View()->cache().count(), 1u);
    EXPECT_FALSE(hint->gameObject()->activeSelf());
}

TEST_F(NewHintTipsViewTest, FadesInOverHalfASecond) {
    HintInfoItem *hint = Hint("a");
    ASSERT_NE(hint, nullptr);
    // The fade-in is timed from MoveUp, so the frames spent in Begin are stepped over first.
    while (hint->state() != State::MoveUp)
        t.Step();
    // 16 frames are 0.25 s, half of the fade, so alpha must lie strictly between its ends. The 32
    // frames further on bring the total to 0.75 s, past the full half second.
    t.Step(16);
    EXPECT_GT(hint->alpha(), 0.2f);
    EXPECT_LT(hint->alpha(), 1.0f);
    t.Step(32);
    EXPECT_FLOAT_EQ(hint->alpha(), 1.0f);
}

// Neighbouring lines rest 57 apart: 54.01 + 57 = 111.01 and 111.01 + 57 = 168.01. The cases share
// one view, so each has to leave the stack empty for the next.
TEST_F(NewHintTipsViewTest, TheStackRestsAtItsHeights) {
    struct Case {
        const char *name;
        int count;
        // Uses the same order as the hints vector, so one index serves both.
        std::vector<float> rest; // oldest first
    };
    const Case cases[] = {
        {"one", 1, {112.0f}},
        {"two: the newest at 86, the first 57 above it", 2, {143.0f, 86.0f}},
        {"three: the newest at 54.01", 3, {168.01f, 111.01f, 54.01f}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<HintInfoItem *> hints;
        // No frame is stepped between the sends, so the lines compete for the lowest place and the
        // later ones have to wait.
        for (int i = 0; i < c.count; ++i)
            hints.push_back(Hint("line " + std::to_string(i)));
        for (HintInfoItem *h : hints)
            ASSERT_NE(h, nullptr);
        bool waited = false;
        // A later line waits in Begin until the one above it has risen to 54.
        for (int frame = 0; frame < 64 && hints.back()->state() != State::Stay; ++frame) {
            t.Step();
            for (size_t i = 1; i < hints.size(); ++i)
                if (hints[i]->state() == State::Begin) {
                    // The line above may pass 54 within the frame that releases the waiting one. A
                    // frame moves it at most 4.69 units, hence the margin of 5.
                    EXPECT_LT(hints[i - 1]->y(), 54.0f + 5.0f);
                    // Stays true once a line has been seen in Begin while the one above it was
                    // still below 54.
                    waited = waited || hints[i - 1]->y() < 54.0f;
                }
        }
        // A single line has nothing above it to wait for, so the flag must stay false in that
        // case.
        EXPECT_EQ(waited, c.count > 1);
        // Gives the older lines a few frames to settle after the newest has reached Stay.
        t.Step(4);
        for (size_t i = 0; i < hints.size(); ++i) {
            SCOPED_TRACE("line " + std::to_string(i));
            EXPECT_NEAR(hints[i]->y(), c.rest[i], kEps);
            EXPECT_EQ(hints[i]->state(), State::Stay);
        }
        // 4 s outlast the stay and the fade-out of the whole stack, so the next case starts with
        // no live line.
        t.Step(64 * 4);
        EXPECT_EQ(View()->liveCount(), 0);
    }
}

// Three lines leave the oldest at 168.01. One more gap of 57 would put it at 225.01, so a fourth
// line is enough to carry it over 220.
TEST_F(NewHintTipsViewTest, APushTo220FadesTheLineOut) {
    std::vector<HintInfoItem *> hints;
    for (int i = 0; i < 4; ++i)
        hints.push_back(Hint("line " + std::to_string(i)));
    State oldest = State::Begin;
    // Stops at the first frame in which the oldest line reaches 220, so the state is checked right
    // after the crossing and not after an ordinary stay has run out.
    for (int frame = 0; frame < 64 && hints.back()->state() != State::Stay; ++frame) {
        t.Step();
        oldest = hints.front()->state();
        if (hints.front()->y() >= 220.0f)
            break;
    }
    ASSERT_GE(hints.front()->y(), 220.0f);
    // Two frames let the line act on its new height. Finish is accepted as well as FadeOutStay.
    t.Step(2);
    oldest = hints.front()->state();
    EXPECT_TRUE(oldest == State::FadeOutStay || oldest == State::Finish) << HintInfoItem::StateName(oldest);
    for (size_t i = 1; i < hints.size(); ++i)
        EXPECT_LT(hints[i]->y(), 220.0f);
}

// Lines fading out while others are live wait k x 0.2 s, k = live lines - the line's index
// (when 0 < k < 4).
TEST_F(NewHintTipsViewTest, FadeOutDelaysGrowWithNewerLines) {
    std::vector<HintInfoItem *> hints;
    for (int i = 0; i < 3; ++i)
        hints.push_back(Hint("line " + std::to_string(i)));
    // -1 marks an event not seen yet. Frames are counted from 1, so it cannot be mistaken for a
    // real one.
    std::vector<int> fadeStart(3, -1), firstDim(3, -1), k(3, 0);
    for (int frame = 1; frame < 64 * 6; ++frame) {
        t.Step();
        for (size_t i = 0; i < 3; ++i) {
            if (fadeStart[i] < 0 && hints[i]->state() == State::FadeOutStay) {
                fadeStart[i] = frame;
                // Taken in the frame the fade-out starts, because the live count falls as other
                // lines are recycled. With three live lines and an index of 1, k is 2 and the
                // expected delay 0.4 s.
                k[i] = View()->liveCount() - hints[i]->showIndex();
            }
            // Requiring fadeStart first keeps the low alpha of the fade-in from being taken for
            // the start of the fade-out.
            if (fadeStart[i] >= 0 && firstDim[i] < 0 && hints[i]->alpha() < 1.0f)
                firstDim[i] = frame;
        }
    }
    // Without this flag the test would also pass if every k came out as 0 and no delay was ever
    // exercised.
    bool delayed = false;
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE("line " + std::to_string(i) + ", k " + std::to_string(k[i]));
        ASSERT_GE(fadeStart[i], 0);
        ASSERT_GE(firstDim[i], 0);
        const float expected = k[i] > 0 && k[i] < 4 ? 0.2f * static_cast<float>(k[i]) : 0.0f;
        // The fade dims from the frame after its delay.
        EXPECT_NEAR(Seconds(firstDim[i] - fadeStart[i]), expected, 2 * test::kFrame);
        delayed = delayed || expected > 0.0f;
    }
    EXPECT_TRUE(delayed) << "a newer line waited";
}

// Forces the timer to recycle a line while its fade is still running, then reuses the object
// beyond the moment at which that fade would have completed.
TEST_F(NewHintTipsViewTest, ARecycledLineCarriesNoStaleFade) {
    NewHintTipsView *view = View();
    ASSERT_NE(view, nullptr);
    engine::Transform *original = view->transform()->Find("HintInfoItem");
    ASSERT_NE(original, nullptr);
    HintInfoItem *templateItem = original->gameObject()->GetComponent<HintInfoItem>();
    ASSERT_NE(templateItem, nullptr);
    // Set on the template before the first hint is sent, so that the lines made from it take the
    // longer fade.
    templateItem->_FadeOutDuration = 0.6f;
    std::vector<HintInfoItem *> hints;
    for (int i = 0; i < 4; ++i)
        hints.push_back(Hint("line " + std::to_string(i)));
    HintInfoItem *newest = hints.back();
    // Index 1 among four live lines gives k = 4 - 1 = 3 and a delay of 0.6 s. With the 0.6 s fade
    // that ends at 1.2 s, later than the 1 s timer.
    ASSERT_EQ(newest->showIndex(), 1);
    // The newest of four fades after 0.6 s and takes 0.6 s: the 1 s timer recycles it first.
    newest->SetState(State::FadeOut);
    t.Step();
    ASSERT_EQ(newest->state(), State::FadeOutStay);
    ASSERT_TRUE(newest->hasRunningTween());
    // 65 frames are just over 1 s: past the timer, but short of the 1.2 s at which the fade would
    // complete.
    t.Step(65);
    ASSERT_EQ(view->cache().count(), 1u) << "recycled by the timer";
    EXPECT_FALSE(newest->hasRunningTween()) << "its fade went with it";
    HintInfoItem *reused = Hint("reused");
    // The rest of the test depends on this: a leftover fade could only harm a line that reuses the
    // same object.
    ASSERT_EQ(reused, newest) << "the cache hands the same object back";
    EXPECT_EQ(reused->state(), State::Begin);
    // Half a second more passes the 1.2 s mark, so a surviving completion would have fired by now.
    t.Step(32);
    EXPECT_NE(reused->state(), State::Finish);
    std::vector<HintInfoItem *> live = view->liveItems();
    EXPECT_NE(std::find(live.begin(), live.end(), reused), live.end())
        << "the old fade's completion must not remove the reused line";
}

TEST_F(NewHintTipsViewTest, ASpeedOfZeroIsLoggedAndReplaced) {
    NewHintTipsView *view = View();
    ASSERT_NE(view, nullptr);
    engine::Transform *original = view->transform()->Find("HintInfoItem");
    ASSERT_NE(original, nullptr);
    original->gameObject()->GetComponent<HintInfoItem>()->_Speed = 0.0f;
    // Capturing starts before the hint is sent, because the speed is replaced while the line is
    // being set up.
    engine::LogCapture log;
    HintInfoItem *hint = Hint("a");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "_Speed 0 is not above 0; using 300")) << log.Dump();
    EXPECT_FLOAT_EQ(hint->_Speed, HintInfoItem::kFallbackSpeed);
    // 40 frames are 0.625 s. At the fallback speed the rise takes about 0.37 s and the stay
    // another 1.5 s, so the line must be in Stay.
    t.Step(40);
    EXPECT_EQ(hint->state(), State::Stay) << "the line still rises";
}

TEST_F(NewHintTipsViewTest, IconHintsShowTheirTitleOrTheDefault) {
    struct Case {
        const char *name;
        std::vector<std::any> args;
        std::string title;
        // Tells which of the two icon images is expected: IconImage when true, IconCommonImage
        // when a fourth value of false is sent.
        bool raw;
    };
    const std::vector<Case> cases = {
        {"two values", {std::any(std::string("zuanshi")), std::any(std::string("x10"))}, "获得", true},
        {"three values",
         {std::any(std::string("zuanshi")), std::any(std::string("x10")), std::any(std::string("奖励"))},
         "奖励",
         true},
        {"common image",
         {std::any(std::string("jinbi")), std::any(std::string("x5")), std::any(std::string("")), std::any(false)},
         "获得",
         false},
    };
    // No frame is stepped between the cases, so earlier lines are still live and the last live
    // item is the one to inspect.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        t.Send(GlobalUIVariables::ShowHintTipWithIcon, c.args);
        NewHintTipsView *view = View();
        ASSERT_NE(view, nullptr);
        ASSERT_GT(view->liveCount(), 0);
        engine::GameObject *line = view->liveItems().back()->gameObject();
        // The path is relative to the line, with a slash for each child level. A missing child
        // gives null.
        auto find = [&](const char *path) {
            engine::Transform *tr = line->transform()->Find(path);
            return tr ? tr->gameObject() : nullptr;
        };
        ASSERT_NE(find("ImageHint/TitleText"), nullptr);
        EXPECT_FALSE(find("LableHint")->activeSelf());
        EXPECT_TRUE(find("ImageHint")->activeSelf());
        EXPECT_FALSE(find("ImageHint/Quality")->activeSelf());
        EXPECT_EQ(find("ImageHint/IconImage")->activeSelf(), c.raw);
        EXPECT_EQ(find("ImageHint/IconCommonImage")->activeSelf(), !c.raw);
        EXPECT_EQ(find("ImageHint/TitleText")->GetComponent<engine::Text>()->text, c.title);
        EXPECT_EQ(find("ImageHint/ValueText")->GetComponent<engine::Text>()->text,
                  std::any_cast<std::string>(c.args[1]));
    }
}

// Uses the plain game fixture so that the notification can go out before any frame has run and the
// view has bound itself.
TEST(NewHintTipsViewBootTest, AHintBeforeTheViewBindsIsLoggedAndDropped) {
    test::GameFixture game;
    engine::LogCapture log;
    Main::GetNotificationManager()->SendNotification(GlobalUIVariables::ShowHintTip,
                                                     NotificationArgs{std::any(std::string("early"))});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "HintTip is null : ShowHintTip")) << log.Dump();
    // After three frames the view exists and holds no line, so the early hint was not kept for a
    // later replay.
    game.Frame(3);
    engine::GameObject *obj = game.scene().FindIncludingInactive("NewHintTipsView");
    ASSERT_NE(obj, nullptr);
    NewHintTipsView *view = obj->GetComponent<NewHintTipsView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->liveCount(), 0);
}

// The game started in Chinese has the hint view in its scene, bound, and logs no error but the
// device language of the first launch.
TEST(NewHintTipsViewBootTest, AChineseStartBindsTheHintViewWithoutErrors) {
    // Declared before the game, so that errors logged during the start are captured too.
    engine::LogCapture log;
    test::ScreenTestGame t("ChineseSimplified");
    ASSERT_NE(t.Bound<NewHintTipsView>("NewHintTipsViewAction"), nullptr);
    EXPECT_EQ(t.Bound<NewHintTipsView>("NewHintTipsViewAction")->gameObject()->transform()->parent()->name(),
              "FrontCanvas");
    // The exact count rules out any second error, and the check after it identifies the one that
    // is allowed.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << log.Dump();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "ChineseSimplified"));
}

} // namespace

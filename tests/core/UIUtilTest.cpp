/*
 * Tests UI helpers that run over several frames or react to clicks: a cooldown overlay on an image
 * and label, button clicks bound to component methods by name, and numbers or bars that climb to a
 * target. The overlay tests use the full game fixture, because the overlay is hosted by the
 * running game and reacts to its pause. Progress is made by counting frames of 1/60 s, so expected
 * values follow from the frame totals. Sequences take their first step when started, before any
 * frame has run.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "app/Main.h"
#include "battle/manager/MyGameManager.h"
#include "core/UIUtil.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"
#include "support/TestEngine.h"

namespace {

// A skill button's overlay on the booted scene, run by Main at the fixed step of 1/60 s.
class CooldownOverlayTest : public testing::Test {
protected:
    // Puts recognisable values in the image and label first, so a test can tell what the overlay
    // changed. The finish counter restarts too, which lets one test call this repeatedly.
    engine::SequenceHandle Start(float total, float span) {
        image->SetFillAmount(1.0f);
        label->SetText("caller");
        finished = 0;
        return UIUtil::LuaCDExecutSpan(image, total, span, label, [this](const std::any &arg) {
            ++finished;
            finishedWithValue = arg.has_value();
        });
    }

    // Has to stay the first member, since the initialisers of the image and label create their
    // objects in its scene.
    test::GameFixture game;
    engine::Image *image = game.scene().CreateObject("CDImage")->AddComponent<engine::Image>();
    engine::Text *label = game.scene().CreateObject("cdText")->AddComponent<engine::Text>();
    int finished = 0;
    bool finishedWithValue = false;
};

TEST_F(CooldownOverlayTest, FallsOverTheSpanAndFinishesTwoFramesAfterIt) {
    engine::SequenceHandle overlay = Start(10, 4);
    // The fill is the time left divided by the total, not by the span: 4 / 10 = 0.4 at the start.
    EXPECT_FLOAT_EQ(image->fillAmount, 0.4f);
    EXPECT_EQ(label->text, "caller") << "the label keeps its text until the whole second changes";

    // 96 frames are 1.6 s. The label rounds the remaining 2.4 s up to 3, and the fill is 2.4 / 10.
    game.Frame(96); // 2.4 s left
    EXPECT_EQ(label->text, "3");
    EXPECT_NEAR(image->fillAmount, 0.24f, 1e-4f);
    // 214 frames in all are about 3.57 s. Below one second the label changes from whole seconds to
    // one decimal.
    game.Frame(118); // 0.43 s left
    EXPECT_EQ(label->text, "0.4");
    game.Frame(25); // one frame before the end
    EXPECT_NEAR(image->fillAmount, 0.0f, 0.002f);
    EXPECT_GT(image->fillAmount, 0.0f);
    // Frame 241 is past the 4 s span (240 frames), yet the finish callback is still pending; by
    // frame 243 it has run once, without a value, and the label is empty.
    game.Frame(2);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(overlay.IsRunning());
    game.Frame(2);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(finishedWithValue);
    EXPECT_EQ(image->fillAmount, 0.0f);
    EXPECT_EQ(label->text, "");
    EXPECT_FALSE(overlay.IsRunning());
}

TEST_F(CooldownOverlayTest, PauseHoldsTheOverlayButNotItsEnd) {
    Start(10, 4);
    game.Frame(60);
    const float fill = image->fillAmount;
    const std::string text = label->text;
    // Pausing freezes what is drawn, but the overlay's clock goes on. On resume the fill jumps to
    // the value for 121 frames, (4 - 2.017) / 10, or about 0.198.
    Main::GetGameManager()->Pause(PauseReason::PauseScreen());
    game.Frame(60);
    EXPECT_EQ(image->fillAmount, fill);
    EXPECT_EQ(label->text, text);
    Main::GetGameManager()->Resume(PauseReason::PauseScreen());
    game.Frame(1);
    EXPECT_NEAR(image->fillAmount, (4.0f - 121.0f / 60.0f) / 10.0f, 1e-4f) << "the paused second counted";
    // This makes 241 frames since the start and the next call 243, the same limits as for an
    // overlay that was never paused.
    game.Frame(120);
    EXPECT_EQ(finished, 0);
    game.Frame(2);
    EXPECT_EQ(finished, 1) << "the end stayed 4 s after the start";
}

TEST_F(CooldownOverlayTest, StoppedOverlayNeitherFinishesNorClears) {
    engine::SequenceHandle overlay = Start(10, 4);
    game.Frame(100);
    overlay.Stop();
    const float fill = image->fillAmount;
    // Far beyond the planned end, so a callback or a clearing of the label that survived the stop
    // would have happened by now.
    game.Frame(300);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(label->text, "3");
    EXPECT_EQ(image->fillAmount, fill);
}

TEST_F(CooldownOverlayTest, TotalOfZeroOrLessFinishesAtOnce) {
    // The total is the divisor of the fill, so these values are settled inside Start without
    // running a frame.
    for (float total : {0.0f, -1.0f}) {
        SCOPED_TRACE(total);
        engine::SequenceHandle overlay = Start(total, 4);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(image->fillAmount, 0.0f);
        EXPECT_EQ(label->text, "");
        EXPECT_FALSE(overlay.IsRunning());
    }
}

class Shop : public engine::Component {
public:
    void Buy(int id, std::string what) { bought.push_back(std::to_string(id) + " " + what); }
    std::vector<std::string> bought;
};

TEST(UIUtilClickTest, ButtonCallsTheMethodByNameWithItsArguments) {
    test::GameFixture game;
    // Clicks find methods by name in this registry, so the component type and its method have to
    // be registered before the click.
    game.engine().components().Register<Shop>("TestShop").Method("Buy", &Shop::Buy);
    engine::GameObject *buttonObject = game.scene().CreateObject("BuyBtn");
    auto *button = buttonObject->AddComponent<engine::Button>();
    Shop *shop = game.scene().CreateObject("Shop")->AddComponent<Shop>();

    UIUtil::SetBtnClickMethod(buttonObject, shop, "Buy", {7, "sword"});
    // The second binding is added beside the first and does not replace it: one click both buys
    // the sword and reports the unknown name.
    UIUtil::SetBtnClickMethod(button, shop, "Sell", {});
    // The capture begins after both bindings, so finding the error in it shows that the name is
    // looked up at the click and not when it is bound.
    engine::LogCapture log;
    button->onClick.Invoke();
    EXPECT_EQ(shop->bought, (std::vector<std::string>{"7 sword"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SetBtnClickMethod: no method Sell registered")) << log.Dump();

    // A receiver that went is skipped quietly.
    game.scene().Destroy(shop->gameObject());
    game.Frame();
    log.Clear();
    button->onClick.Invoke();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
}
// A bare component that exists only to run sequences.
class Host : public engine::Component {};

TEST(UIUtilJumpTest, NumbersStopAtTheTargetAndABarNeedsALimit) {
    test::TestEngine t;
    engine::GameObject *object = t.scene().CreateObject("Jump");
    Host *host = object->AddComponent<Host>();
    auto *label = object->AddComponent<engine::Text>();
    std::vector<std::string> shown;
    engine::SequenceHandle jump = host->StartSequence(UIUtil::JumpNumber(label, 0, 20, 7));
    // Each value is read before its frame runs, so the first 7 comes from StartSequence itself.
    // The steps go 7, 14, then 21 cut to 20, and the fourth reading shows that the number stays
    // there.
    for (int i = 0; i < 4; ++i, t.Frame())
        shown.push_back(label->text);
    EXPECT_EQ(shown, (std::vector<std::string>{"7", "14", "20", "20"}));
    EXPECT_FALSE(jump.IsRunning());

    auto *bar = t.scene().CreateObject("Bar")->AddComponent<engine::Slider>();
    // The bar shows value over limit: steps of 30 go to 30 and then to 50, cut at the target, and
    // 50 / 100 gives 0.5.
    host->StartSequence(UIUtil::JumpNumber(bar, 0, 50, 100, 30));
    t.Frame(3);
    EXPECT_FLOAT_EQ(bar->value, 0.5f);
    engine::LogCapture log;
    host->StartSequence(UIUtil::JumpNumber(bar, 0, 50, 0, 30));
    t.Frame(3);
    EXPECT_FLOAT_EQ(bar->value, 0.5f) << "a limit of 0 would divide by zero";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "JumpNumber: a bar's limit must be above 0"));
}

}  // namespace

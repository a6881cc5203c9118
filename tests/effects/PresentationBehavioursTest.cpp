// The small presentation behaviours of the screens: the tutorial highlight's pulse, the chapter
// item's bob, the shooting star, the flying drop icon and the coin pop.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/Main.h"
#include "battle/manager/NewTeachManager.h"
#include "core/AudioClipItem.h"
#include "core/AudioManager.h"
#include "effects/BlinkCom.h"
#include "effects/JinbiCom.h"
#include "effects/LiuxingCom.h"
#include "effects/PlaySoundCom.h"
#include "effects/RandomMoveCom.h"
#include "effects/TianfushiCom.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/GameFixture.h"
#include "support/PresentationFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class BlinkComTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::GameObject *go = game.scene().CreateObjectWithTransform<engine::RectTransform>("Highlight");
        image = go->AddComponent<engine::Image>();
        // A scale other than 1 shows that the pulse is relative to the object's own scale. It is
        // set before the component is added, which has to take it as the original.
        go->transform()->SetLocalScale({2, 2, 2});
        blink = go->AddComponent<BlinkCom>();
        // Left inactive, so a test can see whether OnStart() shows the object by itself.
        go->SetActive(false);
    }
    test::GameFixture game;
    engine::Image *image = nullptr;
    BlinkCom *blink = nullptr;
};

TEST_F(BlinkComTest, APassedStepStaysHiddenWithoutAPulse) {
    Main::GetNewTeachManager()->SetPass(NewTeachType::teach_1);
    // Shown by hand first, so the check below proves that a passed step hides the object and does
    // not merely leave it hidden.
    blink->gameObject()->SetActive(true);
    blink->OnStart(NewTeachType::teach_1);
    game.Frame(30);
    EXPECT_FALSE(blink->gameObject()->activeSelf());
    EXPECT_EQ(image->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(BlinkComTest, ThePulseStaysWithinATenthOfTheScaleAndAClickPassesTheStep) {
    blink->OnStart(NewTeachType::teach_2);
    ASSERT_TRUE(blink->gameObject()->activeSelf());
    EXPECT_EQ(blink->originalScale(), Vector3(2, 2, 2));
    float least = 10.0f, most = 0.0f;
    for (int i = 0; i < 300; ++i) {
        game.Frame();
        float s = image->transform()->localScale().x;
        least = std::min(least, s);
        most = std::max(most, s);
    }
    // A tenth of the scale 2 is 0.2, giving the range 1.8 to 2.2. The two checks after these ask
    // for values near both ends, which a pulse that is too weak or stands still would not reach.
    EXPECT_GE(least, 1.8f - 1e-4f);
    EXPECT_LE(most, 2.2f + 1e-4f);
    EXPECT_LT(least, 1.85f) << "it pulses all the way";
    EXPECT_GT(most, 2.15f);
    blink->SetClick();
    EXPECT_FALSE(blink->gameObject()->activeSelf());
    EXPECT_TRUE(Main::GetNewTeachManager()->IsPass(NewTeachType::teach_2));
}

TEST_F(BlinkComTest, ASoundComponentPlaysOnEnableAsASoundNotMusic) {
    engine::GameObject *go = game.scene().CreateObject("Chime");
    // The component is added while the object is off, so its first enable happens only after the
    // sound's name and the flag are set.
    go->SetActive(false);
    auto *sound = go->AddComponent<PlaySoundCom>();
    sound->isPlayOnEnable = true;
    sound->soundName = "audio/ui/char_upgrade_btn_click";
    go->SetActive(true);
    AudioClipItem *item = Main::GetAudioManager()->Find("audio/ui/char_upgrade_btn_click");
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(item->isMusic);
    EXPECT_FALSE(item->isLoop());
}

class MovingBehavioursTest : public ::testing::Test {
protected:
    engine::GameObject *Object(const char *name) { return f.scene().CreateObject(name); }
    // Adding 0.5 before the cast rounds to the nearest frame; a product such as 4.9 * 60 that
    // falls just below 294 would otherwise lose one.
    void Seconds(float s) { f.Frame(static_cast<int>(s * 60.0f + 0.5f)); }
    test::PresentationFixture f{32, 18};
};

TEST_F(MovingBehavioursTest, TheBobSettlesBackExactlyAndASecondStartKeepsWhatTheFirstTook) {
    engine::GameObject *go = Object("Chapter");
    go->transform()->SetPosition({1, 2, 0});
    auto *bob = go->AddComponent<RandomMoveCom>();
    bob->StartMove();
    Seconds(1.0f);
    EXPECT_GT(go->transform()->localScale().x, 1.05f);
    EXPECT_NE(go->transform()->position().y, 2.0f);
    // Stopping starts a way back and the object needs time for it. The checks after the next
    // second are exact, so the bob has to finish on the saved values and not just come near them.
    bob->StopMove();
    Seconds(1.0f);
    EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 0));
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));

    bob->StartMove();
    Seconds(0.5f);
    // Half a second in, the object is away from its resting place. Saving the transform again here
    // would make that displaced position the new rest, and each restart would let the object drift
    // further.
    bob->StartMove();
    EXPECT_EQ(bob->_originalPosition, Vector3(1, 2, 0));
    EXPECT_EQ(bob->_originalScale, Vector3(1, 1, 1));
}

TEST_F(MovingBehavioursTest, AStarFliesFiveSecondsThenCallsItsCallbackOnceOrJustIdles) {
    engine::GameObject *go = Object("Star");
    auto *star = go->AddComponent<LiuxingCom>();
    int calls = 0;
    star->OnStart({1, 0, 0}, [&calls](LiuxingCom *s) {
        ++calls;
        // The callback may launch the star again; its own new callback stays.
        s->OnStart({0, 1, 0}, nullptr);
    });
    EXPECT_GE(star->speed(), 7.0f);
    EXPECT_LE(star->speed(), 10.0f);
    Seconds(4.9f);
    EXPECT_TRUE(star->isRunning);
    // Even the slowest star, at speed 7, has covered 7 * 4.9 = 34.3 by now.
    EXPECT_GT(go->transform()->position().x, 30.0f);
    // This brings the total to 306 frames, past the 300 of a five-second flight. The second flight
    // began inside this stretch, so the 306 frames waited further down outlast it as well.
    Seconds(0.2f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(star->isRunning) << "launched again from its callback";
    EXPECT_TRUE(go->activeSelf());
    Seconds(5.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(star->isRunning);
    EXPECT_FALSE(go->activeSelf()) << "without a callback it just goes idle";
}

TEST_F(MovingBehavioursTest, ADropIconWhoseLifeIsUnderASecondGoesBeforeItArrives) {
    engine::Canvas *canvas = f.MakeCanvas();
    engine::GameObject *go = f.scene().CreateObjectWithTransform<engine::RectTransform>("Stone", canvas->transform());
    auto *icon = go->AddComponent<TianfushiCom>();
    icon->duration = 0.5f;
    icon->Init({0, 0}, {100, 50});
    engine::Handle<engine::GameObject> handle(go);
    // The way takes a full second whatever the duration, so after 0.4 s the icon is at 0.4 * 100 =
    // 40. Its life of 0.5 s ends about halfway along.
    Seconds(0.4f);
    Vector2 at = static_cast<engine::RectTransform *>(go->transform())->anchoredPosition();
    EXPECT_NEAR(at.x, 40.0f, 1.0f);
    EXPECT_LT(at.x, 100.0f);
    Seconds(0.2f);
    // The handle turns null once the object is destroyed; the raw pointer go must not be used
    // after this point.
    EXPECT_EQ(handle.Get(), nullptr);
}

TEST_F(MovingBehavioursTest, ACoinPopsFromNothingRestsAndIsDestroyedUnlessKept) {
    for (bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "kept");
        engine::GameObject *go = Object("Coin");
        go->SetActive(false);
        auto *coin = go->AddComponent<JinbiCom>();
        coin->duration = 1.0f;
        coin->needToDestory = destroy;
        go->SetActive(true);
        // No frame has run since the object was switched on, so the enable itself has to set the
        // scale to zero. Otherwise the coin would show at full size for a moment.
        EXPECT_EQ(go->transform()->localScale(), Vector3::Zero());
        EXPECT_GE(coin->curveDuration(), 0.3f);
        EXPECT_LE(coin->curveDuration(), 0.7f);
        engine::Handle<engine::GameObject> handle(go);
        // After 0.8 s the longest possible pop of 0.7 s is over, while the life of 1 s is not. The
        // 0.3 s further down then take the coin past that life.
        Seconds(0.8f);
        EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 0.05f) << "the linear curve ends at 1";
        Seconds(0.3f);
        EXPECT_EQ(handle.Get() == nullptr, destroy);
    }
}

} // namespace

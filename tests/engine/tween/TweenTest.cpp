// Tweens and tween sequences: eases, timing, start values, ordering, callbacks, inert ends.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "support/PresentationFixture.h"

namespace {

using engine::Ease;
using engine::Tweens;
using engine::Vector3;

constexpr float kStep = 1.0f / 60.0f;

TEST(EaseTest, CurvesMatchTheirFormulas) {
    struct Row {
        const char *name;
        Ease ease;
        float overshoot, t, expected;
    };
    const float pi = 3.14159265f;
    const Row rows[] = {
        {"linear", Ease::Linear, 1.70158f, 0.3f, 0.3f},
        {"out sine", Ease::OutSine, 1.70158f, 0.3f, std::sin(0.3f * pi / 2)},
        {"out expo", Ease::OutExpo, 1.70158f, 0.3f, 1.0f - std::pow(2.0f, -3.0f)},
        {"out expo ends at exactly 1", Ease::OutExpo, 1.70158f, 1.0f, 1.0f},
        {"out back 1.3 overshoots", Ease::OutBack, 1.3f, 0.7f, 0.09f * (2.3f * -0.3f + 1.3f) + 1.0f},
        {"in back 1.5 dips below 0", Ease::InBack, 1.5f, 0.3f, 0.09f * (2.5f * 0.3f - 1.5f)},
        {"in quad", Ease::InQuad, 1.70158f, 0.5f, 0.25f},
        {"out quad", Ease::OutQuad, 1.70158f, 0.5f, 0.75f},
        {"in out quad", Ease::InOutQuad, 1.70158f, 0.25f, 0.125f},
        {"in cubic", Ease::InCubic, 1.70158f, 0.5f, 0.125f},
        {"out cubic", Ease::OutCubic, 1.70158f, 0.5f, 0.875f},
        {"in out cubic", Ease::InOutCubic, 1.70158f, 0.75f, 0.9375f},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_NEAR(engine::EvaluateEase(r.ease, r.t, r.overshoot), r.expected, 1e-5f);
    }
    EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad);
}

class TweenTest : public ::testing::Test {
protected:
    engine::Transform *MakeObject(const std::string &name) { return f.scene().CreateObject(name)->transform(); }
    test::PresentationFixture f;
    // Callbacks append their names here, so a comparison checks both how often they fired and in
    // which order.
    std::vector<std::string> log;
};

TEST_F(TweenTest, StartValuesAreReadWhenTheTweenStartsNotWhenMade) {
    engine::Transform *t = MakeObject("Mover");
    // Had the start been read here it would be 0, and the halfway point 5. Read after the delay it
    // is 2, so halfway to 10 is 6.
    Tweens::LocalMoveTo(t, {10, 0, 0}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    t->SetLocalPosition({2, 0, 0}); // moved after the tween was made, before it starts
    f.Frame(30);                    // 0.5 s: the delay is over, the tween starts now
    f.Frame(30);
    EXPECT_NEAR(t->localPosition().x, 2.0f + 8.0f * 0.5f, 0.05f);
    // One frame more than the 30 that remain, so that rounding in the summed frame times can't
    // leave the move just short of its end.
    f.Frame(31);
    EXPECT_FLOAT_EQ(t->localPosition().x, 10.0f);
}

TEST_F(TweenTest, TweensOnOnePropertyApplyInStartOrder) {
    engine::Transform *t = MakeObject("Scaled");
    // The default ease, out quad, applies here. After 0.25 s this tween alone would have reached 1
    // + 0.4375 = 1.44 from a scale of 1, while the linear one is halfway to 5, at about 3. The
    // bound of 2.5 tells the two apart.
    Tweens::ScaleTo(t, {2, 2, 2}, 1.0f);
    Tweens::ScaleTo(t, {5, 5, 5}, 0.5f).SetEase(Ease::Linear);
    f.Frame(15);
    // The later tween writes last: it reads the start the earlier one wrote in its first frame.
    float x = t->localScale().x;
    EXPECT_GT(x, 2.5f);
    // 1.25 s have now passed. The second tween stopped writing at 0.5 s, so the first had the
    // property to itself for its second half.
    f.Frame(60);
    EXPECT_FLOAT_EQ(t->localScale().x, 2.0f) << "the longer, earlier tween finishes last and wins";
}

TEST_F(TweenTest, DestroyedTargetDropsOutQuietly) {
    engine::Transform *t = MakeObject("Doomed");
    bool completed = false;
    Tweens::LocalMoveTo(t, {1, 0, 0}, 0.5f).OnComplete([&] { completed = true; });
    f.Frame(5);
    // Destroyed after 5 of the 30 frames the move needs. The frames that follow run past its
    // planned end, so a tween still alive would have called the completion callback.
    f.scene().Destroy(t->gameObject());
    f.Frame(60);
    EXPECT_FALSE(completed);
    EXPECT_EQ(f.presentation().tweens->activeCount(), 0u);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStands) {
    engine::Transform *scaled = MakeObject("Scaled");
    engine::Transform *unscaled = MakeObject("Unscaled");
    // With a scale of zero, game time stands still while frames go on. Twenty of them are 0.33 s
    // of unscaled time, enough for the 0.25 s move.
    f.engine().time().SetTimeScale(0.0f);
    Tweens::LocalMoveTo(scaled, {1, 0, 0}, 0.25f);
    Tweens::LocalMoveTo(unscaled, {1, 0, 0}, 0.25f).SetUnscaledTime();
    f.Frame(20);
    EXPECT_FLOAT_EQ(scaled->localPosition().x, 0.0f);
    EXPECT_FLOAT_EQ(unscaled->localPosition().x, 1.0f);
}

TEST_F(TweenTest, KillByHandleWithAndWithoutCompleting) {
    engine::Transform *a = MakeObject("A");
    engine::Transform *b = MakeObject("B");
    int completions = 0;
    engine::TweenHandle ha = Tweens::LocalMoveTo(a, {4, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    engine::TweenHandle hb = Tweens::LocalMoveTo(b, {4, 0, 0}, 1.0f).OnComplete([&] { ++completions; });
    f.Frame(6);
    float aBefore = a->localPosition().x;
    // A plain kill leaves the object where it is and fires no completion; passing true first jumps
    // to the end value and fires it. No frame runs before the checks, so both effects must happen
    // inside the call.
    ha.Kill();
    hb.Kill(true);
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(b->localPosition().x, 4.0f);
    f.Frame(60);
    EXPECT_FLOAT_EQ(a->localPosition().x, aBefore);
    // The handles are still usable after their tweens ended. The calls are crossed on purpose:
    // completing the one already completed and kill-completing the one merely killed must both
    // leave the count at 1.
    hb.Complete();
    ha.Kill(true);
    EXPECT_EQ(completions, 1) << "ended tweens are inert";
    EXPECT_FALSE(ha.IsActive());
    EXPECT_TRUE(hb.IsComplete());
}

TEST_F(TweenTest, FadesReachImagesAndCanvasGroups) {
    engine::Image *img = f.MakeImage(f.MakeCanvas()->transform(), "Img", 0, 0, 10, 10);
    auto *group = img->gameObject()->AddComponent<engine::CanvasGroup>();
    // Two tweens write this image's alpha. The fade reaches 0 at 0.1 s, but the colour tween was
    // made later and runs to 0.2 s, so its alpha of 0.5 is what remains. The group's alpha is
    // separate from the image's colour.
    Tweens::FadeTo(img, 0.0f, 0.1f);
    Tweens::FadeTo(group, 0.25f, 0.1f);
    Tweens::ColorTo(img, engine::Color(1, 0, 0, 0.5f), 0.2f);
    // 0.2 s is 12 frames; the thirteenth covers rounding.
    f.Frame(13);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
    EXPECT_EQ(img->color, engine::Color(1, 0, 0, 0.5f));
}

TEST_F(TweenTest, EmptySequenceStartsAndCompletesOnTheNextUpdate) {
    // Without pieces the sequence has no length, yet it still needs one update to run. That leaves
    // time to attach the callbacks after it is made.
    engine::TweenHandle seq =
        Tweens::Sequence().OnStart([&] { log.push_back("start"); }).OnComplete([&] { log.push_back("complete"); });
    EXPECT_TRUE(log.empty()) << "nothing fires while the sequence is built";
    f.Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
    seq.Complete();
    seq.Kill(true);
    f.Frame();
    EXPECT_EQ(log.size(), 2u) << "a finished sequence is inert";
}

TEST_F(TweenTest, CompletingBeforeTheFirstUpdateFiresStartThenCompletion) {
    engine::Transform *t = MakeObject("T");
    engine::TweenHandle seq = Tweens::Sequence();
    seq.Append(Tweens::ScaleTo(t, {0, 0, 0}, 0.5f));
    seq.OnStart([&] { log.push_back("start"); }).OnComplete([&] { log.push_back("complete"); });
    // No frame has run, so the sequence has not started. Completing it here must fire the start
    // callback first, then carry the nested tween to its end value, and later calls add nothing.
    seq.Kill(true);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
    EXPECT_FLOAT_EQ(t->localScale().x, 0.0f);
    seq.Complete();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TweenTest, SequenceTimelineInsertJoinAppendAndInterval) {
    engine::Transform *t = MakeObject("Panel");
    engine::Transform *u = MakeObject("Other");
    // The default pop of a view: scale 0, hold 0.2 s, grow to 1 over 0.5 s; inserted at a delay.
    t->SetLocalScale({0, 0, 0});
    engine::TweenHandle pop = Tweens::Sequence();
    // The interval and the growth make the pop 0.7 s long, with the scale tween starting at 0.2 s
    // on the pop's own clock.
    pop.AppendInterval(0.2f).Append(Tweens::ScaleTo(t, {1, 1, 1}, 0.5f).SetEase(Ease::OutSine));
    engine::TweenHandle seq = Tweens::Sequence();
    // The pop runs from 0.3 to 1.0 s. The joined move starts with it and ends at 0.4 s, so the pop
    // alone sets the total of 1 s.
    seq.Insert(0.3f, pop).Join(Tweens::LocalMoveTo(u, {1, 0, 0}, 0.1f).SetEase(Ease::Linear));
    EXPECT_NEAR(seq.duration(), 1.0f, 1e-6f);
    f.Frame(17); // 0.283 s
    EXPECT_FLOAT_EQ(u->localPosition().x, 0.0f) << "joined at the time of the previous insert, 0.3 s";
    f.Frame(12); // 0.483 s: the pop still holds, the joined move is done
    EXPECT_FLOAT_EQ(t->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(u->localPosition().x, 1.0f);
    // The pop's own clock reads 0.383 s, which is 0.183 s into the growth.
    f.Frame(12); // 0.683 s
    EXPECT_GT(t->localScale().x, 0.0f);
    f.Frame(20); // 1.017 s
    EXPECT_FLOAT_EQ(t->localScale().x, 1.0f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, RewindRestoresStartValuesAndPlayRestarts) {
    engine::Transform *t = MakeObject("T");
    engine::TweenHandle seq = Tweens::Sequence();
    seq.Append(Tweens::LocalMoveTo(t, {3, 0, 0}, 1.0f));
    f.Frame(30);
    EXPECT_GT(t->localPosition().x, 0.0f);
    // The start value is back at once, before another frame runs. The sequence is also paused, so
    // the next ten frames change nothing until Play is called.
    seq.Rewind();
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.0f);
    f.Frame(10);
    EXPECT_FLOAT_EQ(t->localPosition().x, 0.0f) << "rewound sequences wait for Play";
    seq.Play();
    // The full second is needed again, plus a frame for rounding, because playing restarts from
    // the beginning.
    f.Frame(61);
    EXPECT_FLOAT_EQ(t->localPosition().x, 3.0f);
}

TEST_F(TweenTest, LaterPieceOnOnePropertyWritesLast) {
    engine::Transform *t = MakeObject("T");
    engine::TweenHandle first = Tweens::LocalMoveTo(t, {1, 0, 0}, 0.5f);
    engine::TweenHandle second = Tweens::LocalMoveTo(t, {5, 0, 0}, 0.5f);
    engine::TweenHandle seq = Tweens::Sequence();
    // Both pieces start at 0 and last 0.5 s, so they also finish together; only the order in which
    // they were added can decide the final value.
    seq.Insert(0, first).Insert(0, second);
    f.Frame(40);
    EXPECT_FLOAT_EQ(t->localPosition().x, 5.0f) << "the piece added later writes last";
}

TEST_F(TweenTest, CallbacksMayAddAndKillTweensWhileTheyAreWalked) {
    struct Case {
        const char *name;
        bool inSequence;
    };
    for (const Case &c : {Case{"pieces of a running sequence", true}, Case{"top-level tweens", false}}) {
        SCOPED_TRACE(c.name);
        engine::Transform *t = MakeObject("T");
        engine::Transform *doomedTarget = MakeObject("Doomed");
        // Must keep its size: the tweens made below hold references to single elements, and a
        // reallocation would leave them dangling.
        std::vector<float> values(64, 0.0f);
        engine::TweenHandle seq = Tweens::Sequence();
        // Declared before the callback that captures it by reference and assigned only afterwards.
        // The callback runs in a later frame, when the handle is already set.
        engine::TweenHandle doomed;
        // Enough new tweens to move the walked list in memory, and a kill of one not reached yet.
        engine::TweenHandle trigger = Tweens::ScaleTo(t, {2, 2, 2}, 0.05f).OnComplete([&] {
            for (float &v : values) {
                // The getter supplies the start value and the setter writes each step, so every
                // element is moved from 0 to 1 by a tween of its own.
                engine::TweenHandle added = Tweens::FloatTo([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 0.05f);
                if (c.inSequence)
                    seq.Insert(0.0f, added);
            }
            doomed.Kill();
        });
        // Made after the trigger, and in the sequence case added after it too, so the walk reaches
        // it later than the callback that kills it.
        doomed = Tweens::LocalMoveTo(doomedTarget, {9, 0, 0}, 1.0f).SetEase(Ease::Linear);
        if (c.inSequence)
            seq.Append(trigger).Insert(0.0f, doomed);
        // The trigger lasts 0.05 s, about three frames. Stopping in the very frame it completes
        // matters, since the next check tells apart what the new tweens have done by then.
        for (int i = 0; i < 10 && !trigger.IsComplete(); ++i)
            f.Frame();
        ASSERT_TRUE(trigger.IsComplete());
        // Pieces inserted during the sequence's update take part in it; top-level tweens made
        // during the step wait for the next one.
        EXPECT_FLOAT_EQ(values.back(), c.inSequence ? 1.0f : 0.0f);
        // At 9 units a second the doomed move covers about 0.45 in 0.05 s, hence the bound of 1.
        // The value is kept to show that later frames no longer move it.
        float stopped = doomedTarget->localPosition().x;
        EXPECT_FALSE(doomed.IsActive());
        EXPECT_LT(stopped, 1.0f);
        f.Frame(10);
        EXPECT_FLOAT_EQ(doomedTarget->localPosition().x, stopped);
        // Ten more frames are well over the 0.05 s the added tweens need, so in both cases each of
        // them must have arrived.
        for (float v : values)
            EXPECT_FLOAT_EQ(v, 1.0f);
        // The finished pieces would go on writing into this case's values.
        seq.Kill();
        f.scene().Destroy(t->gameObject());
        f.scene().Destroy(doomedTarget->gameObject());
        f.Frame();
    }
}

TEST_F(TweenTest, TweenAnimationMakesAFreshTweenEachUse) {
    engine::Transform *t = MakeObject("Authored");
    auto *anim = t->gameObject()->AddComponent<engine::TweenAnimation>();
    anim->property = engine::TweenProperty::Scale;
    anim->useFrom = true;
    anim->from = {0, 0, 0};
    anim->to = {2, 2, 2};
    anim->duration = 0.25f;
    anim->ease = Ease::Linear;
    // Creating the tween is enough to set it running; the frames below advance it without a
    // separate call to play.
    engine::TweenHandle one = anim->CreateTween();
    f.Frame(20);
    EXPECT_TRUE(one.IsComplete());
    EXPECT_FLOAT_EQ(t->localScale().x, 2.0f);
    engine::TweenHandle two = anim->CreateTween();
    EXPECT_NE(one.tween(), two.tween());
    // The scale stood at 2 when the second tween was made. Seeing 2 * 8 / 15 = 1.07 here shows
    // that it began again from the authored start of 0; starting from the current scale would have
    // kept it at 2.
    f.Frame(8); // 0.133 s of 0.25
    EXPECT_NEAR(t->localScale().x, 2.0f * 8.0f / 15.0f, 0.01f);
}

} // namespace

#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "ui/screens/meta/ResultView.h"

class TestImageEffectGrey;

// The defeat screen: fades the battlefield to grey under the panel (half grey at 1 s, fully grey
// from 2 s), pays what the battle gathered, and offers the ways out of ResultView with a bonus of
// 60 on every level. Every way out puts the battlefield back in colour.
class LoseView : public ResultView {
public:
    static constexpr const char *kViewName = "LoseView";
    static constexpr int kBonus = 60;
    static constexpr float kGreyPerSecond = 0.5f;
    static constexpr float kVideoDelay = 0.05f;

    void ViewBind() override;
    // "OpenLoseView": the grey from 0, the pay, the ways out.
    void InitValue();

protected:
    const char *ScreenName() const override { return kViewName; }
    int VideoPage() const override { return 2; }
    float VideoDelay() const override { return kVideoDelay; }
    void LeaveBattlefield() override;

private:
    static engine::Sequence GreyCor(engine::Handle<LoseView> view);
    TestImageEffectGrey *Grey();

    engine::Handle<TestImageEffectGrey> _greyMainCamera;
    engine::SequenceHandle _greyCor;
};

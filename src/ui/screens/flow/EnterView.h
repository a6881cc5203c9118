#pragma once

#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "ui/framework/BaseView.h"

namespace engine {
class Image;
class RectTransform;
class Transform;
} // namespace engine
class HButton;
class LiuxingCom;

// The title screen ("EnterView"): the logo of the display language, the start button and the
// shooting stars. The start button scrolls the sky away, sends "FirstEnter", and the title ends:
// hidden through the view manager and destroyed once its bring-back is over. Its three sequences
// run on Main and hold the view by handle, so each ends when the view is gone.
class EnterView : public BaseView {
public:
    static constexpr const char *kViewName = "EnterView";
    static constexpr const char *kTitleMusic = "audio/bg/fengmian";
    static constexpr float kBindDelay = 0.1f;
    static constexpr float kIconFade = 3.0f;
    static constexpr float kStarsDelay = 3.0f;
    static constexpr float kScrollDistance = -4320.0f;

    // Set on the template.
    engine::Handle<engine::Transform> pos1, pos2, pos3, pos4;
    engine::Handle<engine::RectTransform> bgRectTransform;
    engine::Handle<HButton> okBtn;
    std::vector<engine::Handle<LiuxingCom>> liuxingList;
    engine::AnimationCurve curve = engine::AnimationCurve::Linear();
    float duration = 1.0f;
    engine::Handle<engine::Transform> icon, startBtn, sky1;
    engine::Handle<engine::RectTransform> donghua;
    engine::Handle<engine::Transform> chineseImage, englishImage, fanwenImage, japaneseImage, germanyImage, koreaImage,
        russianImage, portugueseImage, franceImage, spanishImage;
    int midu = 1;

    void ViewBind() override;

    void InitValue();
    // Stops the title music.
    void Close();
    // Ends the title for good: hidden, unregistered and destroyed after its bring-back. A later
    // "OpenEnterView" builds a fresh view.
    void EndTitle();

    // The logo shown for a display language value (the language type's number).
    engine::Transform *LogoFor(int language) const;
    // Launches up to n idle stars (the ones in liuxingList); returns how many flew.
    int LaunchStars(int n);
    // Stops the shooting-star bursts (stars in flight land as usual).
    void StopStars();
    bool starsRunning() const { return _liuxingCor.IsRunning(); }
    bool okBound() const { return _okBound; }

private:
    static engine::Sequence InitOkBtn(engine::Handle<EnterView> view);
    static engine::Sequence OkCor(engine::Handle<EnterView> view);
    static engine::Sequence SendLiuxingCor(engine::Handle<EnterView> view);
    bool LaunchStar();
    void OnOk();

    engine::SequenceHandle _liuxingCor;
    bool _okBound = false;
};

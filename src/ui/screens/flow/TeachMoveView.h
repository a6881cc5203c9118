#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "ui/framework/BaseView.h"

namespace engine {
class Image;
class Text;
class Transform;
} // namespace engine

// The move tutorial of the first battle: a hand sweeps once a second from its start to a target
// marker until the hero comes close to targetPosition; then the step teach_3 is passed, the view
// hides and the rounds start. Opened by the loading screen's tutorial pages ("OpenTeachMoveView").
class TeachMoveView : public BaseView {
public:
    // Set on the template.
    engine::Vector3 targetPosition;
    engine::Handle<engine::Image> moveImage;
    engine::Handle<engine::Image> targetImage;
    engine::Handle<engine::Text> titleText;
    // A battlefield object; nothing here reads it.
    engine::Handle<engine::Transform> targetTransform;

    void ViewBind() override;
    void Update() override;

    // Starts a tutorial: the hand's start is where it stands now.
    void InitValue();
    // The player's first drag order: the hand goes for the rest of the tutorial.
    void HideHand();
    // Passes the step, hides the view and starts the rounds; once per tutorial.
    void Close();

    bool handHidden() const { return _hideHand; }
    bool closed() const { return _closed; }

    // Closer than this squared distance to targetPosition ends the tutorial.
    static constexpr float kReachSquared = 3.0f;

private:
    float _duration = 1.0f;
    float _tick = 0.0f;
    // The hand's anchored position when the tutorial began.
    engine::Vector3 _originalPosition;
    bool _hideHand = false;
    bool _closed = false;
};

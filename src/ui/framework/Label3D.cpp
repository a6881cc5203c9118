/*
 * Takes a floating label from its first placement to its recycling. SetContent chooses the anchor,
 * shows the label and starts the animation that fits the type; a head label gets none and stays
 * until something else ends it. LateUpdate places the label's own node from the anchor, while the
 * sequences move, scale and fade the text node. Each sequence ends in comp, which hands the label
 * and its anchor to Label3DManager.
 */
#include "ui/framework/Label3D.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Graphic.h"
#include "ui/framework/Label3DManager.h"
#include "ui/framework/worldLabelCamera.h"

void Label3D::Awake() {
    _transform = transform();
}

void Label3D::Start() {
    if (!_isStart)
        RunStart();
}

void Label3D::RunStart() {
    // Set before ShowLabel, which calls RunStart while the flag is false; otherwise the two would
    // call each other without end.
    _isStart = true;
    ShowLabel(false);
    anchorTemplate();
}

engine::GameObject *Label3D::anchorTemplate() {
    // One inactive template serves all labels, and it is made again if the handle no longer holds
    // one.
    if (!_LabelPositionTransform) {
        engine::Scene &scene = engine::Engine::Current().scene();
        engine::GameObject *anchor = scene.CreateObject(kAnchorTemplateName, nullptr);
        anchor->SetActive(false);
        _LabelPositionTransform = anchor;
    }
    return _LabelPositionTransform.Get();
}

void Label3D::ShowLabel(bool isShow) {
    if (!_isStart)
        RunStart();
    _isInit = isShow;
    gameObject()->SetActive(isShow);
}

void Label3D::SetContent(ELabel3DType labelType, engine::Camera *gameCamera, engine::Camera *uiCamera,
                         engine::Transform *targetAnchor, const engine::Vector3 &offset) {
    // LateUpdate adds _offset to the anchor's world position, so this lifts the label in the
    // world, not on the canvas: an offset of (0, 1, 0) becomes (0, 1.2, 0).
    _offset = offset + engine::Vector3(0, 0.2f, 0);
    SetContent(labelType, gameCamera, uiCamera, targetAnchor);
}

void Label3D::SetContent(ELabel3DType labelType, engine::Camera *gameCamera, engine::Camera *uiCamera,
                         engine::Transform *targetAnchor) {
    engine::GameObject *anchorOriginal = anchorTemplate();
    engine::Transform *anchor = targetAnchor;
    // A number stays where the hit landed; only a head label rides along with its target.
    if (labelType != ELabel3DType::headLabel && targetAnchor && anchorOriginal) {
        engine::GameObject *copy = Label3DManager::labelPosCache().GetFromCacheWithoutIndex(*anchorOriginal);
        if (copy) {
            copy->SetName(kAnchorName);
            engine::GameObject *root = Label3DManager::root();
            copy->transform()->SetParent(root ? root->transform() : nullptr, true);
            // Set in world space after the parenting, so the copy lands on the target wherever the
            // root stands.
            copy->transform()->SetPosition(targetAnchor->position());
            anchor = copy->transform();
        }
    }
    _gameCamera = gameCamera;
    _uiCamera = uiCamera;
    _targetAnchor = anchor;
    // If Start has not run yet, RunStart happens inside this call, hiding the label before it is
    // shown. The later Start then finds _isStart set and does not hide it again.
    ShowLabel(true);
    if (labelType == ELabel3DType::recoveryBloodLabel)
        StartSequence(ShowRecoveryLabelAnimation());
    else if (labelType != ELabel3DType::headLabel)
        StartSequence(ShowLabelAnimation());
}

engine::Graphic *Label3D::TextGraphic() const {
    return gameObject()->GetComponentInChildren<engine::BitmapText>(true);
}

engine::Transform *Label3D::TextNode() const {
    engine::Graphic *text = TextGraphic();
    return text ? text->transform() : nullptr;
}

engine::Sequence Label3D::ShowLabelAnimation() {
    engine::Transform *node = TextNode();
    engine::Graphic *text = TextGraphic();
    if (node && text) {
        // The pop starts from a fixed place and fully transparent, so nothing is left over from an
        // earlier use of the label.
        node->SetLocalPosition({0, 50, 0});
        text->SetAlpha(0.0f);
        engine::Tweens::FadeTo(text, 1.0f, _1_alpha_duration).SetEase(engine::Ease::Linear);
        engine::Tweens::ScaleTo(node, engine::Vector3::One() * _1_scale_end, _1_scale_duration)
            .SetFrom(engine::Vector3::One() * _1_scale_start)
            .SetEase(engine::Ease::Linear);
        // With the defaults this step waits 0.01 + 0.3 = 0.31 s and then shrinks the text from 1.6
        // to 1.0 in 0.06 s.
        engine::Tweens::ScaleTo(node, engine::Vector3::One() * _2_scale_end, _2_scale_duration)
            .SetFrom(engine::Vector3::One() * _2_scale_start)
            .SetDelay(_1_scale_duration + _1_scale_end_delay)
            .SetEase(engine::Ease::Linear);
        // The delay adds up to 0.06 + 0.01 + 0.3 + 0 = 0.37 s, just when the second step ends, so
        // the two do not fight over the scale.
        engine::Tweens::ScaleTo(node, engine::Vector3::One() * _3_scale_end, _3_scale_duration)
            .SetFrom(engine::Vector3::One() * _3_scale_start)
            .SetDelay(_2_scale_duration + _1_scale_duration + _1_scale_end_delay + _2_scale_end_delay)
            .SetEase(engine::Ease::Linear);
    }
    // The first step's duration counts twice and the second's not at all: kept as designed.
    co_await engine::WaitSeconds(2 * _1_scale_duration + _1_scale_end_delay + _2_scale_end_delay + _3_scale_duration +
                                 _3_scale_end_delay);
    // The wait above lasts 2 * 0.01 + 0.3 + 0 + 0.05 + 0.2 = 0.57 s with the defaults; the text
    // then rises 8 * 18 = 144 units in 0.4 s. Node and graphic are looked up anew after a wait,
    // because they may be gone by then.
    if (engine::Transform *n = TextNode())
        engine::Tweens::LocalMoveTo(n, n->localPosition() + engine::Vector3(0, 8 * _5_PosRadioRange, 0),
                                    _5_moveposition_up_duration)
            .SetEase(engine::Ease::Linear);
    co_await engine::WaitSeconds(_5_move_fadeout_delay);
    // Makes the fade end together with the rise: 0.4 - 0.1 = 0.3 s.
    float fade = _5_moveposition_up_duration - _5_move_fadeout_delay;
    if (engine::Graphic *t = TextGraphic())
        engine::Tweens::FadeTo(t, 0.0f, fade).SetFrom(1.0f).SetEase(engine::Ease::Linear);
    co_await engine::WaitSeconds(fade);
    comp();
}

// Slides the text sideways by 6 * 18 = 108 units in 0.4 s, running slightly past the end and back,
// then fades it where it stands for another 0.4 s. The label is recycled after 0.8 s in all.
engine::Sequence Label3D::ShowRecoveryLabelAnimation() {
    if (engine::Transform *n = TextNode())
        engine::Tweens::LocalMoveTo(n, n->localPosition() + engine::Vector3(6 * _5_PosRadioRange, 0, 0),
                                    _5_bloodrecovery_duration)
            .SetEase(engine::Ease::OutBack);
    co_await engine::WaitSeconds(_5_bloodrecovery_duration);
    if (engine::Graphic *t = TextGraphic())
        engine::Tweens::FadeTo(t, 0.0f, _5_bloodrecovery_duration).SetFrom(1.0f).SetEase(engine::Ease::Linear);
    co_await engine::WaitSeconds(_5_bloodrecovery_duration);
    comp();
}

void Label3D::comp() {
    engine::Transform *anchor = _targetAnchor.Get();
    // Let go before recycling, so LateUpdate stops following and the label keeps no hold on an
    // anchor that may serve another label next.
    _targetAnchor = {};
    _isInit = false;
    Label3DManager::RecycleLabel(gameObject(), anchor ? anchor->gameObject() : nullptr);
}

void Label3D::LateUpdate() {
    if (!_isInit)
        return;
    engine::Camera *gameCamera = _gameCamera.Get();
    engine::Transform *anchor = _targetAnchor.Get();
    engine::Transform *self = _transform.Get();
    if (!gameCamera || !anchor || !self)
        return;
    engine::Camera *uiCamera = WorldLabelUICamera(_uiCamera, _uiCameraMissingLogged);
    if (!uiCamera)
        return;
    // Viewport coordinates are what the two cameras have in common: the game camera turns the
    // world point into a place on the screen, and the UI camera turns that place into a point in
    // its own space.
    engine::Vector3 viewport = gameCamera->WorldToViewportPoint(anchor->position() + _offset);
    self->SetPosition(uiCamera->ViewportToWorldPoint(viewport));
    // Rounding is downward on both sides of zero, 12.7 to 12 and -3.2 to -4, so the steps stay
    // even across the centre.
    engine::Vector3 local = self->localPosition();
    // Whole canvas units keep the bitmap glyphs sharp.
    self->SetLocalPosition({std::floor(local.x), std::floor(local.y), 0});
}

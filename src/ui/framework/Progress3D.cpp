/*
 * Keeps a UI bar over a point in the world. SetContent stores the cameras and the anchor and shows
 * the bar; from then on LateUpdate projects the anchor into the game camera's viewport and from
 * there into the UI camera's space. The cameras and the anchor are held as handles and resolved
 * again on each pass, because they can go away while the bar lives. Hiding the bar clears the flag
 * that LateUpdate tests first.
 */
#include "ui/framework/Progress3D.h"

#include "core/Util.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/framework/Label3DManager.h"
#include "ui/framework/worldLabelCamera.h"

namespace {

constexpr const char *kNameLabel = "NameLabel";

} // namespace

void Progress3D::Awake() {
    _transform = transform();
    if (engine::GameObject *name = Lattice::Util::GetObject(gameObject(), kNameLabel, true)) {
        // A template's anchored position lands on the first layout; take it now.
        if (auto *rect = dynamic_cast<engine::RectTransform *>(name->transform()))
            rect->Sync();
        _nameLabelPosition = name->transform()->localPosition();
        if (auto *text = name->GetComponent<engine::Text>())
            _nameLabelText = text->text;
        // Stays false when the template has no such child, and RestoreNameLabel then does nothing.
        _nameLabelKnown = true;
    }
}

void Progress3D::Start() {
    // ShowLabel may already have done this. Running it again would hide a bar that was shown
    // before Start.
    if (!_isStart)
        RunStart();
}

void Progress3D::RunStart() {
    // Must be set before ShowLabel, which calls back into RunStart while the flag is false; the
    // other order would recurse without end.
    _isStart = true;
    ShowLabel(false);
}

void Progress3D::RestoreNameLabel() {
    if (!_nameLabelKnown)
        return;
    if (engine::GameObject *name = Lattice::Util::GetObject(gameObject(), kNameLabel, true)) {
        name->transform()->SetLocalPosition(_nameLabelPosition);
        if (auto *text = name->GetComponent<engine::Text>())
            text->SetText(_nameLabelText);
    }
}

void Progress3D::ShowLabel(bool isShow) {
    if (!_isStart)
        RunStart();
    _isInit = isShow;
    gameObject()->SetActive(isShow);
}

void Progress3D::SetContent(ELabel3DType labelType, engine::Camera *gameCamera, engine::Camera *uiCamera,
                            engine::Transform *targetAnchor, const engine::Vector3 &offset) {
    // Only this overload writes the offset; the shorter one keeps the last value.
    _offset = offset;
    SetContent(labelType, gameCamera, uiCamera, targetAnchor);
}

void Progress3D::SetContent(ELabel3DType labelType, engine::Camera *gameCamera, engine::Camera *uiCamera,
                            engine::Transform *targetAnchor) {
    (void)labelType;
    _gameCamera = gameCamera;
    _uiCamera = uiCamera;
    _targetAnchor = targetAnchor;
    // Lets LateUpdate tell an anchor that was destroyed from one that was never given.
    _hadAnchor = targetAnchor != nullptr;
    ShowLabel(true);
}

void Progress3D::LateUpdate() {
    if (!_isInit)
        return;
    engine::Transform *anchor = _targetAnchor.Get();
    if (!anchor && _hadAnchor) {
        // The entity's body is gone without a last zero update: the bar goes with it.
        _hadAnchor = false;
        Label3DManager::RemoveProgress(progressId);
        return;
    }
    engine::Camera *gameCamera = _gameCamera.Get();
    engine::Transform *self = _transform.Get();
    if (!gameCamera || !anchor || !self)
        return;
    engine::Camera *uiCamera = WorldLabelUICamera(_uiCamera, _uiCameraMissingLogged);
    if (!uiCamera)
        return;
    _targetPosition = anchor->position();
    // The offset is added in world space, before projection, so its size on screen changes with
    // perspective.
    engine::Vector3 viewport = gameCamera->WorldToViewportPoint(_targetPosition + _offset);
    self->SetPosition(uiCamera->ViewportToWorldPoint(viewport));
    // Depth is measured from the game camera: a negative one means the anchor is behind it.
    if (viewport.z >= 0.0f) {
        engine::Vector3 local = self->localPosition();
        // The projected point carries the camera depth; z = 0 puts the bar back on its parent's
        // plane.
        self->SetLocalPosition({local.x, local.y, 0});
    } else {
        self->SetLocalPosition({kOffScreenX, 0, 0});
    }
    _uiPosition = self->localPosition();
}

/*
 * Points an arrow from the centre of the UI camera toward a world anchor. SetContent stores the
 * cameras and the anchor and switches the object on. LateUpdate then projects the anchor through
 * the game camera into the UI camera's space, takes the direction from the centre, and turns and
 * shifts the node along it.
 */
#include "ui/framework/DirectionUI3D.h"
#include "ui/framework/worldLabelCamera.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/core/mathf.h"
#include "engine/render/Camera.h"

namespace {

// Unsigned angle from 0 to 180 degrees; a vector without length gives 0 instead of a division by
// zero.
float AngleDegrees(const engine::Vector3 &a, const engine::Vector3 &b) {
    float la = a.Magnitude();
    float lb = b.Magnitude();
    if (la <= 0.0f || lb <= 0.0f)
        return 0.0f;
    float c = engine::Vector3::Dot(a, b) / (la * lb);
    // Rounding can push the cosine just past 1 or -1, where acos would return NaN.
    c = c < -1.0f ? -1.0f : (c > 1.0f ? 1.0f : c);
    return std::acos(c) * 180.0f / 3.14159265358979f;
}

} // namespace

void DirectionUI3D::Awake() {
    engine::Transform *own = transform();
    _transform = own;
    if (gameObject()->name().find("DirectionUIGo3D") != std::string::npos)
        if (engine::Transform *progress = own->Find("Progress"))
            _transform = progress;
    if (engine::Transform *go = own->Find("Go"))
        _Go = go->gameObject();
}

void DirectionUI3D::Start() {
    if (!_isStart)
        RunStart();
}

void DirectionUI3D::RunStart() {
    // Set before ShowLabel, which calls RunStart while the flag is false; otherwise the two would
    // call each other without end.
    _isStart = true;
    ShowLabel(false);
}

void DirectionUI3D::ShowLabel(bool isShow) {
    if (!_isStart)
        RunStart();
    _isInit = isShow;
    gameObject()->SetActive(isShow);
}

DirectionUI3D *DirectionUI3D::SetContent(engine::Camera *gameCamera, engine::Camera *uiCamera,
                                         engine::Transform *targetAnchor) {
    _gameCamera = gameCamera;
    _uiCamera = uiCamera;
    _targetAnchor = targetAnchor;
    ShowLabel(true);
    return this;
}

void DirectionUI3D::LateUpdate() {
    if (!_isInit)
        return;
    engine::Camera *gameCamera = _gameCamera.Get();
    engine::Transform *anchor = _targetAnchor.Get();
    engine::Transform *node = _transform.Get();
    if (!gameCamera || !anchor || !node)
        return;
    engine::Camera *uiCamera = WorldLabelUICamera(_uiCamera, _uiCameraMissingLogged);
    if (!uiCamera)
        return;
    engine::Vector3 p = uiCamera->ViewportToWorldPoint(gameCamera->WorldToViewportPoint(anchor->position()));
    engine::Vector3 centre = uiCamera->transform()->position();
    // The centre takes p.z, so the direction has no depth part and stays in the screen plane.
    engine::Vector3 d = (p - engine::Vector3(centre.x, centre.y, p.z)).Normalized();
    engine::Transform *cameraNode = gameCamera->transform();
    // A point behind the camera is projected mirrored through the centre, so the direction is
    // turned round.
    if (AngleDegrees(cameraNode->forward(), anchor->position() - cameraNode->position()) > 90.0f)
        d = d * -1.0f;
    node->SetPosition({centre.x, centre.y, 0});
    engine::Vector3 local = node->localPosition();
    node->SetLocalPosition({local.x, local.y, 0});
    float a = AngleDegrees(engine::Vector3::Up(), d);
    float z = engine::Vector3::Cross(engine::Vector3::Up(), d).z;
    // The angle has no sign, so the cross product supplies the side: for d = (1, 0, 0) z is -1 and
    // a is 90, which gives -90, a clockwise turn from up to right.
    node->SetLocalEulerAngles({0, 0, z > 0.0f ? a : -a});
    if (engine::GameObject *go = _Go.Get()) {
        node->SetPosition(node->position() + d * 0.6f);
        go->transform()->SetPosition(node->position());
    } else {
        node->SetPosition(node->position() + d * 0.8f);
    }
}

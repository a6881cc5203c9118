#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Camera;
class GameObject;
class Transform;
} // namespace engine

// An arrow from the screen centre toward a world anchor, on the root of an arrow template. The
// "DirectionUIGo3D" kind turns its "Progress" child and carries an upright "Go" child with it.
class DirectionUI3D : public engine::Component {
public:
    void ShowLabel(bool isShow);
    DirectionUI3D *SetContent(engine::Camera *gameCamera, engine::Camera *uiCamera, engine::Transform *targetAnchor);

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void RunStart();

    engine::Handle<engine::Transform> _transform;
    engine::Handle<engine::Transform> _targetAnchor;
    engine::Handle<engine::GameObject> _Go;
    engine::Handle<engine::Camera> _gameCamera;
    engine::Handle<engine::Camera> _uiCamera;
    bool _isInit = false;
    bool _isStart = false;
    bool _uiCameraMissingLogged = false;
};

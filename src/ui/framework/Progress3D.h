#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "ui/framework/label3DTypes.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

// A hit-point bar inside a bar template: after all updates it puts itself over its anchor through
// the two cameras (off screen when the anchor is behind the game camera). A bar whose anchor was
// destroyed takes itself down, so a bar never outlives its entity.
class Progress3D : public engine::Component {
public:
    static constexpr float kOffScreenX = 3000.0f;

    void ShowLabel(bool isShow);
    void SetContent(ELabel3DType labelType, engine::Camera *gameCamera, engine::Camera *uiCamera,
                    engine::Transform *targetAnchor);
    void SetContent(ELabel3DType labelType, engine::Camera *gameCamera, engine::Camera *uiCamera,
                    engine::Transform *targetAnchor, const engine::Vector3 &offset);

    // Puts the "NameLabel" child back to the text and place the template gave it.
    void RestoreNameLabel();

    // The id the bar is registered under (Label3DManager sets it).
    int64_t progressId = 0;
    bool isInit() const { return _isInit; }
    engine::Vector3 uiPosition() const { return _uiPosition; }
    engine::Vector3 targetPosition() const { return _targetPosition; }

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void RunStart();

    engine::Handle<engine::Transform> _transform;
    engine::Handle<engine::Transform> _targetAnchor;
    engine::Handle<engine::Camera> _gameCamera;
    engine::Handle<engine::Camera> _uiCamera;
    engine::Vector3 _offset;
    engine::Vector3 _targetPosition;
    engine::Vector3 _uiPosition;
    bool _isInit = false;
    bool _isStart = false;
    bool _hadAnchor = false;
    bool _uiCameraMissingLogged = false;
    std::string _nameLabelText;
    engine::Vector3 _nameLabelPosition;
    bool _nameLabelKnown = false;
};

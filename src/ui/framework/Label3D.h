#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"
#include "ui/framework/label3DTypes.h"

namespace engine {
class Camera;
class GameObject;
class Graphic;
class Transform;
} // namespace engine

// A floating label (a number over a hit) on the root of a label template: it follows its anchor
// through the two cameras after all updates, plays its pop (or recovery) animation on its text
// and recycles itself at the end. Label3DManager shows it.
class Label3D : public engine::Component {
public:
    // Animation settings; templates may carry other values.
    float _1_alpha_duration = 0.05f;
    float _1_scale_start = 0.8f;
    float _1_scale_end = 1.6f;
    float _1_scale_duration = 0.01f;
    float _1_scale_end_delay = 0.3f;
    float _2_scale_start = 1.6f;
    float _2_scale_end = 1.0f;
    float _2_scale_duration = 0.06f;
    float _2_scale_end_delay = 0.0f;
    float _3_scale_start = 1.0f;
    float _3_scale_end = 1.0f;
    float _3_scale_duration = 0.05f;
    float _3_scale_end_delay = 0.2f;
    float _5_PosRadioRange = 18.0f;
    float _5_moveposition_up_duration = 0.4f;
    float _5_move_fadeout_delay = 0.1f;
    float _5_bloodrecovery_duration = 0.4f;

    static constexpr const char *kAnchorName = "Label3DAnchor";
    static constexpr const char *kAnchorTemplateName = "Label3DAnchorTemp";

    void ShowLabel(bool isShow);
    void SetContent(ELabel3DType labelType, engine::Camera *gameCamera, engine::Camera *uiCamera,
                    engine::Transform *targetAnchor);
    void SetContent(ELabel3DType labelType, engine::Camera *gameCamera, engine::Camera *uiCamera,
                    engine::Transform *targetAnchor, const engine::Vector3 &offset);
    engine::Sequence ShowLabelAnimation();
    engine::Sequence ShowRecoveryLabelAnimation();
    // Recycles the label (and its anchor) through Label3DManager.
    void comp();

    bool isInit() const { return _isInit; }
    engine::Transform *targetAnchor() const { return _targetAnchor.Get(); }
    // The anchor template shared by all labels, made on first need.
    static engine::GameObject *anchorTemplate();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    void RunStart();
    engine::Transform *TextNode() const;
    engine::Graphic *TextGraphic() const;

    engine::Handle<engine::Transform> _transform;
    engine::Handle<engine::Transform> _targetAnchor;
    engine::Handle<engine::Camera> _gameCamera;
    engine::Handle<engine::Camera> _uiCamera;
    engine::Vector3 _offset;
    static inline engine::Handle<engine::GameObject> _LabelPositionTransform;
    bool _isInit = false;
    bool _isStart = false;
    bool _uiCameraMissingLogged = false;
};

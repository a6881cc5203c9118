#pragma once

#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"

class FracturedObject;

namespace engine {
class Camera;
class GameObject;
class RenderTexture;
class Texture;
class Transform;
} // namespace engine

// The screen shatter played when a result screen is confirmed: the UI camera's picture goes onto
// the pre-cut pieces under "MainCanvas/Root/UIFragment", which fly apart for 5 s and are then put
// back. One lazily made instance; its sequence runs on Main, so it outlasts the screens. The
// camera draws into one render texture of the logical size, kept for the run; each shot's
// picture replaces (and releases) the previous one.
class UIFragmentManager {
public:
    static constexpr float kResetDelay = 5.0f;

    static UIFragmentManager &Get();

    // Finds the scene objects and records the pieces' rest poses (again once they are gone).
    void UIFragmentManagerInit();
    // A shatter; one running is reset and replaced.
    void StartBreak();
    void ResetPieces();

    bool isReseted = true;
    bool isInited = false;
    const std::vector<engine::Handle<engine::Transform>> &pieces() const { return piecesTransList; }
    const std::shared_ptr<engine::RenderTexture> &captureTarget() const { return _captureTarget; }
    const std::shared_ptr<engine::Texture> &capturedPicture() const { return _picture; }
    bool running() const { return _cor.IsRunning(); }

private:
    static engine::Sequence StartBreakCor();
    bool Found() const;

    engine::Handle<engine::Camera> _UICamera;
    engine::Handle<engine::Transform> UIFragmentTrans;
    engine::Handle<FracturedObject> _fracturedObject;
    engine::Handle<engine::GameObject> quadObj;
    std::vector<engine::Handle<engine::Transform>> piecesTransList;
    std::vector<engine::Vector3> piecesPosList;
    std::vector<engine::Vector3> piecesRotationList;
    std::shared_ptr<engine::RenderTexture> _captureTarget;
    std::shared_ptr<engine::Texture> _picture;
    engine::SequenceHandle _cor;
};

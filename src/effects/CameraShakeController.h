#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

class CameraShake;

// The single controller of the camera shake, on the main camera beside the CameraShake. The
// drivers (ShakeController, CameraShakeParam) go through ShakeMainCamera: it finds or adds the
// controller, starts it, notifies the shake, writes the parameters and shakes the camera (only
// the camera, with the shake's own amount and decay for the rest).
class CameraShakeController : public engine::Component {
public:
    static CameraShakeController *Instance() { return _instance.Get(); }

    // Registers this controller as the instance and takes the shake on its object.
    void StartController();
    // Starts a shake of the camera with the parameters written on the shake.
    void ShakeCamera();
    CameraShake *shake() const;

    // The drivers' steps; false when there is no main camera or no shake on it.
    static bool ShakeMainCamera(int numberOfShakes, const engine::Vector3 &rotationAmount, float distance, float speed);

    void OnDestroy() override;

private:
    static inline engine::Handle<CameraShakeController> _instance;
    engine::Handle<CameraShake> _shake;
};

/*
 * Gives callers one static entry point that prepares the main camera's shake and starts it.
 * ShakeMainCamera obtains the controller, has StartController look up the shake, writes the
 * parameters and then triggers it. The controller is created on demand, but the CameraShake must
 * already be on the camera.
 */
#include "effects/CameraShakeController.h"

#include "effects/CameraShake.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

void CameraShakeController::StartController() {
    _instance = engine::Handle<CameraShakeController>(this);
    _shake = GetComponent<CameraShake>();
}

CameraShake *CameraShakeController::shake() const {
    return _shake.Get();
}

void CameraShakeController::ShakeCamera() {
    if (CameraShake *s = _shake.Get())
        s->Shake();
}

void CameraShakeController::OnDestroy() {
    // Another controller may have registered since, and its registration must survive this one's
    // destruction.
    if (_instance.Get() == this)
        _instance.Reset();
}

bool CameraShakeController::ShakeMainCamera(int numberOfShakes, const engine::Vector3 &rotationAmount, float distance,
                                            float speed) {
    engine::Camera *camera = engine::Camera::main();
    if (!camera)
        return false;
    engine::GameObject *host = camera->gameObject();
    CameraShakeController *controller = host->GetComponent<CameraShakeController>();
    if (!controller)
        controller = host->AddComponent<CameraShakeController>();
    // Repeated on each call, so the handle to the shake is looked up afresh.
    controller->StartController();
    CameraShake *shake = controller->shake();
    if (!shake)
        return false;
    shake->NotifyEnabled();
    // The values must be written before ShakeCamera, because the shake reads its count, speed and
    // turn as it starts.
    shake->numberOfShakes = numberOfShakes;
    shake->rotationAmount = rotationAmount;
    shake->distance = distance;
    shake->speed = speed;
    controller->ShakeCamera();
    return true;
}

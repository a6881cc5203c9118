/*
 * Passes its values on at enabling and ignores the result, so without a main camera nothing
 * happens.
 */
#include "effects/CameraShakeParam.h"

#include "effects/CameraShakeController.h"

void CameraShakeParam::OnEnable() {
    if (rotationAmount == engine::Vector3::Zero())
        rotationAmount = {0.5f, 0.5f, 0.5f};
    CameraShakeController::ShakeMainCamera(numberOfShakes, rotationAmount, distance, speed);
}

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

// The camera shake on the main camera, driven by CameraShakeController. A shake is
// numberOfShakes swings, each 1 / speed seconds long: the camera moves off along a random
// direction in its view plane by distance and turns about its view axis by rotationAmount.z
// degrees, out and back, every swing decay times the one before. Afterwards the camera stands
// exactly where it stood before the shake. A shake asked for while one runs starts over from the
// same resting place. Directions come from the engine's seeded random source.
class CameraShake : public engine::Component {
public:
    // Written by the drivers before each shake.
    int numberOfShakes = 2;
    engine::Vector3 rotationAmount = {0.5f, 0.5f, 0.5f};
    float distance = 0.1f;
    float speed = 50.0f;
    // The component's own values.
    float shakeAmount = 1.0f;
    float decay = 0.8f;

    // The drivers' notice that they are about to shake: the component switches itself on.
    void NotifyEnabled();
    // Starts a shake with the values written.
    void Shake();
    bool isShaking() const { return _remaining > 0; }
    // Shakes started since the component was made.
    int shakesStarted() const { return _started; }

    void LateUpdate() override;
    void OnDisable() override;

private:
    void NextSwing();
    void Settle();

    engine::Vector3 _basePosition;
    engine::Quaternion _baseRotation;
    engine::Vector3 _direction;
    float _turn = 0.0f;
    float _amplitude = 0.0f;
    float _phase = 0.0f;
    float _swingSeconds = 0.0f;
    int _remaining = 0;
    int _started = 0;
    bool _reportedSpeed = false;
};

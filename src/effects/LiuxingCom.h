#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

// A shooting star of the title screen: launched with a direction, it flies for 5 s at a random
// speed, then goes idle (inactive) and calls its finish callback once.
class LiuxingCom : public engine::Component {
public:
    engine::Vector3 direction;
    float duration = 0.0f;
    bool isRunning = false;
    std::function<void(LiuxingCom *)> finishCallback;

    // dir is a unit vector; the callback may launch the star again.
    void OnStart(const engine::Vector3 &dir, std::function<void(LiuxingCom *)> callback);
    float speed() const { return _speed; }

    void Update() override;

private:
    float _speed = 0.0f;
};

#include "effects/LiuxingCom.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/mathf.h"
#include "engine/runtime/Engine.h"

void LiuxingCom::OnStart(const engine::Vector3 &dir, std::function<void(LiuxingCom *)> callback) {
    direction = dir;
    isRunning = true;
    duration = 5.0f;
    gameObject()->SetActive(true);
    _speed = engine::Engine::Current().random().Range(7.0f, 10.0f);
    // Facing along dir: yaw about y, then pitch about x (forward is +z).
    float yaw = std::atan2(dir.x, dir.z) * engine::mathf::Rad2Deg;
    float pitch = -std::asin(std::fmax(-1.0f, std::fmin(1.0f, dir.y))) * engine::mathf::Rad2Deg;
    transform()->SetRotation(engine::Quaternion::Euler(pitch, yaw, 0.0f));
    finishCallback = std::move(callback);
}

void LiuxingCom::Update() {
    if (!isRunning)
        return;
    float dt = engine::Engine::Current().time().deltaTime();
    duration -= dt;
    if (!(duration < 0.0f)) {
        transform()->SetPosition(transform()->position() + direction * _speed * dt);
        return;
    }
    isRunning = false;
    gameObject()->SetActive(false);
    // Taken out of the field first: the callback may launch this star again with a new one.
    std::function<void(LiuxingCom *)> callback = std::move(finishCallback);
    finishCallback = nullptr;
    if (callback)
        callback(this);
}

/*
 * Throws the child pieces of its transform apart and moves them frame by frame. Explode gives each
 * child a starting velocity and spin, Update integrates them while the exploding flag is set, and
 * ResetChunks drops the flights without moving the pieces back. Flights and children are paired by
 * index, so the child order must hold during a flight.
 */
#include "battle/manager/FracturedObject.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

void FracturedObject::Explode(const engine::Vector3 &center, float force, float radius) {
    engine::Transform *root = transform();
    _flights.assign(static_cast<size_t>(root->childCount()), Flight{});
    for (int i = 0; i < root->childCount(); ++i) {
        engine::Vector3 away = root->GetChild(i)->localPosition() - center;
        away.z = 0.0f;
        float distance = away.Magnitude();
        engine::Vector3 direction = distance > 1e-3f ? away * (1.0f / distance) : engine::Vector3(0, 1, 0);
        // With radius 100, a piece 25 away gets 0.75 of the force; from 90 outwards the factor
        // stays at 0.1.
        float falloff = radius > 0.0f ? std::clamp(1.0f - distance / radius, 0.1f, 1.0f) : 1.0f;
        _flights[static_cast<size_t>(i)].velocity = direction * (force * 20.0f * falloff) + engine::Vector3(0, 600, 0);
        // Indices 0 to 3 spin at 90, -120, 150 and -180 degrees per second, then the pattern
        // repeats.
        _flights[static_cast<size_t>(i)].spin =
            (i % 2 == 0 ? 1.0f : -1.0f) * (90.0f + 30.0f * static_cast<float>(i % 4));
    }
    _exploding = true;
}

void FracturedObject::ResetChunks() {
    _flights.clear();
    _exploding = false;
}

void FracturedObject::Update() {
    if (!_exploding)
        return;
    const float dt = engine::Engine::Current().time().deltaTime();
    engine::Transform *root = transform();
    // The smaller count keeps both indexings in range if children were added or removed after
    // Explode.
    const size_t count = std::min(_flights.size(), static_cast<size_t>(root->childCount()));
    for (size_t i = 0; i < count; ++i) {
        Flight &f = _flights[i];
        engine::Transform *piece = root->GetChild(static_cast<int>(i));
        f.velocity.y += kGravity * dt;
        piece->SetLocalPosition(piece->localPosition() + f.velocity * dt);
        engine::Vector3 euler = piece->localEulerAngles();
        euler.z += f.spin * dt;
        piece->SetLocalEulerAngles(euler);
    }
}

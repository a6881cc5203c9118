/*
 * Moves a coin through a hidden wait and up to two timed legs, all run from Update. Start records
 * the home pose, OnEnable resets the clock and draws a new wait, and OnDisable puts the coin home,
 * so one object can fly again on each enabling. The two leg checks guard the divisions and let a
 * badly timed leg be passed over.
 */
#include "effects/FeiJinbiCom.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

void FeiJinbiCom::Start() {
    _originalPosition = transform()->position();
    _originalScale = transform()->localScale();
    _started = true;
}

void FeiJinbiCom::OnEnable() {
    _tick = 0.0f;
    // Coins enabled together set off up to half a second apart.
    _wait = engine::Engine::Current().random().Range(0.0f, 0.5f);
}

void FeiJinbiCom::OnDisable() {
    // Before Start has run, the recorded position is not yet the coin's own, so it must not be
    // applied.
    if (_started)
        transform()->SetPosition(_originalPosition);
}

// A leg whose length is not above 0 would divide by it: bad template data, the leg is skipped.
bool FeiJinbiCom::FirstLegOk() {
    if (flyDuration1 > 0.0f)
        return true;
    if (!_reported)
        engine::Log::Error("FeiJinbiCom on " + gameObject()->name() +
                           ": flyDuration1 must be above 0; the flight to target is skipped");
    _reported = true;
    return false;
}

bool FeiJinbiCom::SecondLegOk() {
    if (flyDuration2 > flyDuration1)
        return true;
    if (!_reported)
        engine::Log::Error("FeiJinbiCom on " + gameObject()->name() +
                           ": flyDuration2 must be above flyDuration1; the way back is skipped");
    _reported = true;
    return false;
}

void FeiJinbiCom::Update() {
    float dt = engine::Engine::Current().time().deltaTime();
    _wait -= dt;
    if (_wait > 0.0f) {
        // Hiding by scale keeps the object active, so the countdown goes on.
        transform()->SetLocalScale(engine::Vector3::Zero());
        return;
    }
    transform()->SetLocalScale(_originalScale);
    // The flight clock starts only after the wait, so both durations exclude it.
    _tick += dt;
    // 25 turns a second, on every frame of the flight and on the last.
    transform()->SetRotation(engine::Quaternion::Euler(0.0f, _tick * 360.0f * 25.0f, 0.0f));
    const engine::Transform *first = target.Get();
    const engine::Transform *second = target2.Get();
    engine::Vector3 p = transform()->position();
    // If the first leg is refused, control falls to the second on the same frame. If only the
    // target is missing, the leg's time still passes with the coin standing still.
    if (FirstLegOk() && _tick < flyDuration1) {
        float t = _tick / flyDuration1;
        if (first) {
            engine::Vector3 to = first->position();
            // On this leg x moves evenly and curve1 shapes y; on the way back the roles swap and
            // curve2 shapes x.
            p.x = _originalPosition.x + (to.x - _originalPosition.x) * std::clamp(t, 0.0f, 1.0f);
            p.y = _originalPosition.y + curve1.Evaluate(t) * (to.y - _originalPosition.y);
        }
    } else if (flyBack && SecondLegOk() && _tick < flyDuration2) {
        // flyDuration2 is an end time, not a length: with durations 1 and 3, a _tick of 2 gives (2
        // - 1) / (3 - 1) = 0.5.
        float t = (_tick - flyDuration1) / (flyDuration2 - flyDuration1);
        if (first && second) {
            engine::Vector3 from = first->position(), to = second->position();
            p.x = from.x + curve2.Evaluate(t) * (to.x - from.x);
            p.y = from.y + (to.y - from.y) * std::clamp(t, 0.0f, 1.0f);
        }
    } else {
        gameObject()->SetActive(false);
        // Returning here keeps the position write below from undoing the return home made on
        // disabling.
        return;
    }
    transform()->SetPosition(p);
}

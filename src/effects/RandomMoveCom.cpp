/*
 * Animates an object with small per-frame sequences that write its transform directly. StartMove
 * records the rest pose and runs Grow and Drift side by side; StopMove ends them and runs Shrink
 * and Return, which lead back to that pose. Each sequence holds a handle and looks the component
 * up again after a wait, since it may be gone by then.
 */
#include "effects/RandomMoveCom.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace {

float DeltaTime() {
    return engine::Engine::Current().time().deltaTime();
}

} // namespace

void RandomMoveCom::StartMove() {
    // A pose already taken is kept, so a restart in mid-bob does not record a displaced position
    // as the rest pose.
    if (_originalPosition == engine::Vector3::Zero())
        _originalPosition = transform()->position();
    if (_originalScale == engine::Vector3::Zero())
        _originalScale = transform()->localScale();
    engine::Random &random = engine::Engine::Current().random();
    float halfPeriod = random.Range(1.0f, 2.0f);
    float speed = random.Range(0.1f, 0.25f);
    engine::Handle<RandomMoveCom> self(this);
    // Kept: a second start runs a second grow and drift; StopMove stops only the latest pair.
    _bigCor = StartSequence(Grow(self));
    _cor = StartSequence(Drift(self, halfPeriod, speed));
}

void RandomMoveCom::StopMove() {
    // The old pair must stop first, or it would go on writing the same scale and position as
    // Shrink and Return. Both of these aim at the pose StartMove recorded, so StartMove has to run
    // before this.
    _cor.Stop();
    _bigCor.Stop();
    engine::Handle<RandomMoveCom> self(this);
    StartSequence(Shrink(self));
    StartSequence(Return(self));
}

engine::Sequence RandomMoveCom::Grow(engine::Handle<RandomMoveCom> self) {
    RandomMoveCom *move = self.Get();
    if (!move)
        co_return;
    float s = move->transform()->localScale().x;
    // The target is relative to the scale at this moment: from 1 it is 1.1, reached in about 0.2 s
    // at 0.5 per second.
    const float target = s * 1.1f;
    // Kept: the last step may pass the target; there is no clamp.
    while (s < target) {
        s += 0.5f * DeltaTime();
        if (RandomMoveCom *m = self.Get())
            m->transform()->SetLocalScale({s, s, s});
        co_await engine::NextFrame{};
    }
}

engine::Sequence RandomMoveCom::Drift(engine::Handle<RandomMoveCom> self, float halfPeriod, float speed) {
    float elapsed = 0.0f;
    float direction = 1.0f;
    while (RandomMoveCom *move = self.Get()) {
        float dt = DeltaTime();
        engine::Vector3 p = move->transform()->position();
        p.y += direction * speed * dt;
        move->transform()->SetPosition(p);
        elapsed += dt;
        // The time past halfPeriod is dropped, so a leg may last up to a frame longer. With 1.5 s
        // and a speed of 0.2, the object moves about 0.3 one way before turning.
        if (elapsed >= halfPeriod) {
            elapsed = 0.0f;
            direction = -direction;
        }
        co_await engine::NextFrame{};
    }
}

engine::Sequence RandomMoveCom::Shrink(engine::Handle<RandomMoveCom> self) {
    RandomMoveCom *move = self.Get();
    if (!move)
        co_return;
    float s = move->transform()->localScale().x;
    while (RandomMoveCom *m = self.Get()) {
        // Setting the recorded scale here removes whatever the last step went below it.
        if (!(s > m->_originalScale.x)) {
            m->transform()->SetLocalScale(m->_originalScale);
            co_return;
        }
        s -= 0.5f * DeltaTime();
        m->transform()->SetLocalScale({s, s, s});
        co_await engine::NextFrame{};
    }
}

engine::Sequence RandomMoveCom::Return(engine::Handle<RandomMoveCom> self) {
    RandomMoveCom *move = self.Get();
    if (!move)
        co_return;
    const engine::Vector3 from = move->transform()->position();
    float elapsed = 0.0f;
    while (RandomMoveCom *m = self.Get()) {
        // After half a second y is set exactly to the rest height, since the last Lerp stops short
        // of it. The object's x and z are left as they are.
        if (elapsed >= 0.5f) {
            engine::Vector3 p = m->transform()->position();
            p.y = m->_originalPosition.y;
            m->transform()->SetPosition(p);
            m->transform()->SetLocalScale(m->_originalScale);
            co_return;
        }
        engine::Vector3 p = m->transform()->position();
        // The blend starts from the height at the stop: from 2 to a rest height of 1, it is at 1.5
        // after 0.25 s.
        p.y = engine::Vector3::Lerp(from, m->_originalPosition, elapsed / 0.5f).y;
        m->transform()->SetPosition(p);
        elapsed += DeltaTime();
        co_await engine::NextFrame{};
    }
}

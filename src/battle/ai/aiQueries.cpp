/*
 * Gives the behaviour-tree tasks short, mostly stateless access to the battle's entities and to
 * the engine's clock and random source. The managers and the engine are looked up at each call, so
 * nothing is cached between battles.
 */
#include "battle/ai/aiQueries.h"

#include <algorithm>
#include <cmath>

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

namespace aiqueries {

EntityManager *Entities() {
    return Main::GetEntityManager();
}

EntityManager::CharacterList Opponents(const CharacterEntity &c) {
    EntityManager *entities = Entities();
    // GetTargets takes the side wanted, so the character's own flag is inverted; without a manager
    // the list is empty.
    return entities ? entities->GetTargets(!c.isEnemy) : EntityManager::CharacterList{};
}

float SqrDistance(const CharacterEntity &a, const CharacterEntity &b) {
    // Left squared to spare a root, so callers compare it with range * range.
    return (a.GetPosition() - b.GetPosition()).SqrMagnitude();
}

float AngleToX(const engine::Vector3 &d) {
    constexpr float kRadToDeg = 57.29578f;
    float length = d.Magnitude();
    if (length <= 0.0f)
        return 0.0f;
    // Rounding can push the ratio just past 1, where acos gives NaN, hence the clamp. For d = (3,
    // 4, 0) the ratio is 0.6 and the angle about 53 degrees.
    return std::acos(std::clamp(d.x / length, -1.0f, 1.0f)) * kRadToDeg;
}

void Face(CharacterEntity &c, const CharacterEntity &other) {
    if (engine::SpriteRenderer *sprite = c.spriteRenderer.Get())
        sprite->flipX = other.GetPosition().x < c.GetPosition().x;
}

bool IsAlive(const CharacterEntity *c) {
    return c && c->fightData.hp > 0;
}

float DeltaTime() {
    return engine::Engine::Current().time().deltaTime();
}

float RandomRange(float min, float max) {
    return engine::Engine::Current().random().Range(min, max);
}

int RandomRange(int min, int maxExclusive) {
    return engine::Engine::Current().random().Range(min, maxExclusive);
}

} // namespace aiqueries

#pragma once

#include "battle/animation/BeatenMoveType.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

class BeatenModel;
class CharacterEntity;

namespace engine {
class SpriteRenderer;
}

// A character's hit reactions (CharacterEntity::beatenController): the knock-back toward the
// right edge with a hop, the pull toward the attacker and the push away from it, advanced by the
// owner's per-frame update while it lives; and the over-bright hit flash of every hit.
class BeatenController {
public:
    // The right edge a knock-back stops at; the same as the attack bound.
    static constexpr float kMaxBackX = 8.8f;

    explicit BeatenController(CharacterEntity *entity);

    void BeatenBack(float duration, float speed);
    // Toward the interpolation from the body to targetPosition by percent (0 stays, 1 arrives).
    void Attract(const engine::Vector3 &targetPosition, float percent);
    void Breakup(float duration, float speed, const engine::Vector3 &attackerPos);
    void OnUpdate();
    // The reaction chosen for a hit on an enemy, after the damage (no animation is played).
    void SelectReaction(const BeatenModel *beatenInfo, const CharacterEntity *attacker);
    // Colour (3, 3, 3, a) for 0.2 s, hosted by Main; a renderer gone meanwhile is left alone.
    static void Bright(engine::SpriteRenderer *render);

    BeatenMoveType beatenMoveType() const { return _beatenMoveType; }

private:
    void EndReaction();

    engine::Handle<CharacterEntity> entity;
    float _speed = 0.0f;
    float _duration = 0.0f;
    float _ySpeed = 0.0f;
    float _halfDuration = 0.0f;
    BeatenMoveType _beatenMoveType = BeatenMoveType::NOT_MOVE;
    engine::Vector3 _attractTargetPosition;
    engine::Vector3 _direction;
};

#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"

class BaseEntity;
class CharacterEntity;
class MissileMoveController;
class SocketController;

// What missiles and empty missiles share: starting the flight of their body and where they hit.
namespace projectileflight {

// Within this squared distance of the target's bosom socket a projectile has arrived.
constexpr float kArrivedSquared = 1.0f;

// Takes the body's socket and move components and starts the flight toward target; a body
// without a move controller is logged (the projectile then only ends when it is near or the
// target goes).
void Start(BaseEntity &projectile, float speed, const engine::Handle<CharacterEntity> &target,
           engine::Handle<SocketController> &sockets, engine::Handle<MissileMoveController> &flight);
// The flight ended before the projectile reached its target (it timed out, or it could not
// start): the projectile ends too.
bool EndedAway(const MissileMoveController *flight);
// The first socket of the socket component, else the body's, else the holder's position.
engine::Vector3 HitPosition(const BaseEntity &projectile, const engine::Handle<SocketController> &sockets);

} // namespace projectileflight

/*
 * Starts a projectile's flight through the components found on its body, and tells when that
 * flight has ended and where it hits. Start fills the caller's two handles, which are what the
 * other two functions need.
 */
#include "battle/entity/projectileFlight.h"

#include "battle/entity/BaseEntity.h"
#include "battle/skill/MissileMoveController.h"
#include "battle/skill/SocketController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace projectileflight {

void Start(BaseEntity &projectile, float speed, const engine::Handle<CharacterEntity> &target,
           engine::Handle<SocketController> &sockets, engine::Handle<MissileMoveController> &flight) {
    engine::GameObject *body = projectile.body();
    // Both handles are overwritten at each start, with null when there is no body, so nothing of
    // an earlier flight stays in them.
    sockets = body ? body->GetComponentInChildren<SocketController>(true) : nullptr;
    flight = body ? body->GetComponentInChildren<MissileMoveController>(true) : nullptr;
    MissileMoveController *controller = flight.Get();
    if (!controller) {
        engine::Log::Error("_missileMoveController == null : " + projectile.gameObject()->name());
        return;
    }
    // Speed and target are set before StartPlay, so that the flight begins with them.
    controller->speed = speed;
    controller->entityTarget = target;
    controller->StartPlay();
}

bool EndedAway(const MissileMoveController *flight) {
    // Without a controller this is false, so a missing flight does not count as an ended one.
    return flight && flight->IsFinish();
}

engine::Vector3 HitPosition(const BaseEntity &projectile, const engine::Handle<SocketController> &sockets) {
    // Only the first socket is tried; if its object is gone, the later ones are not searched.
    if (SocketController *list = sockets.Get(); list && !list->socketList.empty())
        if (engine::GameObject *tip = list->socketList.front().Get())
            return tip->transform()->position();
    // The body's position, else the holder's.
    return projectile.GetPosition();
}

} // namespace projectileflight

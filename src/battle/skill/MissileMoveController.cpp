#include "battle/skill/MissileMoveController.h"

#include <string>

#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EffectEntity.h"
#include "battle/skill/SocketController.h"
#include "data/SocketID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace {

constexpr float kStopEffectSeconds = 2.0f;

} // namespace

void MissileMoveController::StartPlay() {
    _socketController = GetComponent<SocketController>();
    transform()->SetLocalScale(engine::Vector3::One());
    if (!entityTarget.Get())
        return;
    _time = 0.0f;
    _isFinish = false;
}

void MissileMoveController::Finish() {
    _time = 0.0f;
    transform()->SetLocalScale(engine::Vector3::Zero());
    _isFinish = true;
    CharacterEntity *target = entityTarget.Get();
    if (stopEffect.empty() || !target)
        return;
    if (socketID < 0 || socketID >= static_cast<int>(target->socketList.size()) || !target->socketList[socketID]) {
        engine::Log::Error("stopEffect socket missing : " + std::to_string(socketID) + "  " + stopEffect);
        return;
    }
    engine::Transform *socket = target->socketList[socketID]->transform();
    if (EffectEntity *effect = EffectEntity::Spawn(stopEffect, kStopEffectSeconds, socket)) {
        effect->transform()->SetParent(socket, false);
        effect->transform()->SetLocalPosition(engine::Vector3::Zero());
    }
}

engine::Vector3 MissileMoveController::GetHitPosition() const {
    if (SocketController *sockets = _socketController.Get(); sockets && !sockets->socketList.empty())
        if (engine::GameObject *tip = sockets->socketList.front().Get())
            return tip->transform()->position();
    return transform()->position();
}

engine::Vector3 MissileMoveController::GetTargetPosition() const {
    CharacterEntity *target = entityTarget.Get();
    if (!target)
        return GetHitPosition();
    int bosom = SocketID::BosomSocket;
    if (bosom < static_cast<int>(target->socketList.size()))
        if (engine::GameObject *socket = target->socketList[bosom].Get())
            return socket->transform()->position();
    return target->GetPosition();
}

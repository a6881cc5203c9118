/*
 * Runs the life that the buff kinds share: start, timing, end and the effect shown on the carrier.
 * OnStart sets the clock and hands over to the virtual OnAdd; OnUpdate counts until the duration
 * is exceeded and calls End, which runs the virtual OnDestroy once. The controller only queues the
 * ended buff there, so the object stays valid for the rest of its own end.
 */
#include "battle/buff/BaseBuff.h"

#include "app/Main.h"
#include "battle/buff/BuffController.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EffectEntity.h"
#include "battle/entity/EffectModel.h"
#include "battle/entity/EffectModelPool.h"
#include "battle/manager/EntityManager.h"
#include "core/AudioManager.h"
#include "data/BaseBuffModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

BaseBuff::~BaseBuff() = default;

int BaseBuff::id() const {
    return model ? model->id : 0;
}

BuffType BaseBuff::buffType() const {
    return model ? model->buffType : BuffType::Attribute;
}

void BaseBuff::OnStart() {
    _timeTick = 0.0f;
    // Without a record the duration is 0, so the first update that brings any time ends the buff.
    duration = model ? model->duration : 0.0f;
    OnAdd();
}

void BaseBuff::OnAdd() {
    if (model && !model->effect.empty())
        AddEffect(model->effect, model->effectSocketID);
}

void BaseBuff::OnUpdate(float deltaTime) {
    _timeTick += deltaTime;
    if (duration < _timeTick)
        End();
}

void BaseBuff::End() {
    if (_isEnded)
        return;
    // Set before OnDestroy: the end list may kill the carrier, and clearing its buffs then calls
    // End on this one again.
    _isEnded = true;
    OnDestroy();
}

void BaseBuff::OnDestroy() {
    // The buff already counts as ended here, so an end list that names its own id starts a new
    // buff instead of merging into this one.
    if (buffController)
        buffController->GiveEndList(*this);
    if (buffController)
        buffController->removeBuff(this);
    DeleteEffect();
    if (model && !model->finishSound.empty())
        if (AudioManager *audio = Main::GetAudioManager()) {
            engine::Camera *camera = engine::Camera::main();
            audio->PlayAudio(model->finishSound, false, camera ? camera->transform() : nullptr, false);
        }
}

void BaseBuff::RefreshDuration(float seconds) {
    duration = seconds;
    _timeTick = 0.0f;
}

void BaseBuff::AddEffect(const std::string &effect, int socketID) {
    CharacterEntity *carrier = target.Get();
    EntityManager *entities = Main::GetEntityManager();
    if (!carrier || !entities)
        return;
    engine::GameObject *socket = nullptr;
    if (socketID >= 0 && socketID < static_cast<int>(carrier->socketList.size()))
        socket = carrier->GetSocket(socketID);
    // A bad socket id costs only the effect; the buff itself goes on.
    if (!socket) {
        engine::Log::Error("socketId : " + std::to_string(socketID) + "    model : " + std::to_string(id()) +
                           "   target : " + carrier->gameObject()->name() + "   effect : " + effect);
        return;
    }
    std::shared_ptr<EffectModel> record = EffectModelPool::GetInstance().Pop();
    record->path = effect;
    record->play = true;
    record->push = true;
    record->isOnSocket = true;
    record->duration = model ? model->duration : 0.0f;
    record->id = entities->CreateID();
    float s = carrier->characterInfo.effectScale;
    record->scale = engine::Vector3(s, s, s);
    EffectEntity *shown = entities->OnSpawn<EffectEntity>(record);
    if (!shown)
        return;
    _effectEntity = shown;
    shown->transform()->SetParent(socket->transform(), false);
    // Set after the parenting, so that zero means the socket's own position.
    shown->transform()->SetLocalPosition(engine::Vector3::Zero());
}

void BaseBuff::DeleteEffect() {
    if (EffectEntity *shown = _effectEntity.Get())
        shown->Clear();
}

/*
 * Moves the caster straight to a recorded point or through a timed hunt. For the hunt,
 * OnEventStart starts Deal on the main host; Deal hides the caster, spawns the marker, asks
 * GetTarget each frame whom to follow and steps the marker closer, then restores the caster.
 * Caster, marker and target are held as handles and resolved again after each wait, since they may
 * be gone by then.
 */
#include "battle/skill/events/BingBossMoveToTargetEvent.h"
#include "battle/skill/events/moveSupport.h"

#include <vector>

#include "app/Main.h"
#include "battle/ai/AIController.h"
#include "battle/animation/StateController.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EffectEntity.h"
#include "battle/entity/EffectModel.h"
#include "battle/entity/kindSupport.h"
#include "battle/entity/mainHost.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/BingBossMoveToTargetModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/runtime/Engine.h"

namespace {

// Both the parking place of a new marker and the sign that it has not moved yet; Deal tests for
// exactly this value.
const engine::Vector3 kOffField(100.0f, 100.0f, 100.0f);

bool Hunted(const CharacterEntity *c) {
    return c && c->state != StateType::DeadState && c->fightData.hp > 0;
}

// Filters before drawing, so dead or vanished members take no share of the chance: with two living
// among five, the draw is between those two.
CharacterEntity *AnyOf(const std::vector<engine::Handle<CharacterEntity>> &list) {
    std::vector<CharacterEntity *> living;
    for (const auto &handle : list)
        if (CharacterEntity *c = handle.Get(); Hunted(c))
            living.push_back(c);
    if (living.empty())
        return nullptr;
    return living[engine::Engine::Current().random().Range(0, static_cast<int>(living.size()))];
}

} // namespace

void BingBossMoveToTargetEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    if (!caster)
        return;
    std::shared_ptr<const BingBossMoveToTargetModel> record = Record<BingBossMoveToTargetModel>();
    // The fixed move is done at once; nothing is hidden and no sequence starts.
    if (record->isMoveToPosition) {
        if (engine::GameObject *body = caster->body())
            body->transform()->SetPosition(record->position);
        return;
    }
    mainhost::Start(Deal(caster, Hunt{record->yujingPerfab, record->yujingDuration, record->moveSpeed}), *caster);
}

// The caller owns current, which keeps the random draw from being repeated while the target lives.
// Without a team manager current is emptied and the result is null.
CharacterEntity *BingBossMoveToTargetEvent::GetTarget(engine::Handle<CharacterEntity> &current) {
    if (CharacterEntity *kept = current.Get(); Hunted(kept))
        return kept;
    SelfTeamManager *team = Main::GetSelfTeamManager();
    CharacterEntity *next = nullptr;
    if (team) {
        next = AnyOf(team->frontList);
        if (!next)
            next = AnyOf(team->backList);
        if (!next)
            next = team->shuijingEntity.Get();
    }
    current = engine::Handle<CharacterEntity>(next);
    return next;
}

EffectEntity *BingBossMoveToTargetEvent::CreateEffectEntity(const std::string &yujingPerfab) {
    EntityManager *entities = Main::GetEntityManager();
    // Deal clears the marker itself, so the time given here just has to outlast the hunt.
    std::shared_ptr<EffectModel> record = EffectEntity::NewRecord(yujingPerfab, kMarkerSeconds, true);
    if (!entities || !record)
        return nullptr;
    record->localPosition = engine::Vector3::Zero();
    EffectEntity *marker = entities->OnSpawn<EffectEntity>(record);
    if (marker)
        marker->transform()->SetPosition(kOffField);
    return marker;
}

engine::Sequence BingBossMoveToTargetEvent::Deal(engine::Handle<CharacterEntity> caster, Hunt hunt) {
    // Leaves before anything is changed, so a zero time neither hides nor moves the caster.
    if (hunt.duration == 0.0f)
        co_return;
    CharacterEntity *self = caster.Get();
    if (!self)
        co_return;
    // Place, speed and scale are read before the caster is hidden, because the end puts these
    // values back.
    engine::Vector3 stood = self->GetPosition();
    float speed = moveevents::Suspend(*self);
    self->characterInfo.canBeAttack = false;
    engine::GameObject *body = self->body();
    engine::Vector3 scale = body ? body->transform()->localScale() : engine::Vector3::One();
    if (body)
        body->transform()->SetLocalScale(engine::Vector3::Zero());
    engine::Handle<EffectEntity> marker(CreateEffectEntity(hunt.marker));
    engine::Handle<CharacterEntity> current;
    // The time runs every frame, whether or not there is a marker or a target to hunt.
    for (float elapsed = 0.0f; elapsed < hunt.duration; elapsed += kinds::FrameTime()) {
        CharacterEntity *target = GetTarget(current);
        EffectEntity *m = marker.Get();
        if (target && m && m->body()) {
            engine::Vector3 at = m->transform()->position();
            // On the first frame with a target the marker jumps onto it; the distance is then
            // zero, so no step follows.
            if (at == kOffField) {
                m->transform()->SetPosition(target->GetPosition());
                at = target->GetPosition();
            }
            engine::Vector3 v = target->GetPosition() - at;
            // The marker rests within about 0.55 units, the root of 0.3. The Lerp aims one unit
            // ahead, so a step is frame time times speed: 0.02 s at speed 3 gives 0.06 units.
            if (v.SqrMagnitude() >= kNearSquared)
                m->transform()->SetPosition(
                    engine::Vector3::Lerp(at, at + v.Normalized(), kinds::FrameTime() * hunt.moveSpeed));
        }
        co_await engine::NextFrame{};
        if (!caster.Get()) {
            if (EffectEntity *left = marker.Get())
                left->Clear();
            co_return;
        }
    }
    // No wait lies between the last caster test and this fetch, so the handle still resolves.
    self = caster.Get();
    self->characterInfo.canBeAttack = true;
    if (engine::GameObject *b = self->body()) {
        b->transform()->SetLocalScale(scale);
        EffectEntity *m = marker.Get();
        b->transform()->SetPosition(m && m->body() ? m->transform()->position() : stood);
    }
    moveevents::Resume(*self, speed);
    if (EffectEntity *m = marker.Get())
        m->Clear();
}

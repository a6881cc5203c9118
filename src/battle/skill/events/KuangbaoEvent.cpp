/*
 * Picks a victim from the player's team and runs the caster at it frame by frame, ending in a
 * skill cast. OnEventStart tries back row, front row and crystal in that order and starts
 * MoveToTarget with handles, so either character may vanish between frames. MoveToTarget owns the
 * loop and checks both ends of the rush; MoveToDestination does one step and reports whether
 * another is needed.
 */
#include "battle/skill/events/KuangbaoEvent.h"

#include <vector>

#include "app/Main.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/kindSupport.h"
#include "battle/entity/mainHost.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/KuangbaoSkillEventModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

namespace {

// Gathers the members that still exist before drawing, so empty handles do not affect the odds.
// Presence is the sole test here; whether the pick can be attacked is settled in MoveToTarget.
CharacterEntity *AnyOf(const std::vector<engine::Handle<CharacterEntity>> &list) {
    std::vector<CharacterEntity *> present;
    for (const auto &handle : list)
        if (CharacterEntity *c = handle.Get())
            present.push_back(c);
    if (present.empty())
        return nullptr;
    return present[engine::Engine::Current().random().Range(0, static_cast<int>(present.size()))];
}

} // namespace

CharacterEntity *KuangbaoEvent::FindBackTarget() {
    SelfTeamManager *team = Main::GetSelfTeamManager();
    return team ? AnyOf(team->backList) : nullptr;
}

CharacterEntity *KuangbaoEvent::FindFrontTarget() {
    SelfTeamManager *team = Main::GetSelfTeamManager();
    return team ? AnyOf(team->frontList) : nullptr;
}

CharacterEntity *KuangbaoEvent::FindShuijing() {
    SelfTeamManager *team = Main::GetSelfTeamManager();
    CharacterEntity *crystal = team ? team->shuijingEntity.Get() : nullptr;
    // A crystal without hit points counts as no target.
    return crystal && crystal->fightData.hp > 0 ? crystal : nullptr;
}

void KuangbaoEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    if (!caster)
        return;
    CharacterEntity *found = FindBackTarget();
    if (!found)
        found = FindFrontTarget();
    if (!found)
        found = FindShuijing();
    // A cast without a target of its own does not rush at the last cast's.
    _target = engine::Handle<CharacterEntity>(found);
    std::shared_ptr<const KuangbaoSkillEventModel> record = Record<KuangbaoSkillEventModel>();
    // An empty target handle is fine here: MoveToTarget returns before it plays the move
    // animation.
    mainhost::Start(MoveToTarget(caster, _target, record->speed, record->finishSkillId), *caster);
}

engine::Sequence KuangbaoEvent::MoveToTarget(engine::Handle<CharacterEntity> caster,
                                             engine::Handle<CharacterEntity> target, float speed, int finishSkillId) {
    CharacterEntity *self = caster.Get();
    CharacterEntity *aim = target.Get();
    if (!self || !aim || !aim->CanBeAttack())
        co_return;
    self->PlayMoveAnimation();
    while (true) {
        // Both handles are resolved again on each pass, as the pointers may be stale after a
        // frame's wait.
        self = caster.Get();
        aim = target.Get();
        if (!self)
            co_return;
        // A target that died or went ends the rush where it stands, without the finishing skill.
        if (!aim || !aim->CanBeAttack())
            co_return;
        if (!MoveToDestination(*self, *aim, speed))
            break;
        co_await engine::NextFrame{};
    }
    // The loop also breaks for a dead caster, so hit points are tested again to keep it from
    // casting.
    if (self->fightData.hp > 0)
        self->PlaySkill(finishSkillId, true);
}

bool KuangbaoEvent::MoveToDestination(CharacterEntity &caster, CharacterEntity &target, float speed) {
    engine::GameObject *body = caster.body();
    if (caster.fightData.hp <= 0 || !body)
        return false;
    engine::Vector3 at = caster.GetPosition();
    engine::Vector3 to = target.GetPosition();
    // Facing is set before the arrival test, so a caster that is already close still turns to its
    // target.
    if (engine::SpriteRenderer *main = caster.spriteRenderer.Get())
        main->flipX = at.x > to.x;
    // The limit is squared to match SqrMagnitude: the rush ends under 1 unit from the target.
    if ((to - at).SqrMagnitude() < kArrivedSquared)
        return false;
    // Interpolating towards a point one unit ahead makes the factor a distance. With a frame of
    // 0.02 s and speed 3 the factor is 0.06, so the body moves 0.06 units however far the target
    // is.
    body->transform()->SetPosition(engine::Vector3::Lerp(at, at + (to - at).Normalized(), kinds::FrameTime() * speed));
    return true;
}

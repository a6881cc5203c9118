/*
 * Gives the caster another body and the defences that go with it. OnEventStart changes type and
 * defences, then spawns a plain holder with TakeBody as its load callback. TakeBody puts the
 * loaded body under the caster, points its sprite, animator and sockets there and passes the old
 * body to the holder, which LeaveScene sends off. The callback carries a handle, since the caster
 * may go before the load ends.
 */
#include "battle/skill/events/ChangeBodyEvent.h"

#include "app/Main.h"
#include "battle/animation/StateController.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/entity/mainHost.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "data/ChangeBodySkillEventModel.h"
#include "data/CharacterResource.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void ChangeBodyEvent::OnEventStart() {
    CharacterEntity *caster = _entity.Get();
    EntityManager *entities = Main::GetEntityManager();
    if (!caster || !entities)
        return;
    std::shared_ptr<const ChangeBodySkillEventModel> record = Record<ChangeBodySkillEventModel>();
    EntityModel model;
    model.id = entities->CreateID();
    model.position = caster->GetPosition();
    model.path = record->path;
    model.delayTime = 0.0f;
    engine::Handle<CharacterEntity> handle(caster);
    model.loadFinishCallback = [handle](engine::GameObject *b) { TakeBody(handle, b); };
    // The defences change before the new body has loaded.
    int defence = record->isPodun ? kBrokenDefence : kShieldDefence;
    // isPodun selects the broken form, type normal with defence 9; otherwise the type is dun with
    // defence 999999.
    caster->characterInfo.characterType = record->isPodun ? CharacterType::normal : CharacterType::dun;
    caster->fightData.setAttr(AttributeType::PHYSICS_DEF, defence);
    caster->fightData.setAttr(AttributeType::MAGIC_DEF, defence);
    // Comes after both attributes so that the refresh works from the new pair.
    caster->fightData.refreshFightPerData();
    // Kept: the new body loads through a plain character holder, as designed.
    entities->OnSpawn<CharacterEntity>(std::move(model));
}

void ChangeBodyEvent::TakeBody(engine::Handle<CharacterEntity> casterHandle, engine::GameObject *b) {
    if (!b)
        return;
    // Must run before the body is moved under the caster, or the search through the parents would
    // no longer lead to the holder.
    auto *holder = b->GetComponentInParent<CharacterEntity>(true);
    auto *res = b->GetComponentInChildren<CharacterResource>(true);
    CharacterEntity *caster = casterHandle.Get();
    if (!caster) {
        // Nobody takes the body: the holder leaves with it.
        if (holder)
            mainhost::Start(LeaveScene(engine::Handle<CharacterEntity>(holder)), *holder);
        return;
    }
    // Done while the caster still refers to its old sprite and body.
    if (SelfTeamManager *team = Main::GetSelfTeamManager(); team && caster->isEnemy && team->target.Get() == caster)
        if (auto *enemy = dynamic_cast<EnemyEntity *>(caster))
            enemy->Dark();
    // Flip, old body and position are read before the fields below are overwritten, and carried
    // over to the new body.
    engine::SpriteRenderer *oldMain = caster->spriteRenderer.Get();
    bool mirrored = oldMain && oldMain->flipX;
    engine::GameObject *old = caster->go.Get();
    engine::Vector3 at = caster->GetPosition();
    caster->spriteRenderer = b->GetComponentInChildren<engine::SpriteRenderer>(true);
    caster->animator = b->GetComponentInChildren<engine::Animator>(true);
    b->transform()->SetParent(caster->transform());
    // Set after the parent, so the body ends at the caster's place whatever the change of parent
    // did to it.
    b->transform()->SetPosition(at);
    caster->go = b;
    // The controller is set up again once sprite, animator and go all belong to the new body.
    if (caster->stateController)
        caster->stateController->OnInit(caster);
    caster->target = {};
    caster->SetLayer("Enemy", b);
    caster->ShowProgress();
    if (engine::SpriteRenderer *main = caster->spriteRenderer.Get())
        main->flipX = mirrored;
    // If the holder is the caster itself, going on would send the caster off the scene.
    if (!holder || holder == caster)
        return;
    // A body without a CharacterResource leaves the caster its former socket list.
    if (res) {
        caster->socketList.clear();
        for (const auto &socket : res->socketList)
            caster->socketList.push_back(socket);
    }
    if (old) {
        old->transform()->SetParent(holder->transform());
        holder->go = old;
    }
    mainhost::Start(LeaveScene(engine::Handle<CharacterEntity>(holder)), *holder);
}

// The frame's wait lets the load callback that started this return before the holder leaves.
engine::Sequence ChangeBodyEvent::LeaveScene(engine::Handle<CharacterEntity> holder) {
    co_await engine::NextFrame{};
    if (CharacterEntity *h = holder.Get())
        h->OnLeaveScene();
}

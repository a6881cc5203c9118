/*
 * Turns the pointer's button state into battlefield actions, handling a press, a hold or a release
 * each frame. A press probes the collision layers one after another and stops at the first case
 * that applies, so their order decides what overlapping objects mean; it may remember a character
 * in _tappedEntity. A hold puts the team's shared marker on the ground for that character and
 * draws the line, and the release reads the marker's visibility to tell a drag from a plain tap. A
 * tap skill waiting in SkillController takes over press and hold before anything is picked.
 */
#include "battle/manager/BattlefieldInput.h"

#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "battle/entity/BaseStageEntity.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/EnemyEntity.h"
#include "battle/entity/SlotEntity.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/GameInput.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/manager/SlotPlayerEntity.h"
#include "battle/skill/SkillController.h"
#include "effects/LineController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"

namespace {

void Send(std::string_view name) {
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->SendNotification(name);
}

// A null character counts as not alive, so after a true result the pointer needs no further check.
bool Alive(const CharacterEntity *c) {
    return c && c->fightData.hp >= 1;
}

CharacterEntity *Hero() {
    EntityManager *entities = Main::GetEntityManager();
    return entities ? entities->playerEntity.Get() : nullptr;
}

// The character whose collider was hit: the nearest entity above the collider.
CharacterEntity *OwnerOf(engine::GameObject *hit) {
    return hit ? hit->GetComponentInParent<CharacterEntity>(true) : nullptr;
}

bool MarkerShown(const SelfTeamManager &team) {
    BaseStageEntity *marker = team.moveEffect.Get();
    return marker && marker->gameObject()->activeSelf();
}

void ShowMarkerAt(SelfTeamManager &team, const engine::Vector3 &point) {
    if (BaseStageEntity *marker = team.moveEffect.Get()) {
        marker->transform()->SetPosition(point);
        marker->gameObject()->SetActive(true);
    }
}

// No destination is passed: callers place the team's marker first, and the character gets the
// marker's handle before the walk starts.
void WalkTo(SelfTeamManager &team, CharacterEntity *who) {
    who->moveEffect = team.moveEffect;
    who->MoveToByMouse();
}

} // namespace

engine::Vector3 BattlefieldInput::PointerWorldPoint() {
    engine::Camera *camera = engine::Camera::main();
    // Without a main camera the result is a default point, not an error, so callers cannot tell it
    // from a real position.
    if (!camera)
        return {};
    engine::Vector3 p = camera->ScreenToWorldPoint(GameInput::mousePosition());
    p.z = 0.0f;
    return p;
}

std::optional<BattlefieldInput::Hit> BattlefieldInput::Pick(std::initializer_list<std::string_view> layers) {
    engine::PhysicsWorld *physics = engine::PhysicsWorld::Current();
    engine::Engine *engine = engine::Engine::CurrentOrNull();
    if (!physics || !engine)
        return std::nullopt;
    // A layer no object was ever put on is simply absent from the mask.
    uint32_t mask = 0;
    // Each known layer sets one bit: layers numbered 8 and 10 give 256 + 1024 = 1280. A negative
    // number must be skipped, since shifting by it is undefined.
    for (std::string_view name : layers)
        if (int layer = engine->layers().NameToLayer(name); layer >= 0)
            mask |= 1u << layer;
    if (mask == 0)
        return std::nullopt;
    engine::Vector3 point = PointerWorldPoint();
    engine::Collider2D *collider = physics->OverlapPoint2D(engine::Vector2(point.x, point.y), mask);
    if (!collider)
        return std::nullopt;
    return Hit{collider->gameObject(), point};
}

// A press on the hero sets _hasTapPlayer and a release leaves it set; it is cleared here.
void BattlefieldInput::Reset() {
    _tappedEntity = {};
    _hasTapPlayer = false;
    _lineRenderer = {};
}

void BattlefieldInput::Update(SelfTeamManager &team) {
    // Kept: a screen holding the touch turns the whole battlefield off, releases included.
    if (team.tapUI)
        return;
    // A press that matched nothing does not end the frame; it falls through to the hold and
    // release checks.
    if (GameInput::GetMouseButtonDown(0) && Press(team))
        return;
    if (GameInput::GetMouseButtonMove(0)) {
        Hold(team);
        return;
    }
    if (GameInput::GetMouseButtonUp(0))
        Release(team);
}

bool BattlefieldInput::AimWaitingSkill() {
    // Mended: a waiting tap skill is aimed by the pointer over the ground, and the release fires it.
    if (!SkillController::WaitingTapSkill() || !Hero())
        return false;
    engine::Camera *camera = engine::Camera::main();
    // With no camera the aim stays as it was, but the result is still true, so the waiting skill
    // keeps the input away from the picking below.
    if (camera) {
        engine::Vector3 screen = GameInput::mousePosition();
        SkillController::AimTapSkill(camera->ScreenPointToRay(engine::Vector2(screen.x, screen.y)));
    }
    return true;
}

bool BattlefieldInput::Press(SelfTeamManager &team) {
    if (AimWaitingSkill())
        return true;
    CharacterEntity *hero = Hero();
    // Any collider on this layer stands for the hero; its owner is not looked up. When the hero is
    // dead the press goes on to the later layers.
    if (Alive(hero) && Pick({"Player"})) {
        _hasTapPlayer = true;
        _tappedEntity = hero;
        Send(GlobalUIVariables::CloseSwitchCareerViewAction);
        Send(GlobalUIVariables::CloseShuijingSkillView);
        return true;
    }
    // Accepts a hit only when its owner is listed in teamList. Anything else on the layer yields
    // null, and the press moves on to the next case.
    auto member = [&](engine::GameObject *hit) -> CharacterEntity * {
        CharacterEntity *owner = OwnerOf(hit);
        for (const auto &h : team.teamList)
            if (h.Get() && h.Get() == owner)
                return owner;
        return nullptr;
    };
    if (auto hit = Pick({"CallEntity"})) {
        if (CharacterEntity *c = member(hit->object)) {
            _tappedEntity = c;
            Send(GlobalUIVariables::CloseSwitchZhujueViewAction);
            Send(GlobalUIVariables::CloseShuijingSkillView);
            return true;
        }
    }
    if (auto hit = Pick({"Guard"})) {
        // The slot is tried before the guard itself. When it takes the press no character is
        // remembered, so no drag can start from it.
        if (PressGuardSlot(team, hit->object)) {
            Send(GlobalUIVariables::CloseSwitchZhujueViewAction);
            Send(GlobalUIVariables::CloseShuijingSkillView);
            return true;
        }
        if (CharacterEntity *c = member(hit->object)) {
            _tappedEntity = c;
            Send(GlobalUIVariables::CloseSwitchZhujueViewAction);
            Send(GlobalUIVariables::CloseShuijingSkillView);
            return true;
        }
    }
    if (Pick({"Door"})) {
        engine::Log::Error("点击传送门");
        return true;
    }
    if (Pick({"Shuijing"})) {
        Send(GlobalUIVariables::OpenShuijingSkillView);
        Send(GlobalUIVariables::CloseSwitchCareerViewAction);
        Send(GlobalUIVariables::CloseSwitchZhujueViewAction);
        return true;
    }
    if (auto hit = Pick({"Enemy"})) {
        CharacterEntity *owner = OwnerOf(hit->object);
        EnemyTeamManager *enemies = Main::GetEnemyTeamManager();
        CharacterEntity *enemy = nullptr;
        // The owner must be attackable and also listed by the enemy team; otherwise the press
        // carries on to the ground test.
        if (enemies && owner && owner->CanBeAttack())
            for (const auto &h : enemies->enemyList)
                if (h.Get() == owner)
                    enemy = owner;
        if (enemy) {
            SelectEnemy(team, enemy);
            // The enemy is selected even when the hero is dead or in ControlState; only the walk
            // depends on those.
            if (Alive(hero) && hero->state != StateType::ControlState) {
                // The marker is moved without being switched on, unlike the ground case, which
                // shows it.
                if (BaseStageEntity *marker = team.moveEffect.Get())
                    marker->transform()->SetPosition(enemy->GetPosition());
                WalkTo(team, hero);
            }
            return true;
        }
    }
    if (auto hit = Pick({"Terrian"})) {
        // A hero who cannot walk does not undo the press: the panels below still close and the
        // case still counts as handled.
        if (Alive(hero) && hero->state != StateType::ControlState) {
            ShowMarkerAt(team, hit->point);
            WalkTo(team, hero);
        }
        Send(GlobalUIVariables::CloseSwitchCareerViewAction);
        Send(GlobalUIVariables::CloseSwitchZhujueViewAction);
        Send(GlobalUIVariables::CloseShuijingSkillView);
        return true;
    }
    return false;
}

void BattlefieldInput::Hold(SelfTeamManager &team) {
    if (AimWaitingSkill())
        return;
    CharacterEntity *tapped = _tappedEntity.Get();
    // Only a living character with isFront set can be dragged; for others the hold changes
    // nothing.
    if (!Alive(tapped) || !tapped->characterInfo.isFront)
        return;
    // Over a character or guard the marker stays as it is. A tap that never leaves the hero
    // therefore does not show the marker, and a drag brought back over a character keeps its last
    // ground point.
    if (Pick({"Player", "CallEntity", "Guard"}))
        return;
    auto hit = Pick({"Terrian"});
    if (!hit)
        return;
    tapped->moveEffect = team.moveEffect;
    ShowMarkerAt(team, hit->point);
    BaseStageEntity *marker = team.moveEffect.Get();
    // The controller is looked up on the marker's body once and then kept; an empty handle, as
    // after ClearLineRenderer, makes the next hold look it up again.
    if (!_lineRenderer.Get() && marker && marker->body())
        _lineRenderer = marker->body()->GetComponent<LineController>();
    if (LineController *line = _lineRenderer.Get())
        line->Show(tapped);
}

void BattlefieldInput::Release(SelfTeamManager &team) {
    if (CharacterEntity *tapped = _tappedEntity.Get()) {
        // A visible marker means walk to it. With the marker hidden, only a tap on the living hero
        // does something: it opens the switch panel.
        if (MarkerShown(team)) {
            if (Alive(tapped))
                WalkTo(team, tapped);
            if (LineController *line = _lineRenderer.Get())
                line->Hide();
            NewTeachManager *teach = Main::GetNewTeachManager();
            if (teach && !teach->IsPass(NewTeachType::teach_3))
                Send(GlobalUIVariables::HideHand);
        } else if (tapped == Hero() && Alive(tapped)) {
            OpenHeroSwitch(team);
        }
    }
    // The character is forgotten whichever branch ran, so the next hold needs a new press. The
    // skill check below does not depend on it and also runs when nothing was tapped.
    _tappedEntity = {};
    if (SkillController::tapStage == TapSkillStage::Play && SkillController::WaitingTapSkill())
        SkillController::ReleaseTapSkill();
}

bool BattlefieldInput::PressGuardSlot(SelfTeamManager &team, engine::GameObject *hit) {
    // The slot whose object holds the hit collider (the slot itself or an object under it).
    for (engine::Transform *t = hit ? hit->transform() : nullptr; t; t = t->parent())
        for (const auto &h : team.slotList)
            if (SlotEntity *slot = h.Get(); slot && slot->gameObject() == t->gameObject()) {
                slot->ShowSwitchPanel();
                return true;
            }
    return false;
}

void BattlefieldInput::SelectEnemy(SelfTeamManager &team, CharacterEntity *enemy) {
    // The guards are retargeted before the early return below, so pressing the already selected
    // enemy again still redirects guards that have since taken another target.
    for (const auto &h : team.slotList)
        if (SlotEntity *slot = h.Get())
            if (CharacterEntity *guard = slot->currentGuard.Get())
                guard->target = enemy;
    if (team.target.Get() == enemy)
        return;
    // The cast gives null both for no previous target and for one that is not an EnemyEntity, so
    // Dark is skipped in either case.
    if (auto *old = dynamic_cast<EnemyEntity *>(team.target.Get()))
        old->Dark();
    team.target = enemy;
    if (auto *selected = dynamic_cast<EnemyEntity *>(enemy)) {
        selected->Bright();
        return;
    }
    // Another enemy-side character: the marker goes under it the same way.
    EnemyTeamManager *enemies = Main::GetEnemyTeamManager();
    BaseStageEntity *marker = enemies ? enemies->selectEffect.Get() : nullptr;
    engine::GameObject *markerBody = marker ? marker->body() : nullptr;
    if (markerBody && enemy->body()) {
        // Attached without keeping its world position and then set to a local zero, the marker
        // sits at the body's origin and follows it.
        markerBody->transform()->SetParent(enemy->body()->transform(), false);
        markerBody->transform()->SetLocalPosition(engine::Vector3());
        markerBody->SetActive(true);
    }
}

void BattlefieldInput::OpenHeroSwitch(SelfTeamManager &team) {
    if (SlotPlayerEntity *slot = team.slotPlayerEntity.Get())
        slot->ShowSwitchPanel();
}

CharacterEntity *BattlefieldInput::tappedEntity() const {
    return _tappedEntity.Get();
}

/*
 * Strikes a random group of the caster's opponents in one go, freezes them, threads a right-angled
 * line through them and lets them go after a pause. OnInit stores the event and takes over the
 * owner, which LoadFinish needs to choose targets; LoadFinish then deals the damage, draws the
 * line and starts PauseCor, whose end calls Clear. The frozen characters are kept in _struckList.
 * Clear, OnLeaveScene and OnDestroy all pass through ReleaseVictims, so a laser that ends early
 * still unfreezes them.
 */
#include "battle/entity/LaserEntity.h"

#include "app/Main.h"
#include "battle/animation/BeatenController.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/entity/LaserEntityModel.h"
#include "battle/manager/EntityManager.h"
#include "battle/skill/LaserController.h"
#include "data/LaserSkillEventModel.h"
#include "data/SocketID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

namespace {

// A squared distance: 0.01 means that a point within 0.1 unit of the goal counts as reached.
constexpr float kReachedSquared = 0.01f;
// Every goal is reached after at most two legs; the bound also stops a line through a
// non-finite position.
constexpr int kLegsPerGoal = 2;

bool IsHorizontal(LaserEntity::DirectionType type) {
    return type == LaserEntity::DirectionType::XAdd || type == LaserEntity::DirectionType::XSub;
}

} // namespace

// A null record or one of another kind fails the cast and sets nothing. Initialisation still runs
// to its end then, and LoadFinish clears the laser instead of striking. The record is read before
// the base call because that call moves the pointer away.
void LaserEntity::OnInit(std::shared_ptr<EntityModel> model) {
    if (auto *record = dynamic_cast<LaserEntityModel *>(model.get())) {
        _laserModel = record->laserSkillEventModel;
        // The caster's side too: a laser strikes its caster's opponents.
        TakeOwner(record->owner.Get());
    }
    if (!_laserModel)
        engine::Log::Error("LaserEntity spawned without its event record");
    _laserState = LaserState::Loading;
    _directionType = DirectionType::XAdd;
    BaseStageEntity::OnInit(std::move(model));
}

void LaserEntity::LoadFinish() {
    BaseAttackEntity::LoadFinish();
    EntityManager *entities = Main::GetEntityManager();
    if (!_laserModel || !entities) {
        Clear();
        return;
    }
    const LaserSkillEventModel &event = *_laserModel;
    engine::GameObject *body = go.Get();
    _laserController = body ? body->GetComponentInChildren<LaserController>(true) : nullptr;
    _currentIndex = 0;
    _laserState = LaserState::Wait;

    // A list of its own, so that drawn characters can be erased from it below.
    EntityManager::CharacterList pool;
    for (CharacterEntity *c : entities->GetTargets(!isEnemy))
        if (c->characterInfo.canBeAttack)
            pool.push_back(c);
    engine::Random &random = engine::Engine::Current().random();
    std::vector<engine::Vector3> goals;
    // Drawing without putting back: nobody is struck twice, and the loop ends early when the pool
    // runs dry. A drawn character without hit points still uses up its draw, so three draws that
    // include one such character strike two.
    for (int draw = 0; draw < event.targetCount && !pool.empty(); ++draw) {
        int index = random.Range(0, static_cast<int>(pool.size()));
        CharacterEntity *victim = pool[index];
        pool.erase(pool.begin() + index);
        if (victim->fightData.hp <= 0)
            continue;
        // The freeze reason carries this laser's id, and ReleaseVictims must pass the same one.
        // The victim is listed before the damage is dealt, so whatever Hurt leads to, the release
        // already knows it.
        victim->StopAnimation(freezeReason());
        _struckList.emplace_back(victim);
        Hurt(*victim, nullptr, &event.beatenEffectInfo, event.hitPercent);
        BeatenController::Bright(victim->spriteRenderer.Get());
        goals.push_back(victim->GetSocketPosition(SocketID::BosomSocket));
    }
    DrawLine(goals);
    StartSequence(PauseCor(engine::Handle<LaserEntity>(this), event.pauseDuration));
}

// Holds a handle, not a pointer: the laser may be destroyed during the wait, and then there is
// nothing left to clear.
engine::Sequence LaserEntity::PauseCor(engine::Handle<LaserEntity> laser, float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (LaserEntity *self = laser.Get())
        self->Clear();
}

void LaserEntity::SetNext(const engine::Vector3 &point) {
    if (LaserController *line = _laserController.Get())
        line->SetPosition(_currentIndex, point);
    ++_currentIndex;
}

void LaserEntity::DrawLine(const std::vector<engine::Vector3> &goals) {
    LaserController *line = _laserController.Get();
    if (!line) {
        engine::Log::Error("The laser body has no LaserController : " + gameObject()->name());
        return;
    }
    line->ClearPosition();
    _currentIndex = 0;
    _directionType = DirectionType::XAdd;
    // From the body: the holder stays at the origin.
    engine::Vector3 cursor = GetPosition();
    SetNext(cursor);
    for (const engine::Vector3 &goal : goals) {
        // With the body at (0,0) and goals (3,2) and (6,4), the first goal takes a horizontal leg
        // to (3,0) and a vertical one to (3,2). The next leg is horizontal again, to (6,2), then
        // up to (6,4). A goal level with the cursor needs one leg only, and the goal after it then
        // starts vertically. Depth jumps to the goal's z on the first leg.
        for (int leg = 0; leg < kLegsPerGoal; ++leg) {
            if (IsHorizontal(_directionType))
                cursor = {goal.x, cursor.y, goal.z};
            else
                cursor = {cursor.x, goal.y, goal.z};
            SetNext(cursor);
            _directionType = GetNextDirection(cursor, goal);
            if ((cursor - goal).SqrMagnitude() < kReachedSquared)
                break;
        }
    }
}

// Switches the axis each time; the sign tells on which side the target lies, and equal coordinates
// give the Sub direction.
LaserEntity::DirectionType LaserEntity::GetNextDirection(const engine::Vector3 &pos,
                                                         const engine::Vector3 &targetPos) const {
    if (IsHorizontal(_directionType))
        return targetPos.y > pos.y ? DirectionType::YAdd : DirectionType::YSub;
    return targetPos.x > pos.x ? DirectionType::XAdd : DirectionType::XSub;
}

void LaserEntity::ReleaseVictims() {
    // The list is emptied before anyone is released, so a second call, even one made during the
    // loop, finds nobody and releases no one twice.
    std::vector<engine::Handle<CharacterEntity>> victims = std::move(_struckList);
    _struckList.clear();
    for (const auto &handle : victims)
        if (CharacterEntity *victim = handle.Get())
            victim->StartAnimation(freezeReason());
}

void LaserEntity::Clear() {
    ReleaseVictims();
    BaseAttackEntity::Clear();
}

void LaserEntity::OnLeaveScene() {
    ReleaseVictims();
    BaseAttackEntity::OnLeaveScene();
}

void LaserEntity::OnDestroy() {
    ReleaseVictims();
    BaseAttackEntity::OnDestroy();
}

LaserController *LaserEntity::laserController() const {
    return _laserController.Get();
}

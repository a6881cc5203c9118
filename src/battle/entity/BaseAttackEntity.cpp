/*
 * Supplies what the attack objects share: the launch copy of the owner's combat data, the area
 * searches, the choice of victims and the hit itself. A derived class calls TakeOwner first and
 * later SearchArea, which picks a handler by shape. The handler turns its record into a point
 * test, Search collects the characters that pass, and SelectTargets narrows them down and hands
 * them to the virtual Beat. The owner is held by handle and may vanish in between, so its x and
 * facing are remembered here.
 */
#include "battle/entity/BaseAttackEntity.h"

#include <cmath>

#include "app/Main.h"
#include "battle/buff/BuffController.h"
#include "battle/entity/CharacterEntity.h"
#include "battle/manager/AreaCheck.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/TargetFindManager.h"
#include "data/BuffRateInfo.h"
#include "data/HalfHalfRectangleShape.h"
#include "data/HalfRectangleShape.h"
#include "data/HitAmountsInfo.h"
#include "data/RectangleShape.h"
#include "data/RoundShape.h"
#include "data/SectorShape.h"
#include "data/SocketID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"

namespace {

// The round search keeps values from -0.1, which admits the same points as 0.
constexpr float kRoundKeep = -0.1f;

} // namespace

BaseAttackEntity::BaseAttackEntity() {
    isEffectStart = true;
    entityType = EntityType::Stage;
}

std::string BaseAttackEntity::PartyName() const {
    return gameObject()->name();
}

// Without an owner the combat block is still initialised, so later hits have data to work with.
// The log uses the holder's name as long as no model is set.
void BaseAttackEntity::TakeOwner(CharacterEntity *attacker) {
    owner = attacker;
    if (!attacker) {
        engine::Log::Error("An attack without an owner : " + (_model ? _model->path : gameObject()->name()));
        _fightData.OnInit(this);
        return;
    }
    isMagic = attacker->isMagic;
    isEnemy = attacker->isEnemy;
    fieldOfView = attacker->fieldOfView;
    _fightData = attacker->fightData.Clone();
    // The clone is rebound to this object, so it stands for the attack and not for the character
    // it was copied from.
    _fightData.SetOwner(this);
    _ownerX = attacker->GetPosition().x;
    _ownerFlipped = attacker->GetForward().x < 0.0f;
}

// Refreshes the value while the owner exists. Once it is gone, the answer is the value from the
// last call that still found it, or from launch, not necessarily its final position.
float BaseAttackEntity::OwnerX() {
    if (CharacterEntity *attacker = owner.Get())
        _ownerX = attacker->GetPosition().x;
    return _ownerX;
}

// Remembered in the same way as the x; a forward x of exactly 0 counts as not flipped.
bool BaseAttackEntity::OwnerFlipped() {
    if (CharacterEntity *attacker = owner.Get())
        _ownerFlipped = attacker->GetForward().x < 0.0f;
    return _ownerFlipped;
}

void BaseAttackEntity::LoadFinish() {
    BaseStageEntity::LoadFinish();
    StartEffect();
}

// An attack without a body keeps its holder's name, and nothing is activated.
void BaseAttackEntity::StartEffect() {
    if (engine::GameObject *body = go.Get()) {
        body->SetActive(true);
        gameObject()->SetName(body->name());
    }
}

void BaseAttackEntity::Clear() {
    // Has to come before the base clear, which gives the body away.
    if (engine::GameObject *body = go.Get())
        body->SetActive(false);
    BaseStageEntity::Clear();
}

void BaseAttackEntity::OnLeaveScene() {
    BaseStageEntity::OnLeaveScene();
}

// A cleared entity has already been through this. The lookup confirms that the id still belongs to
// this object, so another entity registered under it is not removed.
void BaseAttackEntity::OnDestroy() {
    if (isCleared() || !_model)
        return;
    EntityManager *entities = Main::GetEntityManager();
    if (entities && entities->Find(_model->id) == this)
        ReturnBodyAndUnregister();
}

void BaseAttackEntity::Beat(const CharacterList &targets) {
    (void)targets;
}

// Member pointers keyed by shape; SearchArea treats a shape without an entry as having no area.
std::map<ShapeType, BaseAttackEntity::FindHandler> BaseAttackEntity::MakeFindHandlers() {
    return {
        {ShapeType::round, &BaseAttackEntity::FindTargetInRound},
        {ShapeType::half_halfRectangle, &BaseAttackEntity::FindTargetInHalfHalfRectangle},
        {ShapeType::sector, &BaseAttackEntity::FindTargetInSector},
        {ShapeType::halfRectangle, &BaseAttackEntity::FindTargetInHalfRectangle},
        {ShapeType::rectangle, &BaseAttackEntity::FindTargetInRectangle},
    };
}

void BaseAttackEntity::SearchArea(const std::map<ShapeType, FindHandler> &handlers, const BaseShapeInfo *areaShapeInfo,
                                  const HitAmountsInfo &hitAmountsInfo) {
    // A null shape is mapped to end(), so it shares the missing-area branch with an unknown shape
    // and is logged as -1.
    auto it = areaShapeInfo ? handlers.find(areaShapeInfo->aoeShapeType) : handlers.end();
    if (it == handlers.end()) {
        // A record without an area (or a point area) searches nothing; said once per object.
        if (!_loggedMissingArea) {
            _loggedMissingArea = true;
            engine::Log::Error("The attack has no area to search : " + gameObject()->name() + "  shape : " +
                               std::to_string(areaShapeInfo ? static_cast<int>(areaShapeInfo->aoeShapeType) : -1));
        }
        return;
    }
    (this->*(it->second))(*areaShapeInfo, hitAmountsInfo);
}

// The common loop of the shape searches. The test returns a number for each candidate, and those
// at or above keepAtLeast are kept along with it, since the nearest and farthest rules work on
// these items. SelectTargets runs even when nobody was found.
template <class Test>
void BaseAttackEntity::Search(const HitAmountsInfo &hitAmountsInfo, float keepAtLeast, Test &&test) {
    EntityManager *entities = Main::GetEntityManager();
    if (!entities)
        return;
    // Read once, so all candidates are measured from the same point.
    const engine::Vector3 origin = GetAttackPosition();
    std::vector<TargetItem> found;
    for (CharacterEntity *c : entities->GetTargets(this, fieldOfView, false)) {
        if (!c->gameObject()->activeInHierarchy() || !c->CanBeAttack())
            continue;
        // Every character is a point; only the absence of a shape skips it.
        if (!c->shapeData)
            continue;
        float value = test(c->GetSocketPosition(SocketID::BosomSocket), origin);
        if (value >= keepAtLeast)
            found.push_back({c, value});
    }
    SelectTargets(found, hitAmountsInfo);
}

// Angles within 0.001 of 0 or 360 count as unturned, because a rotation can be reported from
// either end of the circle: 359.9995 takes the owner's facing, while 45 is returned as it is.
float BaseAttackEntity::SectorYaw() {
    float yaw = transform()->eulerAngles().y;
    if (std::abs(yaw) > 1e-3f && std::abs(yaw - 360.0f) > 1e-3f)
        return yaw;
    return TargetFindManager::FacingYaw(TargetFindManager::Facing::Fxz, OwnerFlipped());
}

// Unlike the sector, a rectangle ignores the holder's own turn.
float BaseAttackEntity::RectangleYaw() {
    return TargetFindManager::FacingYaw(TargetFindManager::Facing::Fb, OwnerFlipped());
}

void BaseAttackEntity::FindTargetInRound(const BaseShapeInfo &shapeInfo, const HitAmountsInfo &hitAmountsInfo) {
    // A record of another class ends the search here, and Beat is not called; the sector and
    // rectangle searches do the same.
    auto *round = dynamic_cast<const RoundShape *>(&shapeInfo);
    if (!round)
        return;
    float radius = round->radius;
    Search(hitAmountsInfo, kRoundKeep, [radius](const engine::Vector3 &point, const engine::Vector3 &origin) {
        return AreaCheck::CheckPositionInRound(point, origin, radius);
    });
}

void BaseAttackEntity::FindTargetInSector(const BaseShapeInfo &shapeInfo, const HitAmountsInfo &hitAmountsInfo) {
    auto *sector = dynamic_cast<const SectorShape *>(&shapeInfo);
    if (!sector)
        return;
    // Read before the search and captured by value, so the facing is the same for all candidates.
    float yaw = SectorYaw(), halfAngle = sector->halfAngle, radius = sector->radius;
    Search(hitAmountsInfo, 0.0f, [=](const engine::Vector3 &point, const engine::Vector3 &origin) {
        return AreaCheck::CheckPositionInSector(point, origin, yaw, halfAngle, radius);
    });
}

// Shape must have width and length, and the test must accept point, origin, yaw, width and length
// in that order. The callers below differ in just these two arguments.
template <class Shape, class Test>
void BaseAttackEntity::SearchRectangle(const BaseShapeInfo &shapeInfo, const HitAmountsInfo &hitAmountsInfo,
                                       Test &&test) {
    auto *rectangle = dynamic_cast<const Shape *>(&shapeInfo);
    if (!rectangle)
        return;
    float yaw = RectangleYaw(), width = rectangle->width, length = rectangle->length;
    Search(hitAmountsInfo, 0.0f, [=](const engine::Vector3 &point, const engine::Vector3 &origin) {
        return test(point, origin, yaw, width, length);
    });
}

void BaseAttackEntity::FindTargetInRectangle(const BaseShapeInfo &shapeInfo, const HitAmountsInfo &hitAmountsInfo) {
    SearchRectangle<RectangleShape>(shapeInfo, hitAmountsInfo, AreaCheck::CheckPositionInRectangle);
}

void BaseAttackEntity::FindTargetInHalfRectangle(const BaseShapeInfo &shapeInfo, const HitAmountsInfo &hitAmountsInfo) {
    SearchRectangle<HalfRectangleShape>(shapeInfo, hitAmountsInfo, AreaCheck::CheckPositionInHalfRectangle);
}

void BaseAttackEntity::FindTargetInHalfHalfRectangle(const BaseShapeInfo &shapeInfo,
                                                     const HitAmountsInfo &hitAmountsInfo) {
    SearchRectangle<HalfHalfRectangleShape>(shapeInfo, hitAmountsInfo, AreaCheck::CheckPositionInHalfHalfRectangle);
}

// Turns the candidates into the list for Beat according to the rule. The random rule removes drawn
// items from the caller's vector, so it should not be reused as the full search result.
void BaseAttackEntity::SelectTargets(std::vector<TargetItem> &targets, const HitAmountsInfo &hitAmountsInfo) {
    CharacterList chosen;
    switch (hitAmountsInfo.attackAmountsType) {
    case AttackAmountsType::all:
        for (const TargetItem &item : targets)
            chosen.push_back(item.target);
        break;
    case AttackAmountsType::random: {
        engine::Random &random = engine::Engine::Current().random();
        // Draws without putting back: with numbers 3 and two candidates, both are chosen and the
        // third draw is logged and skipped.
        for (int i = 0; i < hitAmountsInfo.numbers; ++i) {
            int count = static_cast<int>(targets.size());
            // The index is used as it is, so the upper bound must be exclusive. With nobody left
            // it serves the log message alone.
            int index = random.Range(0, count);
            if (count == 0) {
                // Kept as designed: a draw with nobody left is logged as an error.
                engine::Log::Error("targetcount : " + std::to_string(count) + "    random : " + std::to_string(index));
                continue;
            }
            chosen.push_back(targets[index].target);
            // Removing the item keeps one victim from being chosen twice.
            targets.erase(targets.begin() + index);
        }
        break;
    }
    case AttackAmountsType::nearest:
        chosen = EntityManager::GetNearestTargets(targets, hitAmountsInfo.numbers);
        break;
    case AttackAmountsType::farest:
        chosen = EntityManager::GetFarestTargets(targets, hitAmountsInfo.numbers);
        break;
    // Ignores the search result: the owner's current target is taken even if it stands outside the
    // area. Without an owner, or with a target at 0 hp, Beat is not called at all.
    case AttackAmountsType::target: {
        CharacterEntity *attacker = owner.Get();
        CharacterEntity *current = attacker ? attacker->target.Get() : nullptr;
        if (!current || current->fightData.hp <= 0)
            return;
        chosen.push_back(current);
        break;
    }
    default:
        return;
    }
    Beat(chosen);
}

// More than a query: each blocking answer also plays the block skill, so ask once per hit. For a
// front block, an owner at x 2 is blocked by a target at 5, while an owner at 7 or at exactly 5 is
// not. If the owner is gone, its remembered x decides.
bool BaseAttackEntity::IsHitOnBlock(CharacterEntity &target) {
    bool blocks =
        target.characterInfo.isBlock || (target.characterInfo.isBlockFront && OwnerX() < target.GetPosition().x);
    if (blocks)
        target.PlayBlockSKill();
    return blocks;
}

// The owner passed on is null once the attacker has gone.
void BaseAttackEntity::AddHitBuffs(CharacterEntity &victim, const std::vector<BuffRateInfo> &buffs) {
    BuffController::RollBuffs(victim, buffs, owner.Get());
}

// The combat data is the launch copy, while the attacker is looked up now and may be null. Derived
// classes test the result for more than 0 before they record a victim or roll buffs.
int BaseAttackEntity::Hurt(CharacterEntity &victim, const BeatenModel *beatenInfo,
                           const BeatenEffectModel *beatenEffectInfo, float percent) {
    return victim.BeatenBackClient(_fightData, owner.Get(), beatenInfo, beatenEffectInfo, percent);
}

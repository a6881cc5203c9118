/*
 * Carries a battle character from loaded body through fighting and walking to death, revival and
 * removal. LoadFinish builds the controllers and copies the body's CharacterResource; Update then
 * drives them in a fixed order and ends with the walking step. Damage comes in through
 * BeatenBackClient, which calls Dead at zero health, while Clear is the separate step that
 * unregisters the entity. The fields state, fightData.hp, _isDying and characterInfo.isDead record
 * how far a life has gone, and many methods test them before acting. Controllers exist only after
 * loading, hence the null tests.
 */
#include "battle/entity/CharacterEntity.h"

#include <algorithm>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/NotificationManager.h"
#include "battle/ai/AIController.h"
#include "battle/animation/BeatenController.h"
#include "battle/animation/StateController.h"
#include "battle/buff/BuffController.h"
#include "battle/entity/BaseAttackEntity.h"
#include "battle/entity/BaseStageEntity.h"
#include "battle/entity/CharacterHud.h"
#include "battle/entity/EffectEntity.h"
#include "battle/entity/EffectModel.h"
#include "battle/entity/EffectModelPool.h"
#include "battle/manager/EntityManager.h"
#include "battle/skill/SkillController.h"
#include "battle/skill/SkillObject.h"
#include "battle/skill/Spotlight.h"
#include "battle/talent/TalentManager.h"
#include "data/BaseBuffModel.h"
#include "data/BeatenEffectModel.h"
#include "data/CharacterResource.h"
#include "data/SocketID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"

namespace {

constexpr float kHitEffectSeconds = 0.5f;
constexpr float kReviveEffectSeconds = 10.0f;
constexpr float kBeatenEffectSeconds = 2.0f;
// The shadow lives as long as its character.
constexpr float kShadowSeconds = 10000000.0f;
constexpr float kReviveDelay = 1.5f;
// Compared with squared distances, so it stands for half a unit.
constexpr float kArrived = 0.25f;
constexpr const char *kReviveEffect = "Go/state_effect/revive/revive";
constexpr const char *kShadowEffect = "Go/dianji/yingzi";
const engine::Vector3 kReviveEffectOffset(0, 0.5f, 0);

float FrameTime() {
    return engine::Engine::Current().time().deltaTime();
}

void DealTalent(TalentType type, CharacterEntity *entity) {
    if (TalentManager *talents = Main::GetTalentManager())
        talents->Deal(type, TalentModel{entity});
}

} // namespace

CharacterEntity::CharacterEntity() = default;
CharacterEntity::~CharacterEntity() = default;

std::string CharacterEntity::HolderName() const {
    return gameObject()->name();
}

// The body's name lacks the id suffix that LoadFinish adds to the holder's.
std::string CharacterEntity::PartyName() const {
    engine::GameObject *body = go.Get();
    return body ? body->name() : HolderName();
}

void CharacterEntity::LoadFinish() {
    BaseEntity::LoadFinish();
    engine::GameObject *body = go.Get();
    // Without a body no controllers are made, and the methods below rely on their null tests.
    if (!body)
        return;
    // The base call has just given the holder the body's name, so a body "knight" with id 7 makes
    // the holder "knight_7".
    gameObject()->SetName(gameObject()->name() + "_" + std::to_string(id()));
    stateController = std::make_unique<StateController>();
    stateController->OnInit(this);
    beatenController = std::make_unique<BeatenController>(this);
    fightData.OnInit(this);
    characterInfo.OnInit(this);
    if (auto *resource = body->GetComponentInChildren<CharacterResource>(true)) {
        // Order matters: GetSocket uses the socket id as an index into this list.
        for (const auto &socket : resource->socketList)
            socketList.push_back(socket);
        normalSkillList.insert(normalSkillList.end(), resource->normalSkillList.begin(),
                               resource->normalSkillList.end());
        skillList.insert(skillList.end(), resource->skillList.begin(), resource->skillList.end());
        // Dealt when the skill lists are filled but skillController is not yet built from them.
        // The characterInfo fields assigned below overwrite whatever was set in them before.
        if (TalentManager *talents = Main::GetTalentManager())
            talents->Deal(type, TalentModel{this});
        characterInfo.progressHeight = resource->progressHeight;
        characterInfo.characterType = resource->characterType;
        characterInfo.enemyCanBeiXunhua = resource->enemyCanBeiXunhua;
        characterInfo.canBeHitBack = resource->canBeHitback;
        characterInfo.canBeAttack = resource->canBeAttack;
        characterInfo.isBlock = resource->isBlock;
        characterInfo.isBlockFront = resource->isBlockFront;
        characterInfo.blockSkillId = resource->blockSkillId;
        characterInfo.enemyType = resource->enemyType;
        characterInfo.effectScale = resource->effectScale;
        characterInfo.missTime = resource->missTime;
        deadSkill = resource->deadSkill;
        if (!resource->aiFile.empty()) {
            aiController = std::make_unique<AIController>();
            // The suffix picks a separate AI file: "wolf" becomes "wolfXunhua" when the flag is
            // set.
            aiController->OnInit(this, resource->aiFile + (_isXunhua ? "Xunhua" : ""));
        }
        // Everything needed has been copied out by now, so no pointer to this component may be
        // kept.
        scene().Destroy(resource);
    }
    skillController = std::make_unique<SkillController>();
    // Has to follow the copying above, which fills both lists.
    skillController->OnInit(this, skillList, normalSkillList);
    buffController = std::make_unique<BuffController>(this);
    // Remembered so that Clear can put the first child's scale back.
    if (body->childCount() > 0)
        _originalScale = body->child(0)->transform()->localScale();
}

void CharacterEntity::Update() {
    // Comes before the resource poll, so a frozen character does not pick up its loaded template
    // until it is thawed.
    if (isStop() || characterInfo.isDead)
        return;
    UpdateResourceRequest();
    if (stateController)
        stateController->Update();
    float dt = FrameTime();
    // Runs ahead of the health test, so a skill started by Dead keeps advancing at zero health,
    // while AI, buffs and walking stop.
    if (skillController)
        skillController->OnUpdate(dt);
    if (fightData.hp <= 0)
        return;
    if (aiController)
        aiController->OnUpdate(dt);
    if (buffController)
        buffController->OnUpdate(dt);
    if (beatenController)
        beatenController->OnUpdate();
    MoveToDestination();
}

// Applies one hit and returns the damage dealt, which is 0 for an immune or already dead
// character.
int CharacterEntity::BeatenBackClient(FightData &attackerFightData, CharacterEntity *attacker,
                                      const BeatenModel *beatenInfo, const BeatenEffectModel *beatenEffectModel,
                                      float skillCof) {
    (void)beatenInfo;
    BeatenController::Bright(spriteRenderer.Get());
    // An immune character has already had the Bright call, but shows no hit effect and loses no
    // health.
    if (characterInfo.immuneDamageIndex > 0)
        return 0;
    int damage = 0;
    if (state != StateType::DeadState && fightData.hp > 0) {
        damage = attackerFightData.Calculate(*this, skillCof);
        // Neither side is clamped: 30 health and 50 damage leave -20 and return 50. Later tests
        // therefore compare with <= 0 and not with 0.
        fightData.hp -= damage;
        ShowProgress();
        if (fightData.hp <= 0) {
            // The victim is taken through Dead before the attacker's kill talents run, so those
            // already see it in DeadState.
            Dead();
            if (attacker)
                attacker->KillTarget(this);
        } else if (!isEnemy) {
            DealTalent(TalentType::RootTalent, this);
        }
    }
    // Also reached when the target was dead before the hit, so the effect still appears with 0
    // damage.
    if (beatenEffectModel && !beatenEffectModel->effectName.empty()) {
        engine::Vector3 at = GetSocketPosition(beatenEffectModel->socketID);
        if (EffectEntity *effect = EffectEntity::Spawn(beatenEffectModel->effectName, kHitEffectSeconds))
            effect->transform()->SetPosition(at);
    }
    return damage;
}

void CharacterEntity::KillTarget(CharacterEntity *killed) {
    (void)killed;
    // Kill talents belong to the player's side; an enemy's kill triggers nothing.
    if (isEnemy)
        return;
    DealTalent(TalentType::FightingTalent, this);
    DealTalent(TalentType::BloodThirstyTalent, this);
}

bool CharacterEntity::IsStateHeld() const {
    return _isDying || state == StateType::DeadState || state == StateType::ControlState;
}

void CharacterEntity::Dead() {
    // Once per death: a second call (a damage tick, a kill event) would restart the death and
    // skip its pending clear.
    if (_isDying || state == StateType::DeadState)
        return;
    // Raised first, because state changes only at the end and the calls in between could lead back
    // here.
    _isDying = true;
    // Goes up on death and again on revival, so a value noted earlier no longer matches once this
    // life has ended.
    ++_lifeGeneration;
    Spotlight::EndAll(*this);
    if (state == StateType::SkillState)
        StopCurrentSkill();
    // A tap skill still waiting for its aim goes with its caster.
    if (skillController)
        skillController->CancelTapWait();
    if (aiController)
        aiController->StopAI();
    if (buffController)
        buffController->ClearAllBuffs();
    SetMoveEffectDisable();
    // Played before state becomes DeadState and without moving to a target; 0 stands for no such
    // skill.
    if (deadSkill != 0)
        PlaySkill(deadSkill, false);
    if (stateController) {
        // An inactive holder (a guard switched out) cannot host the one-frame wait.
        if (gameObject()->activeInHierarchy())
            StartSequence(StateController::AddDeadCor(this, false));
        else
            stateController->AddDead(false);
    }
    // Listed characters drop their target so that they do not go on aiming at a dead one; handles
    // of vanished characters are skipped.
    for (const auto &handle : attractList)
        if (CharacterEntity *holder = handle.Get())
            holder->target = {};
    attractList.clear();
    // Set last because the SkillState test above needs the old value; until here _isDying blocks a
    // second death.
    state = StateType::DeadState;
}

void CharacterEntity::Clear() {
    if (characterInfo.isDead)
        return;
    // Raised before the teardown, so a Clear arriving from one of the calls below returns at once.
    // Revive lowers it again.
    characterInfo.isDead = true;
    Spotlight::EndAll(*this);
    if (skillController)
        skillController->CancelTapWait();
    BaseEntity::Clear();
    // Undoes scaling done during the fight, using the value LoadFinish recorded.
    if (engine::GameObject *body = go.Get(); body && body->childCount() > 0)
        body->child(0)->transform()->SetLocalScale(_originalScale);
    ClearYingzi();
    fightData.hp = 0;
    ShowProgress();
    CharacterHud::RemoveHpBar(*this);
    ClearAttackChildren();
    // Kept last, since unregistering ends the entity and nothing after it may rely on the holder.
    if (EntityManager *entities = Main::GetEntityManager())
        entities->RemoveEntity(id());
}

void CharacterEntity::ClearAttackChildren() {
    // A melee hit area rides under a socket: it ends with its caster instead of dying unseen.
    for (BaseAttackEntity *attack : gameObject()->GetComponentsInChildren<BaseAttackEntity>(true))
        attack->Clear();
}

// Unlike Clear, this neither tests nor raises isDead, and it leaves the child's scale and the
// attack children alone. It does drop the move marker.
void CharacterEntity::OnLeaveScene() {
    if (skillController)
        skillController->CancelTapWait();
    // Qualified, so only the asset reference is released and the full Clear above is not entered.
    BaseEntity::Clear();
    ClearYingzi();
    SetMoveEffectDisable();
    fightData.hp = 0;
    ShowProgress();
    CharacterHud::RemoveHpBar(*this);
    if (EntityManager *entities = Main::GetEntityManager())
        entities->RemoveEntity(id());
}

void CharacterEntity::OnDeSpawn() {
    SetMoveEffectDisable();
}

void CharacterEntity::Revive() {
    // Together with the resets below this opens a new life: Dead and Clear work again only once
    // _isDying, isDead and state are back.
    ++_lifeGeneration;
    _isDying = false;
    characterInfo.isDead = false;
    state = StateType::IdleState;
    if (aiController)
        aiController->StartAI();
    // Has to come before PlayIdleAnimation, which does nothing at zero health.
    fightData.hp = fightData.maxHP;
    ShowProgress();
    // Virtual, so each kind can rejoin its own lists; a CallEntity adds itself to the team here.
    OnSpawn();
    if (engine::SpriteRenderer *main = spriteRenderer.Get())
        main->material().SetColor("_Color", engine::Color::White());
    PlayIdleAnimation(true);
    // Without a head socket the effect gets no parent and appears half a unit above the
    // character's position.
    engine::GameObject *head = GetSocket(SocketID::HeadSocket);
    engine::Vector3 at = GetSocketPosition(SocketID::HeadSocket) + kReviveEffectOffset;
    if (EffectEntity *effect =
            EffectEntity::Spawn(kReviveEffect, kReviveEffectSeconds, head ? head->transform() : nullptr))
        effect->transform()->SetPosition(at);
}

// Takes a handle because the entity may be destroyed during the wait of 1.5 seconds; in that case
// nothing happens.
engine::Sequence CharacterEntity::ReviveCor(engine::Handle<CharacterEntity> entity) {
    co_await engine::WaitSeconds(kReviveDelay);
    if (CharacterEntity *character = entity.Get())
        character->Revive();
}

void CharacterEntity::AddYingziEffect() {
    if (!characterInfo.canBeAttack)
        return;
    engine::GameObject *root = GetSocket(SocketID::RootSocket);
    // A body without a root socket carries the shadow itself, after GetSocket has logged the gap.
    engine::GameObject *parent = root ? root : go.Get();
    EntityManager *entities = Main::GetEntityManager();
    if (!parent || !entities)
        return;
    std::shared_ptr<EffectModel> record = EffectModelPool::GetInstance().Pop();
    record->play = true;
    record->push = true;
    // Ten million seconds is about 115 days, so in practice ClearYingzi is what ends the effect.
    record->duration = kShadowSeconds;
    record->isOnSocket = true;
    record->path = kShadowEffect;
    record->id = entities->CreateID();
    record->target = parent->transform();
    record->localPosition = engine::Vector3::Zero();
    EffectEntity *shadow = entities->OnSpawn<EffectEntity>(record);
    if (!shadow)
        return;
    // Kept as a handle, so the shadow may disappear first without leaving a dangling pointer.
    _yingzi = shadow;
    shadow->transform()->SetParent(parent->transform(), false);
    shadow->transform()->SetLocalPosition(engine::Vector3::Zero());
}

void CharacterEntity::ClearYingzi() {
    if (EffectEntity *shadow = _yingzi.Get())
        shadow->Clear();
    // Emptied so that a repeated call finds nothing to clear.
    _yingzi = {};
}

engine::GameObject *CharacterEntity::GetSocket(int socketId) const {
    if (socketId >= 0 && socketId < static_cast<int>(socketList.size()))
        if (engine::GameObject *socket = socketList[socketId].Get())
            return socket;
    // Reached for an id outside the list as well as for a socket object that no longer exists.
    engine::Log::Error("socketList : " + std::to_string(socketList.size()) +
                       "   socketId : " + std::to_string(socketId) + "   name : " + HolderName());
    return nullptr;
}

// Falls back to the character's own position, so callers get a usable point even without the
// socket.
engine::Vector3 CharacterEntity::GetSocketPosition(int socketId) const {
    if (engine::GameObject *socket = GetSocket(socketId))
        return socket->transform()->position();
    return GetPosition();
}

engine::Vector3 CharacterEntity::GetAttackPosition() const {
    int bosom = SocketID::BosomSocket;
    // Reads the list directly and not through GetSocket, so a body lacking this socket falls back
    // without an error in the log.
    if (bosom < static_cast<int>(socketList.size()))
        if (engine::GameObject *socket = socketList[bosom].Get())
            return socket->transform()->position();
    return GetPosition();
}

bool CharacterEntity::CanBeAttack() const {
    engine::GameObject *body = go.Get();
    // The body must be active together with its parents, and a position exactly on the bound still
    // passes.
    if (!body || !body->activeInHierarchy() || body->transform()->position().x > kAttackBound)
        return false;
    if (state == StateType::DeadState || fightData.hp <= 0)
        return false;
    return characterInfo.canBeAttack;
}

// The same tests as CanBeAttack but with another bound, so the two answers can differ for one
// position.
bool CharacterEntity::CanMoveTo() const {
    engine::GameObject *body = go.Get();
    if (!body || !body->activeInHierarchy() || body->transform()->position().x > kMoveToBound)
        return false;
    if (state == StateType::DeadState || fightData.hp <= 0)
        return false;
    return characterInfo.canBeAttack;
}

void CharacterEntity::SetDark() {
    BaseEntity::SetDark();
    // An inactive holder is skipped, so its AI keeps whatever state it had.
    if (aiController && gameObject()->activeInHierarchy())
        aiController->StopAI();
}

void CharacterEntity::SetBright() {
    BaseEntity::SetBright();
    // While another freeze reason is held, Update still returns early and the restarted AI gets no
    // updates until that reason goes.
    if (aiController && gameObject()->activeInHierarchy())
        aiController->StartAI();
}

// Takes a position in the controller's skill list, not a skill id, and returns whether the skill
// was started.
bool CharacterEntity::PlaySpecialSkill(int index) {
    // A control buff holds the character until it ends.
    if (state == StateType::ControlState)
        return false;
    // Happens before the tests below, so a running skill ends even when the new one is then
    // refused.
    if (state == StateType::SkillState)
        StopCurrentSkill();
    if (!skillController || index < 0 || index >= static_cast<int>(skillController->skillList.size()) ||
        characterInfo.islock)
        return false;
    SetMoveEffectDisable();
    int skillId = skillController->skillList[index];
    if (skillController->IsLevelUnlock(skillId))
        return skillController->PlaySkill(skillId, true);
    std::string line = "entity : " + HolderName() + ",技能: " + std::to_string(skillId) + " 未解锁";
    // A skill still cooling down is refused as expected (the crystal's counter meets a second
    // hit in the frame it was cast); only a locked or missing one is something wrong.
    const SkillObject *skill = skillController->Find(skillId);
    if (skill && skill->isInCD)
        engine::Log::Info(line);
    else
        engine::Log::Error(line);
    return false;
}

// Takes a skill id and, unlike PlaySpecialSkill, does not stop a running skill first. A refused
// call leaves the move marker in place.
void CharacterEntity::PlaySkill(int skillID, bool needMove) {
    if (characterInfo.islock || state == StateType::ControlState)
        return;
    SetMoveEffectDisable();
    if (skillController)
        skillController->PlaySkill(skillID, needMove);
}

void CharacterEntity::StopCurrentSkill() {
    Spotlight::EndAll(*this);
    if (skillController)
        skillController->StopCurrentSkill();
}

void CharacterEntity::PlayBlockSKill() {
    // An id of 0 means there is no block skill, and a running skill is not interrupted for one.
    if (characterInfo.blockSkillId != 0 && state != StateType::SkillState)
        PlaySkill(characterInfo.blockSkillId, false);
}

void CharacterEntity::PlaySkillRandom() {
    if (state == StateType::SkillState || normalSkillList.empty())
        return;
    // The upper bound is excluded, so three skills give an index from 0 to 2; the empty list was
    // turned away above.
    int index = engine::Engine::Current().random().Range(0, static_cast<int>(normalSkillList.size()));
    PlaySkill(normalSkillList[index], false);
}

engine::Sequence CharacterEntity::PlaySkillCor(engine::Handle<CharacterEntity> entity, int skillID, bool needMove) {
    co_await engine::NextFrame{};
    // Goes straight to the controller, so the lock and control tests in PlaySkill do not apply
    // here.
    if (CharacterEntity *character = entity.Get(); character && character->skillController)
        character->skillController->PlaySkill(skillID, needMove);
}

void CharacterEntity::RoundSkillCD(int skillID, float cd) {
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->SendNotification(GlobalUIVariables::SetArmBtnCDState, NotificationArgs{skillID, cd});
}

void CharacterEntity::AddCallEntity(int index, CharacterEntity *callEntity) {
    callEntityList[index] = callEntity;
}

void CharacterEntity::AddAnimation(const std::string &animationName, bool needSwitch) {
    if (stateController)
        stateController->AddAnimation(animationName, needSwitch);
}

bool CharacterEntity::CanBuffBeAdded(const BaseBuffModel &buffModel) const {
    // The strictest answer; CallEntity widens it by asking its owner.
    return buffModel.buffTargetType == BuffTargetType::All;
}

void CharacterEntity::AddBuff(int buffID, CharacterEntity *attacker, bool isInHalo) {
    if (state == StateType::DeadState || !buffController)
        return;
    buffController->AddBuff(buffID, attacker, isInHalo);
}

void CharacterEntity::RemoveBuff(int buffID) {
    if (buffController)
        buffController->RemoveBuff(buffID);
}

void CharacterEntity::ShowCritLabel(int value) {
    CharacterHud::ShowDamageLabel(*this, CharacterHud::LabelKind::critBloodLabel, value, {0, 1, 0},
                                  engine::Color::Green());
}

void CharacterEntity::SkillFinishEvent() {
    // From here on MoveToByMouse may break off the skill to walk.
    characterInfo.skillCanConcel = true;
}

void CharacterEntity::PlayBeatenAnimationAndEffect(int beatenType, const BeatenModel *beatenModel,
                                                   const BeatenEffectModel *beatenEffectModel) {
    (void)beatenModel;
    if (beatenType != 1)
        return;
    if (stateController)
        stateController->AddBeatenBack();
    if (!beatenEffectModel || beatenEffectModel->effectName.empty())
        return;
    // Tested here because GetSocketPosition would otherwise log an error and put the effect at the
    // character's position; this way there is no effect.
    if (beatenEffectModel->socketID < 0 || beatenEffectModel->socketID >= static_cast<int>(socketList.size()))
        return;
    engine::Vector3 at = GetSocketPosition(beatenEffectModel->socketID);
    if (EffectEntity *effect = EffectEntity::Spawn(beatenEffectModel->effectName, kBeatenEffectSeconds))
        effect->transform()->SetPosition(at);
}

void CharacterEntity::MoveTo(const engine::Vector3 &position) {
    engine::Vector3 from = GetPosition();
    // A target 0.5 away has a squared distance of 0.25 and counts as reached, so no walk starts.
    if ((position - from).SqrMagnitude() <= kArrived)
        return;
    PlayMoveAnimation();
    _destination = position;
    // Normalised to length one; MoveToDestination relies on that to turn speed into distance.
    _direction = (position - from).Normalized();
}

// Redirects without an animation or an arrival test, so the character only walks there if it is in
// MoveState.
void CharacterEntity::MoveToPosition(const engine::Vector3 &position) {
    _destination = position;
    _direction = (position - GetPosition()).Normalized();
}

void CharacterEntity::GoAhead() {
    // One unit to the left is beyond the arrival distance, so MoveTo accepts it each time.
    MoveTo(GetPosition() + engine::Vector3(-1, 0, 0));
}

void CharacterEntity::MoveTowards(const engine::Vector2 &angle) {
    (void)angle;
    PlayMoveAnimation();
}

void CharacterEntity::PlayMoveAnimation() {
    // Skipped when already moving, so repeated orders do not restart the animation.
    if (fightData.hp > 0 && state != StateType::MoveState && stateController)
        stateController->AddAnimation(stateController->moveAnimationName, true);
}

void CharacterEntity::PlayIdleAnimation(bool needSwitch) {
    if (fightData.hp <= 0)
        return;
    if (stateController)
        stateController->AddAnimation(stateController->idleAnimationName, needSwitch);
    if (engine::GameObject *body = go.Get())
        body->transform()->SetLocalRotation(engine::Quaternion::Identity());
}

void CharacterEntity::EndMove(bool success) {
    (void)success;
    // Another state may have replaced the walk, and idle must not override it; the marker is
    // dropped either way.
    if (state == StateType::MoveState)
        PlayIdleAnimation(true);
    SetMoveEffectDisable();
}

engine::Sequence CharacterEntity::EndMoveCor(engine::Handle<CharacterEntity> entity, bool success) {
    (void)success;
    co_await engine::NextFrame{};
    // State is read again after the frame, since a skill or a death may have begun meanwhile.
    if (CharacterEntity *character = entity.Get(); character && character->state == StateType::MoveState)
        character->PlayIdleAnimation(true);
}

// Walks to the marker in moveEffect, which must be set beforehand. Every refusal goes through
// SetMoveEffectDisable, so no marker stays visible for an order that was not taken.
void CharacterEntity::MoveToByMouse() {
    if (characterInfo.islock) {
        SetMoveEffectDisable();
        return;
    }
    if (state == StateType::SkillState) {
        // A running skill is broken off only after SkillFinishEvent has allowed it; before that
        // the order is dropped.
        if (!characterInfo.skillCanConcel) {
            SetMoveEffectDisable();
            return;
        }
        StopCurrentSkill();
    }
    if (state == StateType::ControlState) {
        SetMoveEffectDisable();
        return;
    }
    BaseStageEntity *marker = moveEffect.Get();
    if (!marker) {
        SetMoveEffectDisable();
        return;
    }
    characterInfo.refreshSkillIntervelWhenMove = true;
    characterInfo.isMoveToPoint = true;
    MoveTo(marker->transform()->position());
}

void CharacterEntity::SetMoveEffectDisable() {
    if (moveEffect.IsEmpty())
        return;
    // Only hidden, not cleared, so its owner can show it again. Letting go of the handle makes the
    // next call return at once.
    if (BaseStageEntity *marker = moveEffect.Get())
        marker->gameObject()->SetActive(false);
    characterInfo.isMoveToPoint = false;
    moveEffect = {};
}

void CharacterEntity::MoveToDestination() {
    if (state != StateType::MoveState)
        return;
    engine::GameObject *body = go.Get();
    if (!body)
        return;
    engine::Vector3 at = body->transform()->position();
    // Turns the sprite toward the destination, which is also what GetForward reports.
    if (engine::SpriteRenderer *main = spriteRenderer.Get())
        main->flipX = at.x > _destination.x;
    if ((at - _destination).SqrMagnitude() < kArrived) {
        EndMove(true);
        return;
    }
    // As _direction has length one, t is the distance walked this frame: a speed of 3 over 0.02
    // seconds gives 0.06 units. The clamp limits a long frame to one unit.
    float t = std::clamp(FrameTime() * fightData.speed, 0.0f, 1.0f);
    body->transform()->SetPosition(engine::Vector3::LerpUnclamped(at, at + _direction, t));
}

/*
 * Carries an enemy from its spawn to the rewards of its death. Spawn fills the kind fields,
 * LoadFinish turns the table row and the difficulty into fight data, and Update counts a summoned
 * enemy down. Dead cuts the links to its target and to the player's selection, pays the immediate
 * drops and starts a sequence that outlasts the call for the delayed ones. Clear is the other way
 * out: it pays nothing itself and does nothing once isDead is set.
 */
#include "battle/entity/EnemyEntity.h"

#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/animation/BeatenController.h"
#include "battle/entity/BaseStageEntity.h"
#include "battle/entity/kindSupport.h"
#include "battle/entity/mainHost.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/talent/TalentManager.h"
#include "data/BaseBuffModel.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "data/SocketID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "progress/CoinManager.h"
#include "progress/LevelManager.h"
#include "progress/enemyDeathProgress.h"
#include "progress/progressSettings.h"

namespace {

constexpr int kSniper = 201;
constexpr int kHunter = 400;

struct DropRange {
    int min;
    int max;
};
// Each row belongs to a difficulty from 0 to 4. The max is exclusive, so {1, 4} yields 1 to 3
// before any scaling by rank.
constexpr DropRange kGold[] = {{1, 4}, {2, 5}, {2, 7}, {3, 10}, {4, 12}};
constexpr DropRange kDiamonds[] = {{1, 3}, {2, 5}, {2, 6}, {3, 8}, {3, 9}};
constexpr float kDiamondChance = 0.2f;

// Guards the index into the two drop tables, which have five rows each.
bool InDifficulties(int difficulty) {
    return difficulty >= 0 && difficulty < 5;
}

enemydeath::Rank RankOf(EnemyType type) {
    switch (type) {
    case EnemyType::Jingying:
        return enemydeath::Rank::Elite;
    case EnemyType::Boss:
        return enemydeath::Rank::Boss;
    default:
        return enemydeath::Rank::Normal;
    }
}

// The rolls in these methods share one source, so adding or removing a draw shifts the results of
// the draws after it.
engine::Random &Draws() {
    return progress::RandomSource();
}

} // namespace

float EnemyEntity::HitPointFactor(int difficulty) {
    constexpr float kFactors[] = {1.0f, 1.3f, 1.6f, 2.0f, 2.5f};
    // Difficulty 0 and values out of range give 1.0, so the index never leaves the table;
    // difficulty 3 gives 2.0.
    return difficulty >= 1 && difficulty < 5 ? kFactors[difficulty] : 1.0f;
}

float EnemyEntity::AttackFactor(int difficulty) {
    // Kept: 2.4, not 2.5, for the attacks at difficulty 4, as designed.
    constexpr float kFactors[] = {1.0f, 1.3f, 1.6f, 2.0f, 2.4f};
    return difficulty >= 1 && difficulty < 5 ? kFactors[difficulty] : 1.0f;
}

const EnemyLevelPropertyConfig *EnemyEntity::RowFor(int enemyType, const std::string &requester) {
    const EnemyLevelPropertyConfig *row = EnemyLevelPropertyConfig::GetConfig(enemyType);
    if (!row)
        engine::Log::Error("No enemy row for type " + std::to_string(enemyType) + " (" + requester + ")");
    return row;
}

EnemyEntity *EnemyEntity::Spawn(EntityModel model, const KindFields &fields) {
    EntityManager *entities = Main::GetEntityManager();
    if (!entities)
        return nullptr;
    // The hook holds fields by reference, so it has to run before Spawn returns.
    return entities->OnSpawn<EnemyEntity>(std::move(model), [&fields](EnemyEntity &e) {
        e.type = fields.type;
        e.jingshi = fields.jingshi;
        e.round = fields.round;
        e.isCall = fields.isCall;
        e.duration = fields.duration;
        e.owner = fields.owner;
    });
}

void EnemyEntity::LoadFinish() {
    CharacterEntity::LoadFinish();
    entityType = EntityType::EnemySoldier;
    shapeData = std::make_unique<BaseShapeInfo>();
    isEnemy = true;
    // The type, shape and side are set before this test, so an enemy without a body still carries
    // them.
    if (!go)
        return;
    AddYingziEffect();
    SetLayer("Enemy", gameObject());
    const EnemyLevelPropertyConfig *row = RowFor(type, "enemy " + gameObject()->name() + " cannot be set up");
    // Without a row there are no stats to fight with, so the enemy is removed instead of staying
    // on the field half set up.
    if (!row) {
        Clear();
        return;
    }
    int difficulty = LevelManager::difficulty;
    // The cast drops the fraction: 101 hit points at difficulty 4 become 252.5 and then 252.
    int64_t hitPoints = static_cast<int64_t>(static_cast<float>(row->hp) * HitPointFactor(difficulty));
    float attack = AttackFactor(difficulty);
    // Only the two attack values take the attack factor; defence, crit and speed come from the row
    // unscaled.
    fightData.setAttr(AttributeType::PHYSICS_AP, static_cast<int>(static_cast<float>(row->atk) * attack));
    fightData.setAttr(AttributeType::MAGIC_AP, static_cast<int>(static_cast<float>(row->mag) * attack));
    fightData.setAttr(AttributeType::PHYSICS_DEF, row->def);
    fightData.setAttr(AttributeType::MAGIC_DEF, row->mag_def);
    fightData.setAttr(AttributeType::CRIT, row->crt);
    fightData.setAttr(AttributeType::SPEED, static_cast<int>(row->speed));
    fightData.SetHitPoints(hitPoints, hitPoints);
    isMagic = row->isMagic == 1;
    fightData.refreshFightPerData();
    ShowProgress();
    // The battle can end while the body loads, so an enemy completing its load after that is
    // cleared here.
    if (!Main::isFighting)
        Clear();
}

void EnemyEntity::Update() {
    CharacterEntity::Update();
    if (!isCall || characterInfo.isDead || fightData.hp <= 0)
        return;
    // Kept: a summoned enemy's lifetime runs down while frozen too, as designed.
    duration -= kinds::FrameTime();
    if (duration <= 0.0f) {
        // Zeroing hp first makes the death look like any other, and the test above then keeps
        // later frames from getting here again.
        fightData.hp = 0;
        Dead();
    }
}

int EnemyEntity::BeatenBackClient(FightData &attackerFightData, CharacterEntity *hitter, const BeatenModel *beatenInfo,
                                  const BeatenEffectModel *beatenEffectModel, float skillCof) {
    // An enemy with immuneBack takes hits only from a front-line hitter; a hit without a hitter is
    // refused too. The return skips damage, talent hooks and reaction alike.
    if (characterInfo.immuneBack && !(hitter && hitter->characterInfo.isFront))
        return 0;
    int damage = CharacterEntity::BeatenBackClient(attackerFightData, hitter, beatenInfo, beatenEffectModel, skillCof);
    // The talent hooks run on every hit, also one that dealt nothing.
    if (TalentManager *talents = Main::GetTalentManager(); talents && hitter) {
        if (characterInfo.characterType == CharacterType::fly && hitter->type == kSniper)
            AddBuff(talents->controlFlyBuffId, hitter, true);
        // The draw is made only when both type tests pass. It gives 0 to 99, so a percent of 30
        // succeeds on 0 to 29.
        if (characterInfo.characterType == CharacterType::dun && hitter->type == kHunter &&
            Draws().Range(0, 100) < talents->controlShieldPercent)
            AddBuff(talents->controlShieldBuffId, hitter, true);
    }
    if (beatenController)
        beatenController->SelectReaction(beatenInfo, hitter);
    return damage;
}

void EnemyEntity::Dead() {
    // A second call during or after the death stops here, so the drops are not paid twice.
    if (IsDying() || state == StateType::DeadState)
        return;
    if (CharacterEntity *held = target.Get()) {
        // The link is cut from both sides: the held character forgets this enemy as an attracted
        // one, and drops it as a target only if it still aims at it.
        engine::Handle<CharacterEntity> self(this);
        std::erase(held->attractList, self);
        if (held->target.Get() == this)
            held->target = {};
    }
    target = {};
    if (SelfTeamManager *team = Main::GetSelfTeamManager(); team && team->target.Get() == this)
        Dark();
    CharacterEntity::Dead();
    ShowProgress();
    // The points are taken now because the gold and diamonds appear after a delay, when the body
    // may have moved or gone.
    DropPoints at{GetSocketPosition(SocketID::BosomSocket), GetSocketPosition(SocketID::HeadSocket), GetPosition()};
    mainhost::Start(DeadAudioCor(type, characterInfo.enemyType, characterInfo.canBeAttack, at), *this);
    DropAtDeath(at);
    if (EnemyTeamManager *enemies = Main::GetEnemyTeamManager())
        enemies->StartRemoveEnemy(this);
}

void EnemyEntity::DropAtDeath(const DropPoints &at) {
    const EnemyLevelPropertyConfig *row = RowFor(type, "the death of " + gameObject()->name());
    EnemyType rank = characterInfo.enemyType;
    // A missing row counts as a cost of 0, and the death is still recorded.
    enemydeath::Result result = enemydeath::Record(type, row ? row->cost : 0, RankOf(rank), Draws().Value());
    kinds::Notify(GlobalUIVariables::SetJingshiValue,
                  NotificationArgs{CoinManager::GetInstance().GetCoin(CoinType::jingshi)});
    if (result.medalDropped)
        kinds::Notify(GlobalUIVariables::DropXunzhang, NotificationArgs{at.bosom, at.body + engine::Vector3(1, 0, 0)});
    // A type other than -1 means a stone has already dropped, so no further one is rolled until
    // the value is set back to -1. Normal enemies never get this far.
    if (MyGameManager::dropTianfushiType != -1 || rank == EnemyType::Normal)
        return;
    TalentManager *talents = Main::GetTalentManager();
    if (!talents)
        return;
    if (std::optional<::DropTalentItem> stone = talents->DropTalentItem()) {
        MyGameManager::dropTianfushiType = stone->talentType;
        kinds::Notify(GlobalUIVariables::DropTianfushi, NotificationArgs{stone->talentType, stone->talentLevel,
                                                                         at.bosom, at.body + engine::Vector3(1, 0, 0)});
    }
}

// Being static and taking its parameters by value, the sequence never touches the enemy, which may
// be gone when the wait ends.
engine::Sequence EnemyEntity::DeadAudioCor(int enemyType, EnemyType rank, bool canBeAttack, DropPoints at) {
    co_await engine::WaitSeconds(kDropDelay);
    if (const EnemyLevelPropertyConfig *row = EnemyLevelPropertyConfig::GetConfig(enemyType))
        kinds::PlaySound(row->dead_audio);
    // The unattackable pay no gold and no diamonds.
    if (!canBeAttack)
        co_return;
    // Gold and diamonds are rolled separately, so one death can pay both, either or neither. The
    // difficulty is read after the wait, not at the death.
    if (int gold = Roll(GoldOdds(rank, LevelManager::difficulty)); gold > 0) {
        MyGameManager::dropJinbi += gold;
        kinds::Notify(GlobalUIVariables::DropJinbi, NotificationArgs{gold, at.head + engine::Vector3(0, 0.1f, 0)});
    }
    if (int diamonds = Roll(DiamondOdds(rank, LevelManager::difficulty)); diamonds > 0) {
        MyGameManager::dropZuanshi += diamonds;
        kinds::Notify(GlobalUIVariables::DropZuanshi,
                      NotificationArgs{diamonds, at.head + engine::Vector3(0, 0.8f, 0)});
    }
}

EnemyEntity::DropOdds EnemyEntity::GoldOdds(EnemyType rank, int difficulty) {
    if (!InDifficulties(difficulty))
        return {};
    // A boss at difficulty 2 turns {2, 7} into {6, 21}, so it pays 6 to 20 gold with a chance of
    // 0.4.
    int scale = rank == EnemyType::Boss ? 3 : rank == EnemyType::Jingying ? 2 : 1;
    float chance = rank == EnemyType::Boss ? 0.4f : rank == EnemyType::Jingying ? 0.3f : 0.2f;
    return {chance, kGold[difficulty].min * scale, kGold[difficulty].max * scale};
}

EnemyEntity::DropOdds EnemyEntity::DiamondOdds(EnemyType rank, int difficulty) {
    if (rank == EnemyType::Normal || !InDifficulties(difficulty))
        return {};
    // Unlike gold, the amount does not grow with rank: elites and bosses share the same range and
    // chance.
    return {kDiamondChance, kDiamonds[difficulty].min, kDiamonds[difficulty].max};
}

int EnemyEntity::Roll(const DropOdds &odds) {
    // Odds without a chance return before drawing, which also keeps the empty range of a default
    // DropOdds away from Range.
    if (odds.chance <= 0.0f || Draws().Value() >= odds.chance)
        return 0;
    return Draws().Range(odds.min, odds.max);
}

void EnemyEntity::Clear() {
    if (characterInfo.isDead)
        return;
    // The load is stopped first so that it cannot complete on an enemy already cleared.
    _loadCor.Stop();
    if (SelfTeamManager *team = Main::GetSelfTeamManager(); team && team->target.Get() == this)
        Dark();
    // The summoner's list is keyed by the id narrowed to 32 bits, so an entry must be added with
    // the same narrowing to be found here.
    if (CharacterEntity *summoner = owner.Get())
        summoner->callEntityList.erase(static_cast<int32_t>(id()));
    if (EnemyTeamManager *enemies = Main::GetEnemyTeamManager())
        enemies->RemoveEnemy(this);
    CharacterEntity::Clear();
}

void EnemyEntity::OnLeaveScene() {
    CharacterEntity::OnLeaveScene();
    if (EnemyTeamManager *enemies = Main::GetEnemyTeamManager())
        enemies->RemoveEnemy(this);
}

void EnemyEntity::ShowProgress() {
    // A progressHeight of 0 means the enemy has no bar.
    if (characterInfo.progressHeight != 0.0f)
        kinds::RefreshBar(*this, CharacterHud::BarKind::Monster);
}

bool EnemyEntity::CanBuffBeAdded(const BaseBuffModel &buffModel) const {
    // Monster covers everything but a boss, elites included; target types without a case are
    // refused.
    switch (buffModel.buffTargetType) {
    case BuffTargetType::All:
        return true;
    case BuffTargetType::Fly:
        return characterInfo.characterType == CharacterType::fly;
    case BuffTargetType::Dun:
        return characterInfo.characterType == CharacterType::dun;
    case BuffTargetType::Boss:
        return characterInfo.enemyType == EnemyType::Boss;
    case BuffTargetType::Monster:
        return characterInfo.enemyType != EnemyType::Boss;
    default:
        return false;
    }
}

void EnemyEntity::Dark() {
    // This drops whatever is selected, without asking whether it is this enemy. Dead and Clear
    // make that check before calling.
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        team->target = {};
    EnemyTeamManager *enemies = Main::GetEnemyTeamManager();
    BaseStageEntity *marker = enemies ? enemies->selectEffect.Get() : nullptr;
    if (!marker || !marker->body())
        return;
    // The marker is detached as well as hidden, so it does not stay a child of a body that is
    // about to go.
    marker->transform()->SetParent(nullptr);
    marker->body()->SetActive(false);
}

// Only the marker is moved; the team's target has to be set by the caller.
void EnemyEntity::Bright() {
    if (fightData.hp <= 0)
        return;
    EnemyTeamManager *enemies = Main::GetEnemyTeamManager();
    BaseStageEntity *marker = enemies ? enemies->selectEffect.Get() : nullptr;
    engine::GameObject *body = go.Get();
    if (!marker || !marker->body() || !body)
        return;
    marker->body()->SetActive(true);
    marker->transform()->SetParent(body->transform(), false);
    // The position is zeroed after the reparenting, since it is relative to the new parent.
    marker->transform()->SetLocalPosition(engine::Vector3::Zero());
}

/*
 * Carries the hero from its load through death and revival to the end of the battle. LoadFinish
 * registers it and puts it in the front team; Dead takes it out of the team, and Clear later marks
 * it dead and starts the free countdown. Free and paid revival are separate sequences that meet in
 * FinishRevive. Relive stops the free one before it starts the paid one, and Clear and
 * OnLeaveScene stop both, so the two do not overlap. The sequences hold handles because the hero
 * may vanish while they wait.
 */
#include "battle/entity/PlayerEntity.h"

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/animation/StateController.h"
#include "battle/entity/EffectEntity.h"
#include "battle/entity/kindStats.h"
#include "battle/entity/kindSupport.h"
#include "battle/entity/mainHost.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/MyGameManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "battle/skill/SkillController.h"
#include "battle/talent/TalentManager.h"
#include "data/BaseBuffModel.h"
#include "data/CharacterInfoConfig.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "progress/CoinManager.h"

namespace {

constexpr float kIdleCheckSeconds = 0.3f;
constexpr float kReviveEffectSeconds = 5.0f;
constexpr const char *kReviveEffect = "Go/revive_effect/revive_effect";
constexpr const char *kReviveSound = "audio/character/pc/revive";

SelfTeamManager *Team() {
    return Main::GetSelfTeamManager();
}

// Without a game manager the game counts as running.
bool Paused() {
    MyGameManager *game = Main::GetGameManager();
    return game && game->isPause();
}

} // namespace

void PlayerEntity::LoadFinish() {
    CharacterEntity::LoadFinish();
    entityType = EntityType::Player;
    shapeData = std::make_unique<BaseShapeInfo>();
    isEnemy = false;
    // Without a body the hero has its type and side but joins neither the entity manager nor the
    // team.
    if (!go)
        return;
    // The battlefield input picks the hero on its own layer.
    SetLayer("Player", gameObject());
    AddYingziEffect();
    if (EntityManager *entities = Main::GetEntityManager())
        entities->playerEntity = engine::Handle<CharacterEntity>(this);
    kinds::ApplyLevelRow(*this, false);
    // Set after the level row, so the fixed 390 replaces whatever speed the row gave; the refresh
    // comes last to work on the final attributes.
    fightData.setAttr(AttributeType::SPEED, kWalkSpeed);
    fightData.refreshFightPerData();
    ShowProgress();
    OnSpawn();
    // OnSpawn has already put the hero in the front team. The call below repeats that once isFront
    // is set, so AddFront must cope with a hero it already holds.
    characterInfo.isFront = true;
    if (SelfTeamManager *team = Team())
        team->AddFront(this);
}

void PlayerEntity::OnSpawn() {
    gameObject()->SetActive(true);
    if (SelfTeamManager *team = Team())
        team->AddFront(this);
    kinds::Notify(GlobalUIVariables::ResetSkillBtn,
                  NotificationArgs{kSkillButton, static_cast<engine::Component *>(this)});
}

void PlayerEntity::OnDeSpawn() {
    if (SelfTeamManager *team = Team())
        team->RemoveFront(this);
    gameObject()->SetActive(false);
    CharacterHud::UpdateHpBar(*this, CharacterHud::BarKind::PlayerBlue, 0.0f);
    // Characters listed here drop their target, or they would go on aiming at a hero that is
    // switched off.
    for (const auto &handle : attractList)
        if (CharacterEntity *holder = handle.Get())
            holder->target = {};
    attractList.clear();
    SetMoveEffectDisable();
}

void PlayerEntity::Update() {
    CharacterEntity::Update();
    engine::Animator *clips = animator.Get();
    if (!IsLoadFinish || !go || isStop() || state != StateType::SkillState || !clips)
        return;
    // A skill whose clip fell back to idle without finishing would hold the hero for good.
    if (clips->currentClipName().find("idle") == std::string::npos)
        return;
    // Counts down only on frames that show an idle clip. With frames of 0.125 s the 0.3 s run to
    // 0.175, 0.05 and -0.075, so the third such frame returns the hero to idle and refills the
    // time.
    _idleCheckDuration -= kinds::FrameTime();
    if (_idleCheckDuration < 0.0f) {
        state = StateType::IdleState;
        _idleCheckDuration = kIdleCheckSeconds;
    }
}

void PlayerEntity::Dead() {
    // A repeated call while the hero is dying or dead does nothing, so the sound and the team
    // removal happen once per death.
    if (IsDying() || state == StateType::DeadState)
        return;
    CharacterEntity::Dead();
    if (const CharacterInfoConfig *row = CharacterInfoConfig::GetCharacterInfoConfig(type))
        kinds::PlaySound(row->dead_audio);
    ShowProgress();
    if (SelfTeamManager *team = Team())
        team->RemoveFront(this);
    kinds::Notify(GlobalUIVariables::CloseSwitchZhujueViewAction);
}

void PlayerEntity::Clear() {
    // The flag set below makes a second Clear harmless: it cannot restart the countdown.
    if (characterInfo.isDead)
        return;
    // Naming the base class bypasses the hero's own OnDeSpawn with its SetActive(false); the team
    // removal has already been done by Dead.
    CharacterEntity::OnDeSpawn();
    characterInfo.isDead = true;
    // During a fight a rebirth talent may take the death over. Then the shadow stays, the skill
    // button is not locked and no countdown starts.
    if (Main::isFighting)
        if (TalentManager *talents = Main::GetTalentManager();
            talents && talents->Deal(TalentType::RebirthTalent, TalentModel{this}))
            return;
    SetShadowShown(false);
    kinds::Notify(GlobalUIVariables::SetSkillBtnLock,
                  NotificationArgs{kSkillButton, static_cast<engine::Component *>(this)});
    if (skillController)
        skillController->ResetAllCD();
    reliveCor.Stop();
    reliveCor2.Stop();
    reliveCor = mainhost::Start(FreeReviveCor(engine::Handle<PlayerEntity>(this)), *this);
    int firstSkill = skillController && !skillController->skillList.empty() ? skillController->skillList.front() : 0;
    // Announces the first skill, or 0 when there is none, and the whole wait: 14 s of countdown
    // plus 1 s of effect make 15.
    kinds::Notify(GlobalUIVariables::ZhujueDead, NotificationArgs{firstSkill, kFreeReviveSeconds + kReviveEffectWait});
}

void PlayerEntity::OnLeaveScene() {
    // Mended: a revival started before leaving no longer revives the hero of a later battle.
    reliveCor.Stop();
    reliveCor2.Stop();
    CharacterEntity::OnLeaveScene();
    kinds::Notify(GlobalUIVariables::CloseSwitchZhujueViewAction);
    kinds::Notify(GlobalUIVariables::CloseSwitchCareerViewAction);
    kinds::Notify(GlobalUIVariables::CloseShuijingSkillView);
    if (EntityManager *entities = Main::GetEntityManager())
        entities->playerEntity = {};
}

// The move effect goes off only when the cast succeeds; a refused cast leaves it as it was.
bool PlayerEntity::PlaySpecialSkill(int index) {
    bool cast = CharacterEntity::PlaySpecialSkill(index);
    if (cast)
        SetMoveEffectDisable();
    return cast;
}

void PlayerEntity::PlaySpecialSkillBySkillId(int skillId) {
    // Tested even when no skill is running, so a false flag refuses the cast in every state.
    if (!characterInfo.skillCanConcel)
        return;
    if (state == StateType::SkillState)
        StopCurrentSkill();
    PlaySkill(skillId, true);
}

void PlayerEntity::PlaySkill(int skillID, bool needMove) {
    CharacterEntity::PlaySkill(skillID, needMove);
}

void PlayerEntity::MoveTowards(const engine::Vector2 &angle) {
    // Only an idle hero starts to walk here and closes what its skill controller still holds. In
    // other states, such as a running skill, just the direction is stored.
    if (state == StateType::IdleState) {
        PlayMoveAnimation();
        if (skillController) {
            skillController->ResetCD();
            skillController->FinishAnimation();
        }
        SkillFinish();
    }
    _direction = engine::Vector3(angle.x, angle.y, 0);
}

bool PlayerEntity::CanBuffBeAdded(const BaseBuffModel &buffModel) const {
    // Buffs meant for everyone or for the player pass; every other target type is refused.
    return buffModel.buffTargetType == BuffTargetType::All || buffModel.buffTargetType == BuffTargetType::Player;
}

void PlayerEntity::ShowProgress() {
    kinds::RefreshBar(*this, CharacterHud::BarKind::Player);
}

void PlayerEntity::Show3DLabel(int value) {
    CharacterHud::ShowDamageLabel(*this, CharacterHud::LabelKind::heroBloodLabel, value, {0, 0.8f, 0},
                                  engine::Color::Green());
}

void PlayerEntity::NormalSkillFinishEvent() {
    // Kept: the hero's normal-skill finish only writes this line, as designed.
    engine::Log::Error("111111");
}

// Several signs are needed because they appear at different moments: hit points can be gone before
// Dead has run, and isDead is set only in Clear.
bool PlayerEntity::IsDown() const {
    return characterInfo.isDead || IsDying() || state == StateType::DeadState || fightData.hp <= 0;
}

bool PlayerEntity::Relive() {
    if (reliveCor2.IsRunning())
        return false;
    // Paying to revive a living hero would only take the spar.
    if (!IsDown())
        return false;
    // Payment is the last check, since a refusal after it would cost the player the spar for
    // nothing. Once paid, the free countdown is stopped, or it would revive the hero a second
    // time.
    if (!CoinManager::GetInstance().UseCoin(CoinType::jingshi, kReliveCost))
        return false;
    reliveCor.Stop();
    reliveCor2 = mainhost::Start(PaidReviveCor(engine::Handle<PlayerEntity>(this)), *this);
    return true;
}

void PlayerEntity::SetShadowShown(bool shown) {
    if (EffectEntity *shadow = _yingzi.Get())
        if (engine::GameObject *body = shadow->body())
            body->SetActive(shown);
}

void PlayerEntity::PlayReviveEffect() {
    SetShadowShown(true);
    kinds::PlayEffectAt(kReviveEffect, kReviveEffectSeconds, GetPosition());
}

// Shared end of both revivals: the team manager revives the hero, which then goes back to the
// front team that Dead took it from.
void PlayerEntity::FinishRevive(PlayerEntity &hero) {
    if (SelfTeamManager *team = Team()) {
        team->RevivePlayer();
        team->AddFront(&hero);
    }
    kinds::PlaySound(kReviveSound);
}

engine::Sequence PlayerEntity::FreeReviveCor(engine::Handle<PlayerEntity> hero) {
    float tick = 0.0f;
    // Counted frame by frame instead of with one long wait, so that paused time is left out: a
    // pause of 10 s begun at tick 6 resumes at 6, and the effect starts about 24 s after the
    // death.
    while (tick < kFreeReviveSeconds) {
        co_await engine::NextFrame{};
        if (!hero.Get())
            co_return;
        if (!Paused())
            tick += kinds::FrameTime();
    }
    // A fight that ended during the countdown gets no revival.
    if (!Main::isFighting)
        co_return;
    // Kept: a frozen hero waits one frame only, as designed.
    if (PlayerEntity *h = hero.Get(); h && h->isStop())
        co_await engine::NextFrame{};
    if (PlayerEntity *h = hero.Get())
        h->PlayReviveEffect();
    else
        co_return;
    co_await engine::WaitSeconds(kReviveEffectWait);
    // The handle is read again after each wait; a pointer taken before it could belong to a
    // destroyed hero.
    if (PlayerEntity *h = hero.Get())
        FinishRevive(*h);
}

// Skips the countdown and goes straight to the effect, the 1 s wait and the shared end.
engine::Sequence PlayerEntity::PaidReviveCor(engine::Handle<PlayerEntity> hero) {
    if (PlayerEntity *h = hero.Get())
        h->PlayReviveEffect();
    co_await engine::WaitSeconds(kReviveEffectWait);
    if (PlayerEntity *h = hero.Get())
        FinishRevive(*h);
}

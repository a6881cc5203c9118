/*
 * Gives the defended crystal its fixed stats, its counter skill and its way of losing the battle.
 * LoadFinish sets it up and enters it in the player's team. Losing runs in two steps: Dead stops
 * the AIs and clears Main::isFighting, and Clear then sends the notice for the lose view. The same
 * flag gates the pause notice, so quitting or losing focus after the crystal broke sends nothing.
 */
#include "battle/entity/CrystalEntity.h"

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/ai/AIController.h"
#include "battle/entity/kindSupport.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/EntityManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "progress/LevelManager.h"

namespace {

constexpr const char *kBreakSound = "audio/character/guard/shuijing_break";

} // namespace

void CrystalEntity::LoadFinish() {
    // The base step comes first because it makes the controllers; the crystal's own values are
    // then written over whatever it set.
    CharacterEntity::LoadFinish();
    entityType = EntityType::General;
    shapeData = std::make_unique<BaseShapeInfo>();
    isEnemy = false;
    // Without a body the crystal keeps the kind fields above but gets no stats, team entry, layer
    // or bar.
    if (!go)
        return;
    fightData.SetHitPoints(kHitPoints, kHitPoints);
    fightData.setAttr(AttributeType::PHYSICS_AP, 50);
    fightData.setAttr(AttributeType::MAGIC_AP, 50);
    fightData.setAttr(AttributeType::PHYSICS_DEF, kDefence);
    fightData.setAttr(AttributeType::MAGIC_DEF, kDefence);
    fightData.setAttr(AttributeType::CRIT, 20);
    fightData.setAttr(AttributeType::SPEED, 30);
    // Called after the last setAttr so that it works on the complete set.
    fightData.refreshFightPerData();
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        team->AddItem(this);
    SetLayer("Shuijing", gameObject());
    ShowProgress();
}

int CrystalEntity::BeatenBackClient(FightData &attackerFightData, CharacterEntity *attacker,
                                    const BeatenModel *beatenInfo, const BeatenEffectModel *beatenEffectModel,
                                    float skillCof) {
    engine::GameObject *attackerBody = attacker ? attacker->body() : nullptr;
    // Only a non-boss attacker whose body stands at negative x is answered: x = -0.5 sets off the
    // counter, x = 0 does not. It is requested before the damage is applied, so the hit that
    // breaks the crystal is answered too.
    if (attackerBody && attacker->characterInfo.enemyType != EnemyType::Boss &&
        attackerBody->transform()->position().x < 0.0f) {
        target = engine::Handle<CharacterEntity>(attacker);
        PlaySpecialSkill(0);
    }
    return CharacterEntity::BeatenBackClient(attackerFightData, attacker, beatenInfo, beatenEffectModel, skillCof);
}

void CrystalEntity::Dead() {
    // Stands before the sound and the steps that end the battle, so a second call while dying
    // repeats none of them.
    if (IsDying() || state == StateType::DeadState)
        return;
    kinds::PlaySound(kBreakSound);
    CharacterEntity::Dead();
    if (EnemyTeamManager *enemies = Main::GetEnemyTeamManager())
        enemies->StopAI();
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        team->StopAI();
    // The hero is stopped separately from the two teams. Its handle can be empty, and its
    // aiController is null until its load has completed.
    if (EntityManager *entities = Main::GetEntityManager())
        if (CharacterEntity *hero = entities->playerEntity.Get(); hero && hero->aiController)
            hero->aiController->StopAI();
    LevelManager::SetLevelStar(LevelManager::currentFightLevel, 0);
    Main::isFighting = false;
}

void CrystalEntity::Clear() {
    // Tested before the notice, so a repeated Clear does not announce the defeat again.
    if (characterInfo.isDead)
        return;
    kinds::Notify(GlobalUIVariables::OpenLoseView);
    if (SelfTeamManager *team = Main::GetSelfTeamManager())
        team->RemoveItem(this);
    // Comes last because the base destroys the character; the team entry has to be gone by then.
    CharacterEntity::Clear();
}

void CrystalEntity::ShowProgress() {
    kinds::RefreshBar(*this, CharacterHud::BarKind::PlayerBlue);
}

void CrystalEntity::Show3DLabel(int value) {
    CharacterHud::ShowDamageLabel(*this, CharacterHud::LabelKind::heroBloodLabel, value, {0, 1, 0},
                                  engine::Color::Green());
}

void CrystalEntity::OnApplicationQuit() {
    ReportQuit();
}

void CrystalEntity::OnApplicationFocus(bool hasFocus) {
    // In a window, losing the focus is this game's leaving the foreground.
    if (!hasFocus)
        ReportQuit();
}

void CrystalEntity::ReportQuit() {
    // Only a running battle has anything to pause (not its loading, nor a crystal already broken).
    if (Main::isFighting)
        kinds::Notify(GlobalUIVariables::OpenPauseView);
}

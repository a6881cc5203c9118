#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/animation/StateType.h"
#include "battle/entity/BaseEntity.h"
#include "data/CharacterInfo.h"
#include "data/FightData.h"
#include "data/FightParty.h"
#include "engine/core/Vector2.h"

class AIController;
class BaseBuffModel;
class BaseStageEntity;
class BeatenController;
class BeatenEffectModel;
class BeatenModel;
class BuffController;
class EffectEntity;
class SkillController;
class StateController;

// Every fighting unit: hero, guards, enemies, summons, tamed enemies, the crystal. It owns its
// state machine, skills, buffs, hit reactions and AI, runs them each frame in a fixed order, is
// the one entry of every hit (BeatenBackClient), dies, is cleared 5 s later and can be revived.
// A kind derives from it, overrides LoadFinish (calling this one first) to set its stats, and the
// virtuals below for team lists, bars and rewards; its spawner sets kind fields (type, round,
// owner...) in the before-init hook of EntityManager::OnSpawn, since a cached body completes the
// load inside the spawn.
class CharacterEntity : public BaseEntity, public FightParty {
public:
    // CanBeAttack is false right of this x; CanMoveTo right of kMoveToBound.
    static constexpr float kAttackBound = 8.8f;
    static constexpr float kMoveToBound = 8.0f;

    CharacterEntity();
    ~CharacterEntity() override;

    // BaseEntity overrides.
    void LoadFinish() override;
    // Hides the move marker; kinds also leave their team lists.
    void OnDeSpawn() override;
    // Once (guarded by characterInfo.isDead): unregisters and destroys the character.
    void Clear() override;
    void OnLeaveScene() override;
    // The bosom socket, else the body position.
    engine::Vector3 GetAttackPosition() const override;
    void SetDark() override;
    void SetBright() override;

    // Added virtual operations, in this order.
    virtual bool PlaySpecialSkill(int index);
    virtual void MoveTo(const engine::Vector3 &position);
    virtual void MoveTowards(const engine::Vector2 &angle);
    virtual void PlayIdleAnimation(bool needSwitch);
    virtual void PlayMoveAnimation();
    virtual void SkillFinish() {}
    virtual void Dead();
    // Kill credit, called on the attacker.
    virtual void KillTarget(CharacterEntity *target);
    virtual bool CanBeAttack() const;
    virtual bool CanMoveTo() const;
    // The hit entry point: flash, damage through the attacker's block, death and kill credit,
    // hit effect. Returns the damage dealt.
    virtual int BeatenBackClient(FightData &attackerFightData, CharacterEntity *attacker, const BeatenModel *beatenInfo,
                                 const BeatenEffectModel *beatenEffectModel, float skillCof);
    // The kinds show their bars and labels through CharacterHud.
    virtual void ShowProgress() {}
    virtual void Show3DLabel(int value) { (void)value; }
    virtual void StopCurrentSkill();
    virtual void PlaySkill(int skillID, bool needMove);
    virtual bool CanBuffBeAdded(const BaseBuffModel &buffModel) const;
    virtual void EndMove(bool success);

    void Update() override;

    // Combat, death and revival.
    void Revive();
    // 1.5 s, then Revive; started on Main by the rebirth talent.
    static engine::Sequence ReviveCor(engine::Handle<CharacterEntity> entity);
    // Counts deaths and revivals: a delayed clear started at a death is skipped once it changed.
    uint32_t lifeGeneration() const { return _lifeGeneration; }
    // True from the start of Dead() until Revive(): a second Dead() meanwhile does nothing.
    bool IsDying() const { return _isDying; }
    // A control buff holds ControlState and a death DeadState: nothing but their own ends (and
    // a death over a control) may write another state meanwhile.
    bool IsStateHeld() const;
    void AddBuff(int buffID, CharacterEntity *attacker, bool isInHalo);
    void RemoveBuff(int buffID);
    void PlayBlockSKill();
    void PlaySkillRandom();
    void RoundSkillCD(int skillID, float cd);
    void AddCallEntity(int index, CharacterEntity *callEntity);
    void AddAnimation(const std::string &animationName, bool needSwitch);
    void AddYingziEffect();
    void ShowCritLabel(int value);
    void SkillFinishEvent();
    // Run by a skill's finish event when this character is the hero; empty here.
    virtual void NormalSkillFinishEvent() {}
    static engine::Sequence PlaySkillCor(engine::Handle<CharacterEntity> entity, int skillID, bool needMove);
    void PlayBeatenAnimationAndEffect(int beatenType, const BeatenModel *beatenModel,
                                      const BeatenEffectModel *beatenEffectModel);

    // Sockets, bounds-checked: an index outside the list (or a socket gone) logs the socket line
    // and gives null, and positions fall back to GetPosition().
    engine::GameObject *GetSocket(int socketId) const;
    engine::Vector3 GetSocketPosition(int socketId) const;

    // Movement and tap-to-move.
    void MoveToPosition(const engine::Vector3 &position);
    void GoAhead();
    void MoveToByMouse();
    void SetMoveEffectDisable();
    static engine::Sequence EndMoveCor(engine::Handle<CharacterEntity> entity, bool success);

    // FightParty.
    bool IsMagic() const override { return isMagic; }
    bool IsEnemy() const override { return isEnemy; }
    FightData *GetFightData() override { return &fightData; }
    int SocketCount() const override { return static_cast<int>(socketList.size()); }
    std::string PartyName() const override;

    // Controllers, made by the load completion.
    std::unique_ptr<StateController> stateController;
    std::unique_ptr<SkillController> skillController;
    std::unique_ptr<AIController> aiController;
    std::unique_ptr<BuffController> buffController;
    std::unique_ptr<BeatenController> beatenController;
    std::vector<engine::Handle<CharacterEntity>> targets;
    // Opponents holding this character as their target.
    std::vector<engine::Handle<CharacterEntity>> attractList;
    int findTargetIndex = 0;
    std::map<int, engine::Handle<CharacterEntity>> callEntityList;
    StateType state = StateType::IdleState;
    engine::Handle<CharacterEntity> target;
    // By SocketID: root, bosom, head, weapon.
    std::vector<engine::Handle<engine::GameObject>> socketList;
    std::vector<int> normalSkillList;
    std::vector<int> skillList;
    FightData fightData;
    bool canMoveInSkill = false;
    float skillMoveSpeed = 0.0f;
    CharacterInfo characterInfo;
    // The character kind id (character and enemy tables).
    int type = 0;
    // The tap-to-move marker while one is followed.
    engine::Handle<BaseStageEntity> moveEffect;
    int deadSkill = 0;

protected:
    // The last step of the per-frame update.
    void MoveToDestination();
    // Clears the attack objects riding under this character (at its clear).
    void ClearAttackChildren();
    void ClearYingzi();
    // The holder's id suffix and friends read the model's path for logs.
    std::string HolderName() const;

    engine::Vector3 _destination;
    engine::Vector3 _direction;
    engine::Handle<EffectEntity> _yingzi;
    bool _isXunhua = false;
    engine::Vector3 _originalScale = engine::Vector3::One();

private:
    uint32_t _lifeGeneration = 0;
    bool _isDying = false;
};

#pragma once

#include "battle/entity/CharacterEntity.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"

class EnemyLevelPropertyConfig;

// An enemy: its stats come from its enemy-table row scaled by the difficulty; a hit may be
// refused to the back line, feeds two talent hooks and picks a hit reaction; its death pays spar,
// may drop a medal and a talent stone at once and gold and diamonds 0.4 s later. A summoned
// enemy (isCall) dies when its duration runs out. Dark/Bright move the player's selection marker.
class EnemyEntity : public CharacterEntity {
public:
    // What every spawner of an enemy sets before the load can complete.
    struct KindFields {
        int type = 0;
        int jingshi = 0;
        int round = 0;
        bool isCall = false;
        float duration = 0.0f;
        engine::Handle<CharacterEntity> owner;
    };
    static constexpr float kDropDelay = 0.4f;

    // Spawns an enemy from model with fields set in the before-init hook; null when the registry
    // refused it. It may have cleared itself already (no battle running): check isDead before
    // handing it to the rounds.
    static EnemyEntity *Spawn(EntityModel model, const KindFields &fields);
    // The enemy-table row of a type, or null with one line naming the type and what
    // asked for it.
    static const EnemyLevelPropertyConfig *RowFor(int enemyType, const std::string &requester);
    // The hit-point and attack factors of a difficulty (none outside 1 to 4).
    static float HitPointFactor(int difficulty);
    static float AttackFactor(int difficulty);
    // A gold or diamond roll: drops when a uniform draw is below chance, an amount in [min, max).
    struct DropOdds {
        float chance = 0.0f;
        int min = 0;
        int max = 0;
    };
    // No chance outside difficulties 0 to 4, and no diamonds from a normal enemy.
    static DropOdds GoldOdds(EnemyType rank, int difficulty);
    static DropOdds DiamondOdds(EnemyType rank, int difficulty);

    void LoadFinish() override;
    void Clear() override;
    void OnLeaveScene() override;
    void Dead() override;
    int BeatenBackClient(FightData &attackerFightData, CharacterEntity *attacker, const BeatenModel *beatenInfo,
                         const BeatenEffectModel *beatenEffectModel, float skillCof) override;
    void ShowProgress() override;
    void Show3DLabel(int value) override { (void)value; }
    bool CanBuffBeAdded(const BaseBuffModel &buffModel) const override;
    void Update() override;

    // Deselects: the player's selection is cleared and the marker detached and hidden.
    void Dark();
    // Shows the selection marker under this enemy's body, while it lives.
    void Bright();

    int jingshi = 0;
    engine::Handle<CharacterEntity> attacker;
    bool isCall = false;
    float duration = 0.0f;
    engine::Handle<CharacterEntity> owner;
    int round = 0;

private:
    // Where the drops of a death start, taken at the death.
    struct DropPoints {
        engine::Vector3 bosom;
        engine::Vector3 head;
        engine::Vector3 body;
    };
    void DropAtDeath(const DropPoints &at);
    // The death sound and the gold and diamond rolls, from what the death saved.
    static engine::Sequence DeadAudioCor(int enemyType, EnemyType rank, bool canBeAttack, DropPoints at);
    // The amount of a roll, 0 for none.
    static int Roll(const DropOdds &odds);
};

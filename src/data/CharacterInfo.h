#pragma once

#include "data/characterTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

// The runtime flags of one character, created with it; the immunity counters count active
// immune buffs per ImmuneType (immune while above 0).
class CharacterInfo {
public:
    // Stores the owning character.
    void OnInit(engine::Component *owner) { entity = engine::Handle<engine::Component>(owner); }

    int level = 0;
    // Ignores skill and move commands.
    bool islock = false;
    bool isFront = false;
    bool skillCanConcel = true;
    bool isDead = false;
    bool canBeAttack = true;
    bool canBeHitBack = false;
    bool canBeAttach = true;
    bool isMoveToPoint = false;
    EnemyType enemyType = EnemyType::Normal;
    bool isBlock = false;
    bool isBlockFront = false;
    int blockSkillId = 0;
    float effectScale = 0.0f;
    bool refreshSkillIntervelWhenMove = false;
    // Nothing in the game reads it.
    bool isZuanchu = false;
    // Nothing in the game reads it.
    bool damageChangeToBlood = false;
    bool silence = false;
    bool curse = false;
    bool breakDun = false;
    int immuneDebuffIndex = 0;
    int immuneControlIndex = 0;
    int immuneSilenceIndex = 0;
    int immuneCurseIndex = 0;
    int immuneBeatenIndex = 0;
    int immuneDamageIndex = 0;
    int immuneWuxingIndex = 0;
    bool immuneBack = false;
    float missTime = 0.0f;
    float progressHeight = 0.0f;
    CharacterType characterType = CharacterType::normal;
    // The body allows taming this enemy.
    bool enemyCanBeiXunhua = true;
    // The owning character (not owned).
    engine::Handle<engine::Component> entity;
};

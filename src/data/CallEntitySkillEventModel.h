#pragma once

#include <string>
#include <vector>

#include "data/BaseSkillEventModel.h"
#include "data/BuffRateInfo.h"

// Skill event CallEntity: summons a character for the caster's side or for the enemy.
// The skill file holds useCurrentHp before isEnemy, enemyType and jingshi only for an enemy
// summon, and moveToSocket only when isMove.
class CallEntitySkillEventModel : public BaseSkillEventModel {
public:
    CallEntitySkillEventModel() : BaseSkillEventModel(SkillEventType::CallEntity) {}

    std::string alertArea;
    float alertDuration = 0.0f;
    std::string path;
    std::string dead_audio;
    bool canBeAttack = false;
    bool isEnemy = false;
    bool useCurrentHp = false;
    int enemyType = 0;
    int jingshi = 0;
    float takeOwnerBloodPercent = 0.0f;
    float duration = 0.0f;
    PositionType positionType = PositionType::socket;
    int socketId = 0;
    bool isMove = false;
    int moveToSocket = 0;
    int indexInOwner = 0;
    float yDistance = 0.0f;
    float xDistance = 0.0f;
    std::vector<BuffRateInfo> buffList;
    bool isMagic = false;
    float hp_percnet = 100.0f;
    float atk_percnet = 100.0f;
    float mag_percnet = 100.0f;
    float def_percnet = 100.0f;
    float mag_def_percnet = 100.0f;
    float crt_percnet = 100.0f;
};

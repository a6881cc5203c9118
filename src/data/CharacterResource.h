#pragma once

#include <string>
#include <vector>

#include "data/characterTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

// The authored data on every character body template: behaviour tree, skills, sockets and flags.
// The character copies the flags it uses into its CharacterInfo when its body has loaded. It has
// no behaviour of its own.
class CharacterResource : public engine::Component {
public:
    // Name of the behaviour-tree asset; empty means no AI.
    std::string aiFile;
    // Normal skills, played in turn.
    std::vector<int> normalSkillList;
    std::vector<int> skillList;
    // Points on the body where effects and attacks attach, indexed as SocketID names them.
    std::vector<engine::Handle<engine::GameObject>> socketList;
    // Played when the character dies.
    int deadSkill = 0;
    // Height of the hit-point bar above the character.
    float progressHeight = 0.0f;
    // Nothing in the game reads it.
    int jingshi = 0;
    // Nothing in the game reads it.
    bool enemyCanBeiXunhua = true;
    bool canBeHitback = true;
    // Nothing in the game reads it.
    bool canBeAttach = true;
    bool canBeAttack = true;
    bool isBlock = false;
    bool isBlockFront = false;
    int blockSkillId = 0;
    EnemyType enemyType = EnemyType::Normal;
    CharacterType characterType = CharacterType::normal;
    float effectScale = 1.0f;
    // Seconds after death before the body starts to fade out.
    float missTime = 1.0f;
    // Nothing in the game reads it.
    float enemy_duration = -1.0f;
    // Draws the bar-height marker in an authoring tool.
    bool isDebug = true;
};

/*
 * These enums turn numbers in the files into kinds, and SkillEventType also decides which fields
 * an event carries. The fixed int32_t base lets an enum hold any 32-bit number, so a switch over
 * one can meet a value that no enumerator names. Renumbering an entry changes the meaning of
 * existing files.
 */
#pragma once

#include <cstdint>

// Kinds used by the skill records and the hit sub-records. Values are the numbers in the files;
// a value without a name reads and writes back unchanged.

enum class SkillEventType : int32_t {
    Attack = 0,
    SkillFinish = 1,
    Missile = 2,
    AOE = 3,
    Effect = 4,
    StartMove = 5,
    EndMove = 6,
    ChangeSkill = 7,
    AddBuff = 8,
    CallBeatenObject = 9,
    SpecialSkillFinish = 10,
    // Neither this kind nor PlaySkill has a record, so reading an event list skips both.
    RemoveBuff = 11,
    PlaySkill = 12,
    // Handled as a MoveToEnemySkillEventModel; StartMove is a separate kind carrying only a speed.
    Move = 13,
    FindTarget = 14,
    AttackByTurn = 15,
    Lighting = 16,
    CallEntity = 17,
    SetDark = 18,
    SetBright = 19,
    AreaRandomAttack = 20,
    SlowAnimation = 21,
    ChangeFront = 22,
    PostEffect = 23,
    StopOthersAnimation = 24,
    StartOthersAnimation = 25,
    FlyToEnemyWithJihuo = 26,
    PlayAudio = 27,
    Laser = 28,
    Xunhua = 29,
    PlayAnimationByTargetPosition = 30,
    MoveToRandomPosition = 31,
    ChangeBody = 32,
    DivideBody = 33,
    SetCanBeAttack = 34,
    BingBossMoveToTarget = 35,
    Throw = 36,
    Kuangbao = 37,
    // The highest kind with a record. A further one needs a case in Dispatch as well as a class
    // that Create can return.
    KillShuijing = 38,
};

enum class FindTargetWay : int32_t { none = 0, nearest = 1, minangle = 2, nearestToShuijing = 3 };
enum class ConditionType : int32_t { blood = 0, HasEnemyInAttackRange = 1 };
enum class CompairType : int32_t { Greater = 0, Less = 1 };

// The numbers start at -1 and skip 1, so they do not suit use as an array index.
enum class ShapeType : int32_t {
    position = -1,
    round = 0,
    half_halfRectangle = 2,
    sector = 3,
    halfRectangle = 4,
    rectangle = 5,
};

enum class PositionType : int32_t { socket = 0, position = 1, target = 2, tapPosition = 3, staticPosition = 4 };
enum class AttackAmountsType : int32_t { all = 0, random = 1, nearest = 2, farest = 3, target = 4 };
enum class HitType : int32_t { once = 0, duration = 1 };
// `friend` is a keyword, so that one value is spelt Friend.
enum class TargetType : int32_t { enemy = 0, self = 1, Friend = 2, target = 3, minHpFriend = 4, front = 5, back = 6 };
enum class MoveType : int32_t { still = 0, line = 1, size = 2, rotate = 3 };
enum class MoveTowardsType : int32_t { forward = 0, nearest = 1, random = 2, target = 3 };
enum class LightOrderType : int32_t { UpAndDown = 0, DownAndUp = 1, LeftAndRight = 2, RightAndLeft = 3, Random = 4 };
enum class LaserType : int32_t { Normal = 0, Straightline = 1 };
enum class PostType : int32_t { motionBlur = 0 };

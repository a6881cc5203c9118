/*
 * Turns a SkillEventType into a new event object through a table of factory functions. Create uses
 * the type's numeric value as the index, so the order of the table is the contract: inserting or
 * moving an entry would make every type after it build the wrong class. A new type goes at the
 * position equal to its value, and the array size has to grow with it. Neither the compiler nor
 * Create compares an entry with the type its class passes to BaseSAEvent.
 */
#include "battle/skill/events/skillEventRegistry.h"

#include <array>

#include "battle/skill/events/AOEEvent.h"
#include "battle/skill/events/AddBuffEvent.h"
#include "battle/skill/events/AreaRandomAttackEvent.h"
#include "battle/skill/events/AttackByTurnEvent.h"
#include "battle/skill/events/AttackEvent.h"
#include "battle/skill/events/BingBossMoveToTargetEvent.h"
#include "battle/skill/events/CallBeatenObjectEvent.h"
#include "battle/skill/events/CallEntityEvent.h"
#include "battle/skill/events/ChangeBodyEvent.h"
#include "battle/skill/events/ChangeFrontEvent.h"
#include "battle/skill/events/ChangeSkillEvent.h"
#include "battle/skill/events/DivideBodyEvent.h"
#include "battle/skill/events/EffectEvent.h"
#include "battle/skill/events/EndMoveEvent.h"
#include "battle/skill/events/FindTargetsEvent.h"
#include "battle/skill/events/FlyToEnemyWithJihuoEvent.h"
#include "battle/skill/events/KillShuijingEvent.h"
#include "battle/skill/events/KuangbaoEvent.h"
#include "battle/skill/events/LaserEvent.h"
#include "battle/skill/events/LightingEvent.h"
#include "battle/skill/events/MissileEvent.h"
#include "battle/skill/events/MoveToEnemyEvent.h"
#include "battle/skill/events/MoveToRandomPositionEventOrCharacter.h"
#include "battle/skill/events/PlayAnimationByTargetPositionEvent.h"
#include "battle/skill/events/PlayAudioEvent.h"
#include "battle/skill/events/PostEffectEvent.h"
#include "battle/skill/events/RemoveBuffEvent.h"
#include "battle/skill/events/SetBrightEvent.h"
#include "battle/skill/events/SetCanBeAttackEvent.h"
#include "battle/skill/events/SetDarkEvent.h"
#include "battle/skill/events/SkillFinishEvent.h"
#include "battle/skill/events/SlowAnimationEvent.h"
#include "battle/skill/events/SkillBarFinishEvent.h"
#include "battle/skill/events/StartMoveEvent.h"
#include "battle/skill/events/StartOthersAnimationEvent.h"
#include "battle/skill/events/StopOthersAnimationEvent.h"
#include "battle/skill/events/ThrowEvent.h"
#include "battle/skill/events/XunhuaEvent.h"

namespace skillevents {

namespace {

using Factory = std::unique_ptr<BaseSAEvent> (*)();

// Gives every event class a function of one common signature, so that their addresses fit in a
// single constexpr table. T must derive from BaseSAEvent and have a default constructor.
template <class T> std::unique_ptr<BaseSAEvent> Make() {
    // The unique_ptr to T converts to one to the base on return, handing ownership on.
    return std::make_unique<T>();
}

// Indexed by the SkillEventType value.
constexpr std::array<Factory, 39> kFactories = {
    &Make<AttackEvent>,                          // 0
    &Make<SkillFinishEvent>,                     // 1
    &Make<MissileEvent>,                         // 2
    &Make<AOEEvent>,                             // 3
    &Make<EffectEvent>,                          // 4
    &Make<StartMoveEvent>,                       // 5
    &Make<EndMoveEvent>,                         // 6
    &Make<ChangeSkillEvent>,                     // 7
    &Make<AddBuffEvent>,                         // 8
    &Make<CallBeatenObjectEvent>,                // 9
    &Make<SpecialSkillFinishEvent>,              // 10
    &Make<RemoveBuffEvent>,                      // 11
    nullptr,                                     // 12: PlaySkill has no class
    &Make<MoveToEnemyEvent>,                     // 13
    &Make<FindTargetsEvent>,                     // 14
    &Make<AttackByTurnEvent>,                    // 15
    &Make<LightingEvent>,                        // 16
    &Make<CallEntityEvent>,                      // 17
    &Make<SetDarkEvent>,                         // 18
    &Make<SetBrightEvent>,                       // 19
    &Make<AreaRandomAttackEvent>,                // 20
    &Make<SlowAnimationEvent>,                   // 21
    &Make<ChangeFrontEvent>,                     // 22
    &Make<PostEffectEvent>,                      // 23
    &Make<StopOthersAnimationEvent>,             // 24
    &Make<StartOthersAnimationEvent>,            // 25
    &Make<FlyToEnemyWithJihuoEvent>,             // 26
    &Make<PlayAudioEvent>,                       // 27
    &Make<LaserEvent>,                           // 28
    &Make<XunhuaEvent>,                          // 29
    &Make<PlayAnimationByTargetPositionEvent>,   // 30
    &Make<MoveToRandomPositionEventOrCharacter>, // 31
    &Make<ChangeBodyEvent>,                      // 32
    &Make<DivideBodyEvent>,                      // 33
    &Make<SetCanBeAttackEvent>,                  // 34
    &Make<BingBossMoveToTargetEvent>,            // 35
    &Make<ThrowEvent>,                           // 36
    &Make<KuangbaoEvent>,                        // 37
    &Make<KillShuijingEvent>,                    // 38
};

} // namespace

// Returns null for a type without a class, so callers have to test the result. Type 36 yields a
// ThrowEvent, 12 yields null because its slot is empty, and 39 yields null because it lies past
// the end.
std::unique_ptr<BaseSAEvent> Create(SkillEventType type) {
    // A negative value wraps to a huge index here, which is why the sign is tested on the int
    // below.
    auto index = static_cast<size_t>(static_cast<int>(type));
    // The order matters: both range tests must come before the slot is read, or a bad type would
    // index outside the array.
    if (static_cast<int>(type) < 0 || index >= kFactories.size() || !kFactories[index])
        return nullptr;
    // Each call builds a fresh object owned by the caller, so events of the same type share no
    // state through this table.
    return kFactories[index]();
}

} // namespace skillevents

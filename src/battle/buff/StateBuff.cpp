/*
 * Switches on a state or flag of the carrier at the start and undoes it at the end, both choosing
 * the case by the record's type. A flag is a plain write to the carrier's CharacterInfo, while a
 * control also changes the carrier's state and animation. A carrier already dead at the start gets
 * none of it, but the end still clears the flags of a dead one.
 */
#include "battle/buff/StateBuff.h"

#include "battle/entity/CharacterEntity.h"
#include "battle/skill/SkillController.h"
#include "data/StateBuffModel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

StateBuffType StateBuff::stateBuffType() const {
    return static_cast<const StateBuffModel &>(*model).stateBuffType;
}

void StateBuff::OnStart() {
    BaseBuff::OnStart();
    CharacterEntity *carrier = target.Get();
    if (!carrier || carrier->state == StateType::DeadState)
        return;
    CharacterInfo &info = carrier->characterInfo;
    switch (stateBuffType()) {
    case StateBuffType::Control:
        ControlStart(*carrier);
        break;
    case StateBuffType::Silence:
        SilenceStart(*carrier);
        break;
    case StateBuffType::Curse:
        info.curse = true;
        break;
    case StateBuffType::DamageAddBlood:
        info.damageChangeToBlood = true;
        break;
    case StateBuffType::BreakDun:
        // Only a dun carrier can be broken; on others the buff runs without setting the flag.
        if (info.characterType != CharacterType::dun)
            break;
        engine::Log::Info("podun : " + carrier->gameObject()->name());
        info.breakDun = true;
        // Setting the flag does not itself end a skill already under way, so it is stopped here.
        if (carrier->state == StateType::SkillState)
            carrier->StopCurrentSkill();
        break;
    case StateBuffType::ImmuneBack:
        info.immuneBack = true;
        break;
    }
}

void StateBuff::OnDestroy() {
    if (CharacterEntity *carrier = target.Get()) {
        CharacterInfo &info = carrier->characterInfo;
        switch (stateBuffType()) {
        case StateBuffType::Control:
            ControlEnd(*carrier);
            break;
        case StateBuffType::Silence:
            SilenceEnd(*carrier);
            break;
        case StateBuffType::Curse:
            info.curse = false;
            break;
        case StateBuffType::DamageAddBlood:
            info.damageChangeToBlood = false;
            break;
        case StateBuffType::BreakDun:
            if (info.characterType == CharacterType::dun)
                info.breakDun = false;
            break;
        case StateBuffType::ImmuneBack:
            info.immuneBack = false;
            break;
        }
    }
    BaseBuff::OnDestroy();
}

void StateBuff::ControlStart(CharacterEntity &carrier) {
    // Tested before the state is overwritten below; afterwards a running skill could no longer be
    // told from the state.
    if (carrier.state == StateType::SkillState && carrier.skillController)
        carrier.skillController->StopCurrentSkill();
    // Set directly: the states leave ControlState alone until ControlEnd, so the carrier casts
    // and moves nothing while it lasts.
    carrier.state = StateType::ControlState;
    carrier.StopAnimationWithoutIsStop();
}

void StateBuff::SilenceStart(CharacterEntity &carrier) {
    carrier.characterInfo.silence = true;
}

void StateBuff::ControlEnd(CharacterEntity &carrier) {
    // A dead carrier must not be set back to idle or have its animation started again.
    if (carrier.state == StateType::DeadState)
        return;
    // The animation is released before the early return below, so a dying carrier gets it back
    // too.
    carrier.StartAnimationWitoutIsStop();
    carrier.state = StateType::IdleState;
    // A death ends its buffs before it sets DeadState: the released state lets its death skill
    // cast, and the clip is the death's.
    if (carrier.IsDying())
        return;
    carrier.PlayIdleAnimation(true);
}

void StateBuff::SilenceEnd(CharacterEntity &carrier) {
    carrier.characterInfo.silence = false;
}

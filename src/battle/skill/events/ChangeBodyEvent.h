#pragma once

#include "battle/skill/events/BaseSAEvent.h"
#include "engine/core/Sequence.h"

namespace engine {
class GameObject;
}

// Switches the caster between its shielded and shield-broken forms: the defences change at once,
// the new body loads through a holder of its own and, once loaded, replaces the caster's body;
// the holder then leaves with the old body.
class ChangeBodyEvent : public BaseSAEvent {
public:
    static constexpr int kBrokenDefence = 9;
    static constexpr int kShieldDefence = 999999;

    ChangeBodyEvent() : BaseSAEvent(SkillEventType::ChangeBody) {}
    void OnEventStart() override;

    // The new body b has loaded: the caster takes it over (nothing when the caster is gone).
    static void TakeBody(engine::Handle<CharacterEntity> caster, engine::GameObject *b);
    // One frame, then the holder's scene exit.
    static engine::Sequence LeaveScene(engine::Handle<CharacterEntity> holder);
};

#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"

// The idle bob of a chapter item on the home map: StartMove grows it by a tenth and lets it
// drift up and down; StopMove shrinks it back and returns it to where it was first taken from.
class RandomMoveCom : public engine::Component {
public:
    // Zero means "not yet taken".
    engine::Vector3 _originalPosition;
    engine::Vector3 _originalScale;

    void StartMove();
    void StopMove();

private:
    static engine::Sequence Grow(engine::Handle<RandomMoveCom> self);
    static engine::Sequence Drift(engine::Handle<RandomMoveCom> self, float halfPeriod, float speed);
    static engine::Sequence Shrink(engine::Handle<RandomMoveCom> self);
    static engine::Sequence Return(engine::Handle<RandomMoveCom> self);

    engine::SequenceHandle _cor;
    engine::SequenceHandle _bigCor;
};

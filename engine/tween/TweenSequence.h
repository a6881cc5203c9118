#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// A timeline of tweens. Insert puts a tween at a time, Append at the current end, Join at the
// start of the piece added last (the start, 0, when none was), AppendInterval adds a pause.
// Pieces are applied in the order they were added, so on one property the later piece writes
// last. A piece whose target is destroyed is skipped quietly. The start callback runs at the
// sequence's first update; an empty sequence starts and completes on that update.
class TweenSequence : public Tween {
public:
    float totalDuration() const override { return delay + _length; }

    // False (logged) when the tween is finished, already in a sequence, or this sequence itself.
    bool Insert(float at, const std::shared_ptr<Tween> &tween);
    bool Append(const std::shared_ptr<Tween> &tween) { return Insert(_length, tween); }
    bool Join(const std::shared_ptr<Tween> &tween) { return Insert(_lastInsert, tween); }
    void AppendInterval(float seconds);
    size_t pieceCount() const { return _pieces.size(); }

    void GoTo(float time) override;
    void RewindToStart() override;

private:
    struct Piece {
        float at = 0.0f;
        std::shared_ptr<Tween> tween;
    };
    std::vector<Piece> _pieces;
    float _length = 0.0f;
    float _lastInsert = 0.0f;
};

} // namespace engine

/*
 * Plays its pieces on one shared timeline. Insert takes a tween over and extends the length; GoTo
 * turns the sequence's time into each piece's own time and fires that piece's callbacks.
 */
#include "engine/tween/TweenSequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

bool TweenSequence::Insert(float at, const std::shared_ptr<Tween> &tween) {
    if (!tween || tween.get() == this) {
        Log::Error("A sequence cannot hold itself or nothing");
        return false;
    }
    if (tween->isFinished() || tween->isNested()) {
        Log::Error("A finished tween, or one already in a sequence, cannot go into a sequence");
        return false;
    }
    if (isFinished()) {
        Log::Error("A finished sequence takes no more tweens");
        return false;
    }
    at = std::max(0.0f, at);
    // From here the manager skips the tween and drops it from its list, so it is not advanced
    // twice.
    tween->_nested = true;
    tween->_paused = false;
    _pieces.push_back({at, tween});
    _lastInsert = at;
    // A 1 s piece at 0 followed by an appended 0.5 s piece gives length 1.5, and a Join then lands
    // at 1.
    _length = std::max(_length, at + tween->totalDuration());
    return true;
}

void TweenSequence::AppendInterval(float seconds) {
    if (seconds > 0.0f)
        _length += seconds;
}

void TweenSequence::GoTo(float time) {
    float local = std::clamp(time, 0.0f, totalDuration()) - delay;
    if (local < 0.0f && !isStarted())
        return;
    _started = true;
    // By index, re-reading the size, and holding the piece: a callback may insert pieces.
    for (size_t i = 0; i < _pieces.size(); ++i) {
        const float at = _pieces[i].at;
        std::shared_ptr<Tween> piece = _pieces[i].tween;
        Tween &t = *piece;
        if (t._killed || !t.TargetAlive())
            continue;
        float pieceTime = local - at;
        // A piece not yet reached is left alone, so its start value is read only when its turn
        // comes.
        if (pieceTime < 0.0f && !t._started)
            continue;
        t.FireStart();
        t.GoTo(std::clamp(pieceTime, 0.0f, t.totalDuration()));
        // One long step can start, finish and complete a piece in the same pass.
        if (pieceTime >= t.totalDuration() && !t._complete) {
            t._complete = true;
            t.FireComplete();
        }
    }
}

void TweenSequence::RewindToStart() {
    // Goes backwards so that, where pieces share a property, the earliest one's start value is
    // written last.
    for (size_t i = _pieces.size(); i-- > 0;) {
        std::shared_ptr<Tween> piece = _pieces[i].tween;
        Tween &t = *piece;
        if (t._killed)
            continue;
        t.RewindToStart();
        t._complete = false;
        t._elapsed = 0.0f;
    }
    _started = false;
}

} // namespace engine

#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/PropertyTween.h"

namespace engine {

class Tween;
class TweenSequence;

// What game code holds of a tween or a sequence. Setters chain:
//   Tweens::ScaleTo(t, Vector3::One(), 0.5f).SetEase(Ease::OutBack, 1.3f).SetDelay(0.2f).OnComplete(done);
// A handle stays safe after its tween ended: queries answer, commands do nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<Tween> tween) : _tween(std::move(tween)) {}

    bool IsValid() const { return _tween != nullptr; }
    // Neither complete nor killed.
    bool IsActive() const;
    bool IsComplete() const;
    bool IsPlaying() const;
    float duration() const;
    const std::shared_ptr<Tween> &tween() const { return _tween; }

    TweenHandle &SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    TweenHandle &SetDelay(float seconds);
    // Unscaled time keeps running while the time scale is 0.
    TweenHandle &SetUnscaledTime(bool unscaled = true);
    TweenHandle &OnStart(std::function<void()> callback);
    TweenHandle &OnComplete(std::function<void()> callback);
    // Starts from this value rather than the one read when the tween starts. T must be the
    // tween's value type (float for fades and FloatTo, Vector3 for moves and scales, Color).
    template <class T> TweenHandle &SetFrom(const T &from) {
        if (auto *p = dynamic_cast<PropertyTween<T> *>(_tween.get()))
            p->SetFrom(from);
        return *this;
    }

    void Kill(bool complete = false);
    void Complete();
    void Play();
    void Pause();
    void Rewind();

    // Sequences (ignored on plain tweens).
    TweenHandle &Insert(float at, const TweenHandle &tween);
    TweenHandle &Append(const TweenHandle &tween);
    TweenHandle &Join(const TweenHandle &tween);
    TweenHandle &AppendInterval(float seconds);

private:
    TweenSequence *sequence() const;
    std::shared_ptr<Tween> _tween;
};

} // namespace engine

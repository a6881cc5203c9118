#pragma once

#include <memory>
#include <vector>

#include "engine/core/EngineSystem.h"

namespace engine {

class Time;
class Tween;

// Drives the top-level tweens and sequences in the frame's Tweens step, in the order they were
// made, so among tweens of one property the latest made writes last. A tween made during a
// frame first advances in that frame's Tweens step (or the next one, when made inside it), by
// the scaled or unscaled delta it asked for. Finished, killed and nested tweens leave the list.
class TweenManager : public EngineSystem {
public:
    explicit TweenManager(Time &time);
    ~TweenManager() override;
    static TweenManager *Current();

    void Add(std::shared_ptr<Tween> tween);
    void Tweens() override;
    size_t activeCount() const;
    // Kills every tween without completing it.
    void KillAll();

private:
    Time &_time;
    std::vector<std::shared_ptr<Tween>> _tweens;
};

} // namespace engine

/*
 * Keeps the list of running tweens and advances each by the scaled or unscaled frame time. The
 * latest manager made is the current one, which the factory uses to queue new tweens.
 */
#include "engine/tween/TweenManager.h"

#include "engine/core/Time.h"
#include "engine/tween/Tween.h"

namespace engine {

namespace {
TweenManager *g_current = nullptr;
}

TweenManager::TweenManager(Time &time) : _time(time) {
    g_current = this;
}

TweenManager::~TweenManager() {
    // A newer manager may have taken over, and its registration must survive this one's end.
    if (g_current == this)
        g_current = nullptr;
}

TweenManager *TweenManager::Current() {
    return g_current;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (tween)
        _tweens.push_back(std::move(tween));
}

void TweenManager::Tweens() {
    // Tweens made by callbacks during this step wait for the next one.
    size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // Holds its own reference because a callback may add tweens and reallocate the list.
        std::shared_ptr<Tween> t = _tweens[i];
        if (t->isFinished() || t->isNested())
            continue;
        if (!t->TargetAlive()) {
            t->Kill(false);
            continue;
        }
        t->Advance(t->unscaled ? _time.unscaledDeltaTime() : _time.deltaTime());
    }
    std::erase_if(_tweens, [](const std::shared_ptr<Tween> &t) { return t->isFinished() || t->isNested(); });
}

size_t TweenManager::activeCount() const {
    size_t n = 0;
    for (const auto &t : _tweens)
        if (!t->isFinished() && !t->isNested())
            ++n;
    return n;
}

// Entries are only marked here; the next Tweens step removes them.
void TweenManager::KillAll() {
    for (const auto &t : _tweens)
        t->Kill(false);
}

} // namespace engine

/*
 * Turns a time into a colour by blending two independent key lists, one for rgb and one for alpha.
 * SetKeys fills both lists and leaves each sorted by time, which the binary search in Blend
 * depends on. Evaluate blends each list on its own and joins the two results.
 */
#include "engine/core/Gradient.h"

#include <algorithm>

namespace engine {

namespace {

// The value between the two keys around time, held flat outside them.
template <class Key, class Get> auto Blend(const std::vector<Key> &keys, float time, Get get) {
    // Needs at least one key; Evaluate tests for an empty list before calling.
    if (time <= keys.front().time)
        return get(keys.front());
    if (time >= keys.back().time)
        return get(keys.back());
    // Finds the first key strictly after time. With keys at 0, 0.5 and 1, time 0.6 gives k1 at 1
    // and k0 at 0.5, so f is 0.1 / 0.5 = 0.2.
    auto it = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key &k) { return t < k.time; });
    const Key &k1 = *it;
    const Key &k0 = *(it - 1);
    float span = k1.time - k0.time;
    float f = span > 0.0f ? (time - k0.time) / span : 1.0f;
    return get(k0) + (get(k1) - get(k0)) * f;
}

} // namespace

Gradient::Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetKeys(std::move(colorKeys), std::move(alphaKeys));
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    // The cut comes before the sort, so the keys given last are dropped, not the latest in time.
    if (colorKeys.size() > static_cast<size_t>(kMaxKeys))
        colorKeys.resize(static_cast<size_t>(kMaxKeys));
    if (alphaKeys.size() > static_cast<size_t>(kMaxKeys))
        alphaKeys.resize(static_cast<size_t>(kMaxKeys));
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
    // Stable, so keys that share a time keep their given order and form a hard step there.
    std::stable_sort(_colorKeys.begin(), _colorKeys.end(),
                     [](const auto &a, const auto &b) { return a.time < b.time; });
    std::stable_sort(_alphaKeys.begin(), _alphaKeys.end(),
                     [](const auto &a, const auto &b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    struct Rgb {
        float r, g, b;
        Rgb operator+(const Rgb &o) const { return {r + o.r, g + o.g, b + o.b}; }
        Rgb operator-(const Rgb &o) const { return {r - o.r, g - o.g, b - o.b}; }
        Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
    };
    Rgb rgb{1.0f, 1.0f, 1.0f};
    if (!_colorKeys.empty())
        rgb = Blend(_colorKeys, time, [](const GradientColorKey &k) { return Rgb{k.color.r, k.color.g, k.color.b}; });
    float alpha = 1.0f;
    if (!_alphaKeys.empty())
        alpha = Blend(_alphaKeys, time, [](const GradientAlphaKey &k) { return k.alpha; });
    return {rgb.r, rgb.g, rgb.b, alpha};
}

} // namespace engine

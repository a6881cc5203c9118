#pragma once

#include <vector>

#include "engine/core/Color.h"

namespace engine {

// A colour at a time of a gradient.
struct GradientColorKey {
    Color color = Color::White();
    float time = 0.0f;
};

// An alpha at a time of a gradient.
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

// A colour gradient over 0..1 for the UI mesh effects: colour and alpha keyed apart, each blended
// linearly between its keys and held flat outside them. Without colour keys it is white, without
// alpha keys opaque. Keys are kept sorted by time.
class Gradient {
public:
    static constexpr int kMaxKeys = 64;

    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

    Color Evaluate(float time) const;
    const std::vector<GradientColorKey> &colorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey> &alphaKeys() const { return _alphaKeys; }
    // Replaces the keys; more than kMaxKeys of a kind are cut.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
};

} // namespace engine

#pragma once

#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Vector2.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

template <> struct EnumNames<ScaleMode> {
    static constexpr std::pair<const char *, int> values[] = {{"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1}};
};

// Decides the scale factor of the canvas on the same object. With ScaleWithScreenSize the factor
// blends, in log space, between width/refWidth (match 0) and height/refHeight (match 1); the game
// changes matchWidthOrHeight on wide screens.
class CanvasScaler : public Component {
public:
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution = {1280.0f, 720.0f};
    float matchWidthOrHeight = 0.0f;
    // The factor for ConstantPixelSize.
    float scaleFactor = 1.0f;

    float ComputeScaleFactor(float screenWidth, float screenHeight) const;
};

} // namespace engine

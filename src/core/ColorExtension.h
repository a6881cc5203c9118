/*
 * Both helpers build a new value from the colour's channels and leave the argument unchanged;
 * GetVector3 drops alpha.
 */
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

// Colour conversions of the lightning controller.
class ColorExtension {
public:
    static engine::Color WithA(const engine::Color &color, float alpha) { return {color.r, color.g, color.b, alpha}; }
    static engine::Vector3 GetVector3(const engine::Color &color) { return {color.r, color.g, color.b}; }
};

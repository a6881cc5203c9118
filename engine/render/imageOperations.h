#pragma once

#include "engine/render/ImageView.h"

// The CPU image operations behind the shader names (see Shader). Each fills destination from
// source, both of one size; positions are uv (0..1 over the image, y up), samples bilinear and
// clamped at the edges, alpha kept. Colour operations may run in place (source == destination);
// the others need a distinct source.
namespace engine::imageops {

// c × brightness, then L + (c − L) × saturation with L = dot(c, (0.2125, 0.7154, 0.0721)), then
// 0.5 + (c − 0.5) × contrast, clamped.
struct Grade {
    float brightness = 1.0f;
    float saturation = 1.0f;
    float contrast = 1.0f;
};
void ColourGrade(const ImageView &source, const ImageView &destination, const Grade &grade);

// lerp(c, dot(c, (0.299, 0.587, 0.114)), amount), clamped.
void Greyscale(const ImageView &source, const ImageView &destination, float amount);

// The mean of source(uv + (centre − uv) × strength × i / iterations) for i < iterations (1 to 64).
struct SpeedLines {
    float centreX = 0.5f;
    float centreY = 0.5f;
    float strength = 0.125f;
    int iterations = 8;
};
void RadialLines(const ImageView &source, const ImageView &destination, const SpeedLines &lines);

// A ring of waves around start: at distance d (in picture heights) the picture moves along the
// line from start by sin(d × distanceFactor + time × timeFactor) × totalFactor / 100, weighted by
// clamp(waveWidth − |waveDistance − d|, 0, 1), so only the band near waveDistance moves.
struct Ripple {
    float startX = 0.5f;
    float startY = 0.5f;
    float distanceFactor = 60.0f;
    float timeFactor = -30.0f;
    float totalFactor = 1.0f;
    float waveWidth = 0.3f;
    float waveDistance = 0.0f;
    float time = 0.0f;
};
void WaterRipple(const ImageView &source, const ImageView &destination, const Ripple &ripple);

// Inside radius (in picture heights) around the centre, rotates by angle × ((r − d) / r)²
// radians; a radius of 0 or less changes nothing.
void SwirlImage(const ImageView &source, const ImageView &destination, float angle, float radius);

// Rotates the whole picture about its centre by a constant angle in radians.
void TwistImage(const ImageView &source, const ImageView &destination, float angle);

// uv.x += WaveOffset(uv.y): each row slides sideways.
float WaveOffset(float v, float frequency, float magnitude, float time);
void WaveRows(const ImageView &source, const ImageView &destination, float frequency, float magnitude, float time);

// Copies source into destination (nothing when they are the same pixels).
void CopyImage(const ImageView &source, const ImageView &destination);

} // namespace engine::imageops

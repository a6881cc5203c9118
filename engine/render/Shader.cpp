/*
 * Maps shader names to CPU image operations through one fixed table. Each adapter reads its named
 * values from the material, passing a default with each, and hands them to an imageops function
 * with the source and destination views. The table and the image-effects switch are shared by the
 * whole program, so a support change also shows through pointers that Find returned earlier.
 */
#include "engine/render/Shader.h"

#include <vector>

#include "engine/render/MaterialProperties.h"
#include "engine/render/imageOperations.h"

namespace engine {

namespace {

bool g_imageEffects = true;

// The unnamed last parameter is the time: a still effect ignores it but needs it to fit
// Shader::Operation.
void Bloom(const ImageView &src, const ImageView &dst, const MaterialProperties &m, float) {
    imageops::ColourGrade(
        src, dst, {m.GetFloat("_Brightness", 1.0f), m.GetFloat("_Saturation", 1.0f), m.GetFloat("_Contrast", 1.0f)});
}

void SpeedLine(const ImageView &src, const ImageView &dst, const MaterialProperties &m, float) {
    float iterations = m.GetFloat("_IterationNumber", 8.0f);
    // Rounds to the nearest whole count within 1 to 64: 7.6 gives 8, 0.9 gives 1 and 100 gives 64.
    // NaN fails the first comparison and gives 1, so it never reaches the cast.
    int n = iterations >= 1.0f ? static_cast<int>(iterations < 64.0f ? iterations + 0.5f : 64.0f) : 1;
    imageops::RadialLines(src, dst,
                          {m.GetFloat("_Value2", 0.5f), m.GetFloat("_Value3", 0.5f), m.GetFloat("_Value", 0.0f), n});
}

void Grey(const ImageView &src, const ImageView &dst, const MaterialProperties &m, float) {
    imageops::Greyscale(src, dst, m.GetFloat("_LuminosityAmount", 0.0f));
}

void WaterWave(const ImageView &src, const ImageView &dst, const MaterialProperties &m, float time) {
    Vector3 start = m.GetVector("_startPos", {0.5f, 0.5f, 0.0f});
    imageops::Ripple r;
    r.startX = start.x;
    r.startY = start.y;
    // The values Ripple starts with serve as the defaults here, so they are set in one place.
    r.distanceFactor = m.GetFloat("_distanceFactor", r.distanceFactor);
    r.timeFactor = m.GetFloat("_timeFactor", r.timeFactor);
    r.totalFactor = m.GetFloat("_totalFactor", r.totalFactor);
    r.waveWidth = m.GetFloat("_waveWidth", r.waveWidth);
    r.waveDistance = m.GetFloat("_curWaveDis", 0.0f);
    r.time = time;
    imageops::WaterRipple(src, dst, r);
}

void Swirl(const ImageView &src, const ImageView &dst, const MaterialProperties &m, float) {
    imageops::SwirlImage(src, dst, m.GetFloat("_Angle", 0.0f), m.GetFloat("_Radius", 0.0f));
}

void Twist(const ImageView &src, const ImageView &dst, const MaterialProperties &m, float) {
    imageops::TwistImage(src, dst, m.GetFloat("_Twist", 0.0f));
}

void UiWave(const ImageView &src, const ImageView &dst, const MaterialProperties &m, float time) {
    imageops::WaveRows(src, dst, m.GetFloat("_Frequency", 0.0f), m.GetFloat("_Magnitude", 0.0f), time);
}

std::vector<Shader> &Shaders() {
    // Built on the first call and never resized afterwards, which keeps the addresses Find hands
    // out valid.
    static std::vector<Shader> shaders = {
        {Shader::kBloom, Bloom},         {Shader::kSpeedLine, SpeedLine}, {Shader::kGrey, Grey},
        {Shader::kWaterWave, WaterWave}, {Shader::kSwirl, Swirl},         {Shader::kTwist, Twist},
        {Shader::kUiWave, UiWave},
    };
    return shaders;
}

} // namespace

const Shader *Shader::Find(std::string_view name) {
    for (const Shader &s : Shaders())
        if (s._name == name)
            return &s;
    return nullptr;
}

bool Shader::imageEffectsSupported() {
    return g_imageEffects;
}

// A name that is not in the table changes nothing.
void Shader::SetSupported(std::string_view name, bool supported) {
    for (Shader &s : Shaders())
        if (s._name == name)
            s._supported = supported;
}

void Shader::SetImageEffectsSupported(bool supported) {
    g_imageEffects = supported;
}

void Shader::ResetSupport() {
    g_imageEffects = true;
    for (Shader &s : Shaders())
        s._supported = true;
}

} // namespace engine

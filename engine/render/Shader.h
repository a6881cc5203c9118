#pragma once

#include <string>
#include <string_view>

#include "engine/render/ImageView.h"

namespace engine {

class MaterialProperties;

// A full-screen image operation named like the shader it stands for: the software renderer has
// no shaders, so each name the game's effects use maps to a CPU operation (imageOperations.h)
// reading the material's named values. Shader::Find is the lookup by name, isSupported the
// support query. Whether image effects run at all is an engine option: tests switch it off to
// see the effects disable themselves.
class Shader {
public:
    // Fills destination from source; time is the clock's scaled time for the moving ones.
    using Operation = void (*)(const ImageView &source, const ImageView &destination, const MaterialProperties &values,
                               float time);

    static constexpr const char *kBloom = "Custom/Bloom";
    static constexpr const char *kSpeedLine = "Unlit/SpeedLine";
    static constexpr const char *kGrey = "Custom/Grey";
    static constexpr const char *kWaterWave = "Custom/WaterWave";
    static constexpr const char *kSwirl = "Custom/Swirl";
    static constexpr const char *kTwist = "Custom/Twist";
    static constexpr const char *kUiWave = "UI/Wave";

    // The shader of that name, or null.
    static const Shader *Find(std::string_view name);

    const std::string &name() const { return _name; }
    bool isSupported() const { return _supported; }
    Operation operation() const { return _operation; }

    // Full-screen image effects on this platform (on by default).
    static bool imageEffectsSupported();
    // Test switches: a shader's support, image effects as a whole, and both back to on.
    static void SetSupported(std::string_view name, bool supported);
    static void SetImageEffectsSupported(bool supported);
    static void ResetSupport();

    Shader(std::string name, Operation operation) : _name(std::move(name)), _operation(operation) {}

private:
    std::string _name;
    Operation _operation = nullptr;
    bool _supported = true;
};

} // namespace engine

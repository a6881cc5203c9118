#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

// Named material properties of one renderer ("_Color", "_Bright", "_Outline", "_OutlineColor"...).
// SDL's renderer has no shaders, so the renderer reads the properties it knows and emulates them
// with colour modulation and blend modes; unknown ones are kept for the code that reads them back.
// The shader name says which emulation applies beyond those ("UI/Wave" on a canvas image).
class MaterialProperties {
public:
    // The material's name (what code that picks materials by name matches); "" when unnamed.
    const std::string &name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string &shader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }
    void SetFloat(std::string_view name, float value) { _floats[std::string(name)] = value; }
    void SetColor(std::string_view name, const Color &value) { _colors[std::string(name)] = value; }
    void SetVector(std::string_view name, const Vector3 &value) { _vectors[std::string(name)] = value; }
    float GetFloat(std::string_view name, float fallback = 0.0f) const;
    Color GetColor(std::string_view name, const Color &fallback = Color::White()) const;
    Vector3 GetVector(std::string_view name, const Vector3 &fallback = {}) const;
    bool HasFloat(std::string_view name) const { return _floats.find(name) != _floats.end(); }
    bool HasColor(std::string_view name) const { return _colors.find(name) != _colors.end(); }
    bool HasVector(std::string_view name) const { return _vectors.find(name) != _vectors.end(); }
    void Clear() {
        _floats.clear();
        _colors.clear();
        _vectors.clear();
    }

private:
    std::string _name;
    std::string _shader;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, Vector3, std::less<>> _vectors;
};

inline float MaterialProperties::GetFloat(std::string_view name, float fallback) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? fallback : it->second;
}

inline Color MaterialProperties::GetColor(std::string_view name, const Color &fallback) const {
    auto it = _colors.find(name);
    return it == _colors.end() ? fallback : it->second;
}

inline Vector3 MaterialProperties::GetVector(std::string_view name, const Vector3 &fallback) const {
    auto it = _vectors.find(name);
    return it == _vectors.end() ? fallback : it->second;
}

}  // namespace engine

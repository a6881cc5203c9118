#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

// Named material properties of one renderer ("_Color", "_Bright", "_Outline", "_OutlineColor"...).
// SDL's renderer has no shaders, so the renderer reads the properties it knows and emulates them
// with colour modulation and blend modes; unknown ones are kept for the code that reads them back.
// The shader name says which emulation applies beyond those ("UI/Wave" on a canvas image).
// Setting a property that exists allocates nothing, so code may write them every frame.
class MaterialProperties {
public:
    // The material's name (what code that picks materials by name matches); "" when unnamed.
    const std::string &name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string &shader() const { return _shader; }
    void SetShader(std::string shader) { _shader = std::move(shader); }
    void SetFloat(std::string_view name, float value) { Set(_floats, name, value); }
    void SetColor(std::string_view name, const Color &value) { Set(_colors, name, value); }
    void SetVector(std::string_view name, const Vector3 &value) { Set(_vectors, name, value); }
    // The offset of a named texture ("_Mask", "_Distortion"); only stored.
    void SetTextureOffset(std::string_view name, const Vector2 &value) { Set(_textureOffsets, name, value); }
    float GetFloat(std::string_view name, float fallback = 0.0f) const { return Get(_floats, name, fallback); }
    Color GetColor(std::string_view name, const Color &fallback = Color::White()) const {
        return Get(_colors, name, fallback);
    }
    Vector3 GetVector(std::string_view name, const Vector3 &fallback = {}) const {
        return Get(_vectors, name, fallback);
    }
    Vector2 GetTextureOffset(std::string_view name, const Vector2 &fallback = {}) const {
        return Get(_textureOffsets, name, fallback);
    }
    bool HasFloat(std::string_view name) const { return _floats.find(name) != _floats.end(); }
    bool HasColor(std::string_view name) const { return _colors.find(name) != _colors.end(); }
    bool HasVector(std::string_view name) const { return _vectors.find(name) != _vectors.end(); }
    void Clear() {
        _floats.clear();
        _colors.clear();
        _vectors.clear();
        _textureOffsets.clear();
    }

private:
    template <class T> using Map = std::map<std::string, T, std::less<>>;
    template <class T> static void Set(Map<T> &map, std::string_view name, const T &value) {
        if (auto it = map.find(name); it != map.end())
            it->second = value;
        else
            map.emplace(std::string(name), value);
    }
    template <class T> static T Get(const Map<T> &map, std::string_view name, const T &fallback) {
        auto it = map.find(name);
        return it == map.end() ? fallback : it->second;
    }

    std::string _name;
    std::string _shader;
    Map<float> _floats;
    Map<Color> _colors;
    Map<Vector3> _vectors;
    Map<Vector2> _textureOffsets;
};

} // namespace engine

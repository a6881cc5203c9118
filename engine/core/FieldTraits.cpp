/*
 * Turns the JSON forms that need more than a cast into engine values: references by path, colours,
 * curves and gradients. Number lists pass through one bounded reader, and gradients reuse the
 * colour and float readers for their keys. Each Read builds its result in locals and assigns out
 * only once everything has parsed, so a false return leaves the field as it was.
 */
#include "engine/core/FieldTraits.h"

#include <charconv>

#include "engine/core/GameObject.h"

namespace engine {

namespace detail {

// Accepts from minCount to count numbers and writes only the entries present, so the caller's
// initial values stand in for a missing tail. A non-number in the middle returns false with the
// earlier entries already written, so callers pass a scratch array rather than the field itself.
bool ReadFloats(const nlohmann::json &j, float *out, int count, int minCount) {
    if (!j.is_array() || static_cast<int>(j.size()) < minCount || static_cast<int>(j.size()) > count)
        return false;
    for (size_t i = 0; i < j.size(); ++i) {
        if (!j[i].is_number())
            return false;
        out[i] = j[i].get<float>();
    }
    return true;
}

// componentName is written only when "component" is a string; any other kind is ignored, and the
// name left empty then means lookup by type.
GameObject *ReadReference(const nlohmann::json &j, const FieldReadContext &ctx, std::string *componentName) {
    if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) {
        ctx.Error("a reference must look like {\"ref\": \"Child/Path\"}");
        return nullptr;
    }
    if (auto it = j.find("component"); it != j.end() && it->is_string())
        *componentName = it->get<std::string>();
    return ctx.ResolveObject(j["ref"].get<std::string>());
}

Object *FindComponentByName(GameObject *go, std::string_view typeName) {
    for (const auto &c : go->components())
        if (c->typeName() == typeName)
            return c.get();
    return nullptr;
}

}  // namespace detail

namespace {

// The whole view must be hex digits: from_chars stops at the first bad character, so the ptr test
// refuses "8G", which would otherwise read as 8.
bool HexByte(std::string_view s, float &out) {
    unsigned value = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value, 16);
    if (ec != std::errc() || ptr != s.data() + s.size())
        return false;
    out = static_cast<float>(value) / 255.0f;
    return true;
}

}  // namespace

bool FieldTraits<Color>::Read(const nlohmann::json &j, Color &out, const FieldReadContext &) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        if (s.size() != 7 && s.size() != 9)
            return false;
        if (s[0] != '#')
            return false;
        // "#FF8000" splits into FF, 80 and 00: 255/255 = 1, 128/255 = about 0.502, and 0.
        Color c;
        std::string_view v(s);
        if (!HexByte(v.substr(1, 2), c.r) || !HexByte(v.substr(3, 2), c.g) || !HexByte(v.substr(5, 2), c.b))
            return false;
        if (s.size() == 9 && !HexByte(v.substr(7, 2), c.a))
            return false;
        out = c;
        return true;
    }
    // With three numbers the alpha stays at 1.
    float v[4] = {1, 1, 1, 1};
    if (!detail::ReadFloats(j, v, 4, 3))
        return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
}

bool FieldTraits<AnimationCurve>::Read(const nlohmann::json &j, AnimationCurve &out, const FieldReadContext &) {
    if (j.is_string() && j.get<std::string>() == "linear") {
        out = AnimationCurve::Linear();
        return true;
    }
    if (!j.is_object() || !j.contains("keys") || !j["keys"].is_array() || j["keys"].size() > 100000)
        return false;
    std::vector<Keyframe> keys;
    for (const auto &k : j["keys"]) {
        float v[4] = {0, 0, 0, 0};
        if (!detail::ReadFloats(k, v, 4, 2))
            return false;
        // A two-number key such as [0.5, 2] becomes {0.5, 2, 0, 0}, with both tangents 0.
        keys.push_back({v[0], v[1], v[2], v[3]});
    }
    out = AnimationCurve(std::move(keys));
    return true;
}

bool FieldTraits<Gradient>::Read(const nlohmann::json &j, Gradient &out, const FieldReadContext &ctx) {
    if (!j.is_object())
        return false;
    // A missing list yields null and leaves its vector empty; a list that is present but malformed
    // fails the whole gradient.
    auto list = [&j](const char *name) -> const nlohmann::json * {
        auto it = j.find(name);
        if (it == j.end())
            return nullptr;
        return &*it;
    };
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    if (const nlohmann::json *keys = list("colorKeys")) {
        if (!keys->is_array() || keys->size() > static_cast<size_t>(Gradient::kMaxKeys))
            return false;
        for (const auto &k : *keys) {
            GradientColorKey key;
            if (!k.is_object() || !k.contains("color") || !FieldTraits<Color>::Read(k["color"], key.color, ctx))
                return false;
            if (k.contains("time") && !FieldTraits<float>::Read(k["time"], key.time, ctx))
                return false;
            colors.push_back(key);
        }
    }
    if (const nlohmann::json *keys = list("alphaKeys")) {
        if (!keys->is_array() || keys->size() > static_cast<size_t>(Gradient::kMaxKeys))
            return false;
        for (const auto &k : *keys) {
            GradientAlphaKey key;
            if (!k.is_object() || !k.contains("alpha") || !FieldTraits<float>::Read(k["alpha"], key.alpha, ctx))
                return false;
            if (k.contains("time") && !FieldTraits<float>::Read(k["time"], key.time, ctx))
                return false;
            alphas.push_back(key);
        }
    }
    out = Gradient(std::move(colors), std::move(alphas));
    return true;
}

}  // namespace engine

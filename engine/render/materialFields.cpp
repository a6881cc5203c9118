/*
 * Reads a material from template JSON. Everything is gathered in a local MaterialProperties, the
 * two strings first and then the three value maps through one shared helper, and it is moved to
 * the output only after each step succeeds, so a failed read leaves the caller's material
 * untouched.
 */
#include "engine/render/materialFields.h"

namespace engine {

namespace {

constexpr size_t kMaxValues = 256;

// An absent key counts as success, while a non-object, too many entries or one unreadable value
// fails. Entries before a bad one have already gone through set by then.
template <class T, class Set>
bool ReadValues(const nlohmann::json &j, const char *key, const FieldReadContext &ctx, Set set) {
    auto it = j.find(key);
    if (it == j.end())
        return true;
    if (!it->is_object() || it->size() > kMaxValues)
        return false;
    for (auto entry = it->begin(); entry != it->end(); ++entry) {
        T value{};
        if (!FieldTraits<T>::Read(entry.value(), value, ctx))
            return false;
        set(entry.key(), value);
    }
    return true;
}

} // namespace

bool FieldTraits<MaterialProperties>::Read(const nlohmann::json &j, MaterialProperties &out,
                                           const FieldReadContext &ctx) {
    if (!j.is_object())
        return false;
    MaterialProperties m;
    for (const char *key : {"shader", "name"}) {
        auto it = j.find(key);
        if (it == j.end())
            continue;
        if (!it->is_string())
            return false;
        // Compared as a string_view because == on two const char pointers would compare addresses.
        if (std::string_view(key) == "shader")
            m.SetShader(it->get<std::string>());
        else
            m.SetName(it->get<std::string>());
    }
    if (!ReadValues<float>(j, "floats", ctx, [&](const std::string &k, float v) { m.SetFloat(k, v); }) ||
        !ReadValues<Color>(j, "colors", ctx, [&](const std::string &k, const Color &v) { m.SetColor(k, v); }) ||
        !ReadValues<Vector3>(j, "vectors", ctx, [&](const std::string &k, const Vector3 &v) { m.SetVector(k, v); }))
        return false;
    out = std::move(m);
    return true;
}

} // namespace engine

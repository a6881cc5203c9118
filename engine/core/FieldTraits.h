/*
 * Picks, at compile time and by field type, how a value is read from JSON and how it is copied
 * from one live component to another. Read gets a context that resolves paths and reports errors;
 * Copy gets one whose map leads from originals to their copies. A false Read leaves the field
 * untouched. Copy is plain assignment except for handles, which are remapped, and lists, which go
 * item by item so that handles inside them are remapped too. The primary template has no body, so
 * a field of an unsupported type fails to compile.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Gradient.h"
#include "engine/core/Handle.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;
class Object;

// What a field reader needs: where references inside the template resolve, and where to report.
class FieldReadContext {
public:
    virtual ~FieldReadContext() = default;
    // The object at a path relative to the template root ("" or "." is the root itself).
    virtual GameObject *ResolveObject(std::string_view path) const = 0;
    // Logs one error naming the template and the field.
    virtual void Error(std::string_view message) const = 0;
};

// Maps objects of a copied tree to their copies, for references that point inside it.
class FieldCopyContext {
public:
    // Must hold the pairs for the whole copied tree before fields are copied; a handle to an
    // object not yet entered would keep pointing at the original.
    std::unordered_map<const Object *, Object *> map;
    template <class T>
    Handle<T> Remap(const Handle<T> &h) const {
        T *target = h.Get();
        if (!target)
            return h;
        auto it = map.find(target);
        // A target outside the copied tree is not in the map, so the copy shares it with the
        // source. The static_cast relies on a copy having the same type as its original.
        return it == map.end() ? h : Handle<T>(static_cast<T *>(it->second));
    }
};

// Enum names for templates: specialise EnumNames<E> with a list of {name, value} to allow
// "Loop" in place of 2; integers are always accepted.
template <class E>
struct EnumNames {
    // One entry with a null name, since an array cannot have zero elements; the enum reader skips
    // null names, so an enum without a specialisation takes integers only.
    static constexpr std::pair<const char *, int> values[] = {{nullptr, 0}};
};

// How one field type is read from JSON and copied between live components.
template <class T, class Enable = void>
struct FieldTraits;

namespace detail {
bool ReadFloats(const nlohmann::json &j, float *out, int count, int minCount);
GameObject *ReadReference(const nlohmann::json &j, const FieldReadContext &ctx, std::string *componentName);
Object *FindComponentByName(GameObject *go, std::string_view typeName);
}  // namespace detail

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    // JSON true and false are not numbers and are refused here. The conversion is a cast, so 2.7
    // read into an int field gives 2.
    static bool Read(const nlohmann::json &j, T &out, const FieldReadContext &) {
        if (!j.is_number())
            return false;
        out = j.get<T>();
        return true;
    }
    static void Copy(const T &src, T &dst, const FieldCopyContext &) { dst = src; }
};

template <>
struct FieldTraits<bool> {
    // Takes true, false or an integer, where non-zero means true; 1.0 and "true" are refused.
    static bool Read(const nlohmann::json &j, bool &out, const FieldReadContext &) {
        if (j.is_boolean())
            out = j.get<bool>();
        else if (j.is_number_integer())
            out = j.get<int>() != 0;
        else
            return false;
        return true;
    }
    static void Copy(const bool &src, bool &dst, const FieldCopyContext &) { dst = src; }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Read(const nlohmann::json &j, E &out, const FieldReadContext &) {
        if (j.is_number_integer()) {
            // Not checked against EnumNames, so a value outside the listed ones is stored too.
            out = static_cast<E>(j.get<int>());
            return true;
        }
        if (j.is_string()) {
            std::string s = j.get<std::string>();
            // Matching is exact, case included, and the first entry with the name wins. The null
            // test comes first because a std::string must not be compared with a null pointer.
            for (const auto &[name, value] : EnumNames<E>::values)
                if (name && s == name) {
                    out = static_cast<E>(value);
                    return true;
                }
        }
        return false;
    }
    static void Copy(const E &src, E &dst, const FieldCopyContext &) { dst = src; }
};

template <>
struct FieldTraits<std::string> {
    static bool Read(const nlohmann::json &j, std::string &out, const FieldReadContext &) {
        if (!j.is_string())
            return false;
        out = j.get<std::string>();
        return true;
    }
    static void Copy(const std::string &src, std::string &dst, const FieldCopyContext &) { dst = src; }
};

template <>
struct FieldTraits<Vector2> {
    static bool Read(const nlohmann::json &j, Vector2 &out, const FieldReadContext &) {
        float v[2] = {out.x, out.y};
        // Both numbers are required, so the starting values from out never reach the result.
        if (!detail::ReadFloats(j, v, 2, 2))
            return false;
        out = {v[0], v[1]};
        return true;
    }
    static void Copy(const Vector2 &src, Vector2 &dst, const FieldCopyContext &) { dst = src; }
};

template <>
struct FieldTraits<Vector3> {
    static bool Read(const nlohmann::json &j, Vector3 &out, const FieldReadContext &) {
        // Two numbers are enough: [1, 2] gives (1, 2, 0), with z reset to 0 rather than kept from
        // the field.
        float v[3] = {0, 0, 0};
        if (!detail::ReadFloats(j, v, 3, 2))
            return false;
        out = {v[0], v[1], v[2]};
        return true;
    }
    static void Copy(const Vector3 &src, Vector3 &dst, const FieldCopyContext &) { dst = src; }
};

// Rotations are written as Euler angles in degrees.
template <>
struct FieldTraits<Quaternion> {
    static bool Read(const nlohmann::json &j, Quaternion &out, const FieldReadContext &) {
        // One to three angles; missing ones are 0, so [90] becomes Euler(90, 0, 0).
        float v[3] = {0, 0, 0};
        if (!detail::ReadFloats(j, v, 3, 1))
            return false;
        out = Quaternion::Euler(v[0], v[1], v[2]);
        return true;
    }
    static void Copy(const Quaternion &src, Quaternion &dst, const FieldCopyContext &) { dst = src; }
};

// [r, g, b], [r, g, b, a] or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldTraits<Color> {
    static bool Read(const nlohmann::json &j, Color &out, const FieldReadContext &);
    static void Copy(const Color &src, Color &dst, const FieldCopyContext &) { dst = src; }
};

template <>
struct FieldTraits<Rect> {
    static bool Read(const nlohmann::json &j, Rect &out, const FieldReadContext &) {
        float v[4] = {0, 0, 0, 0};
        if (!detail::ReadFloats(j, v, 4, 4))
            return false;
        out = {v[0], v[1], v[2], v[3]};
        return true;
    }
    static void Copy(const Rect &src, Rect &dst, const FieldCopyContext &) { dst = src; }
};

// {"keys": [[time, value, inTangent, outTangent], ...]} or "linear" for (0,0)-(1,1).
template <>
struct FieldTraits<AnimationCurve> {
    static bool Read(const nlohmann::json &j, AnimationCurve &out, const FieldReadContext &);
    static void Copy(const AnimationCurve &src, AnimationCurve &dst, const FieldCopyContext &) { dst = src; }
};

// {"colorKeys": [{"time": t, "color": [r, g, b]}, ...], "alphaKeys": [{"time": t, "alpha": a}, ...]},
// each list optional (at most Gradient::kMaxKeys keys).
template <>
struct FieldTraits<Gradient> {
    static bool Read(const nlohmann::json &j, Gradient &out, const FieldReadContext &);
    static void Copy(const Gradient &src, Gradient &dst, const FieldCopyContext &) { dst = src; }
};

// {"ref": "Child/Path"} (relative to the template root), optionally with "component": "TypeName".
template <class T>
struct FieldTraits<Handle<T>> {
    static bool Read(const nlohmann::json &j, Handle<T> &out, const FieldReadContext &ctx) {
        // null is a valid value that clears the handle, unlike a path that resolves to nothing,
        // which fails.
        if (j.is_null()) {
            out = {};
            return true;
        }
        std::string componentName;
        GameObject *go = detail::ReadReference(j, ctx, &componentName);
        if (!go)
            return false;
        // A handle to an object takes the resolved object itself and ignores any "component" name.
        if constexpr (std::is_same_v<T, GameObject> || std::is_same_v<T, Object>) {
            out = Handle<T>(go);
            return true;
        } else {
            // With a name, the first component of that type name must also cast to T; without one,
            // the first live component of type T is taken.
            T *target = nullptr;
            if (!componentName.empty())
                target = dynamic_cast<T *>(detail::FindComponentByName(go, componentName));
            else
                target = go->template GetComponent<T>();
            if (!target) {
                ctx.Error("reference has no component of the field's type");
                return false;
            }
            out = Handle<T>(target);
            return true;
        }
    }
    static void Copy(const Handle<T> &src, Handle<T> &dst, const FieldCopyContext &ctx) { dst = ctx.Remap(src); }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    // All or nothing: one bad item fails the list and the old contents stay, since items are moved
    // into out only at the end. An empty array is valid and empties the field.
    static bool Read(const nlohmann::json &j, std::vector<T> &out, const FieldReadContext &ctx) {
        if (!j.is_array())
            return false;
        std::vector<T> items;
        items.reserve(j.size());
        for (const auto &item : j) {
            T value{};
            if (!FieldTraits<T>::Read(item, value, ctx))
                return false;
            items.push_back(std::move(value));
        }
        out = std::move(items);
        return true;
    }
    // Items go through their own traits so that handles in the list are remapped; assigning the
    // vector whole would leave them pointing into the source tree. src and dst must be different
    // vectors, as dst is cleared before src is read.
    static void Copy(const std::vector<T> &src, std::vector<T> &dst, const FieldCopyContext &ctx) {
        dst.clear();
        dst.reserve(src.size());
        for (const T &item : src) {
            T copy{};
            FieldTraits<T>::Copy(item, copy, ctx);
            dst.push_back(std::move(copy));
        }
    }
};

}  // namespace engine


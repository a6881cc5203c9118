#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/FieldTraits.h"

namespace engine {
class Animator;
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

// Description texts of an enumeration's values, for EffectTools::GetEnumDesc: specialise with
// {value, text} pairs.
template <class E> struct EnumDescriptions {
    static constexpr std::pair<int, const char *> values[] = {{0, nullptr}};
};

// Static helpers for effect objects. Nothing in the game calls them.
class EffectTools {
public:
    // The particle systems (or animators) of target and its descendants, depth first: the
    // object's own, then each child's list in child order; inactive children included.
    static std::vector<engine::ParticleSystem *> GetParticalSystems(engine::Transform *target);
    static std::vector<engine::Animator *> GetAnimators(engine::Transform *target);

    // The description of val, else its name (engine::EnumNames), else "".
    template <class E> static std::string GetEnumDesc(E val);

    // A copy of go with go's own name (not "(Clone)").
    static engine::GameObject *Instantiate(const engine::GameObject &go);
};

template <class E> std::string EffectTools::GetEnumDesc(E val) {
    int v = static_cast<int>(val);
    for (const auto &[value, text] : EnumDescriptions<E>::values)
        if (text && value == v)
            return text;
    for (const auto &[name, value] : engine::EnumNames<E>::values)
        if (name && value == v)
            return name;
    return {};
}

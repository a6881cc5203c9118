#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "battle/manager/StoryItem.h"
#include "engine/core/Vector3.h"

namespace engine {
class Component;
}

// The callbacks a payload carries: a story's end ("OpenStoryView") and a showcase's dismissal
// ("OpenCharShowView"). Either may be empty.
using StoryFinishHandler = std::function<void()>;
using FinishHandler = std::function<void()>;

// The kinds of value a notification's payload holds, each boxed as exactly one C++ type:
// bool, int, float, engine::Vector3 (a world position), std::string, std::vector<int>,
// std::vector<std::string>, std::vector<StoryItem>, std::function<void()> and, for object
// references (entities, list items), engine::Component * (box one with BoxObject). Numbers are
// not converted: an int where a float belongs is a sender's error.
enum class PayloadType { Bool, Int, Float, Position, String, IntList, StringList, StoryItems, Callback, Object };

// The boxed C++ type of each kind, for the typed reader.
template <class T>
struct PayloadTypeOf;
template <>
struct PayloadTypeOf<bool> : std::integral_constant<PayloadType, PayloadType::Bool> {};
template <>
struct PayloadTypeOf<int> : std::integral_constant<PayloadType, PayloadType::Int> {};
template <>
struct PayloadTypeOf<float> : std::integral_constant<PayloadType, PayloadType::Float> {};
template <>
struct PayloadTypeOf<engine::Vector3> : std::integral_constant<PayloadType, PayloadType::Position> {};
template <>
struct PayloadTypeOf<std::string> : std::integral_constant<PayloadType, PayloadType::String> {};
template <>
struct PayloadTypeOf<std::vector<int>> : std::integral_constant<PayloadType, PayloadType::IntList> {};
template <>
struct PayloadTypeOf<std::vector<std::string>> : std::integral_constant<PayloadType, PayloadType::StringList> {};
template <>
struct PayloadTypeOf<std::vector<StoryItem>> : std::integral_constant<PayloadType, PayloadType::StoryItems> {};
template <>
struct PayloadTypeOf<std::function<void()>> : std::integral_constant<PayloadType, PayloadType::Callback> {};

// Boxes an object reference the way payloads carry it.
inline std::any BoxObject(engine::Component *object) {
    return std::any(object);
}

namespace payload {

// True when the box holds the kind's C++ type (for Object: a non-null engine::Component *).
bool Holds(const std::any &value, PayloadType type);
// "int", "world position", "List<string>"...; Object is "object".
std::string_view TypeName(PayloadType type);
// What the box holds, for a log line: a kind's name, "null" for an empty box, else "another type".
std::string_view HeldTypeName(const std::any &value);

} // namespace payload

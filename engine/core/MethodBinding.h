#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

namespace engine {

class Component;

// How a message by name ended (ComponentRegistry::SendMessage).
enum class MessageResult { Delivered, NoReceiver, BadArguments };

// A method of a registered component type that can be called by name with boxed arguments
// (button click bindings, broadcast messages). Registered next to the type's fields:
//   registry.Register<Shop>("Shop").Method("OnBuy", &Shop::OnBuy);
struct MethodBinding {
    std::string name;
    size_t arity = 0;
    // False when the arguments do not fit the parameters (count or types); nothing is called then.
    std::function<bool(Component &, std::span<const std::any>)> invoke;
};

// Unboxes one argument for a parameter of type T. Exact types always fit; whole numbers fit any
// numeric parameter and fractions only floating ones (never silently truncated), C texts fit
// std::string, and an empty box fits a pointer as null.
template <class T> std::optional<T> UnboxArgument(const std::any &box) {
    if (const T *exact = std::any_cast<T>(&box))
        return *exact;
    if constexpr (std::is_pointer_v<T>) {
        if (!box.has_value())
            return T{nullptr};
    } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
        if (const int *i = std::any_cast<int>(&box))
            return static_cast<T>(*i);
        if (const int64_t *l = std::any_cast<int64_t>(&box))
            return static_cast<T>(*l);
        if constexpr (std::is_floating_point_v<T>) {
            if (const float *f = std::any_cast<float>(&box))
                return static_cast<T>(*f);
            if (const double *d = std::any_cast<double>(&box))
                return static_cast<T>(*d);
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (const char *const *c = std::any_cast<const char *>(&box))
            return *c ? std::string(*c) : std::string();
    }
    return std::nullopt;
}

template <class T, class Owner, class R, class... A>
MethodBinding MakeMethodBinding(std::string name, R (Owner::*method)(A...)) {
    return MethodBinding{std::move(name), sizeof...(A), [method](Component &target, std::span<const std::any> args) {
                             if (args.size() != sizeof...(A))
                                 return false;
                             return [&]<size_t... I>(std::index_sequence<I...>) {
                                 std::tuple<std::optional<std::decay_t<A>>...> values{
                                     UnboxArgument<std::decay_t<A>>(args[I])...};
                                 (void)values;
                                 if (!(std::get<I>(values).has_value() && ...))
                                     return false;
                                 (static_cast<T &>(target).*method)(std::move(*std::get<I>(values))...);
                                 return true;
                             }
                             (std::index_sequence_for<A...>{});
                         }};
}

} // namespace engine

#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Component;
} // namespace engine

// Binds a button's click to a method of a component found by name. C++ has no reflection, so the
// methods a template may bind are registered by type name first (RegisterMethod).
class ButtonPlus {
public:
    using Method = std::function<void(engine::Component &, const std::vector<std::any> &)>;

    static void RegisterMethod(const std::string &typeName, const std::string &methodName, Method method);
    // Replaces the button's click listeners with a call of methodName on methodScript with objs.
    static void AddClickMethod(engine::Button *btn, engine::Component *methodScript, const std::string &methodName,
                               std::vector<std::any> objs);
};

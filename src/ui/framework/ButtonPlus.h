#pragma once

#include <any>
#include <string>
#include <vector>

namespace engine {
class Button;
class Component;
} // namespace engine

// Binds a button's click to a method of a component found by name. The methods that may be bound
// are the ones registered next to the component type's fields (ComponentTypeBuilder::Method).
class ButtonPlus {
public:
    // Replaces the button's click listeners with a call of methodName on methodScript with objs.
    static void AddClickMethod(engine::Button *btn, engine::Component *methodScript, const std::string &methodName,
                               std::vector<std::any> objs);
};

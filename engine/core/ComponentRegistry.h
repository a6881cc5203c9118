#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/FieldTraits.h"
#include "engine/core/Log.h"
#include "engine/core/MethodBinding.h"

namespace engine {

// One serialised field of a component type: how to read it from a template and how to copy it
// when a live object is instantiated (only registered fields are copied, as with authored data).
struct FieldBinding {
    std::string name;
    std::function<bool(Component &, const nlohmann::json &, const FieldReadContext &)> read;
    std::function<void(const Component &, Component &, const FieldCopyContext &)> copy;
};

// A component type that templates can name.
struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> create;
    uint32_t callbacks = 0;
    bool isTransform = false;
    std::vector<FieldBinding> fields;
    // Methods callable by name; a later entry of the same name (a derived type's) wins.
    std::vector<MethodBinding> methods;

    const FieldBinding *FindField(std::string_view fieldName) const;
    const MethodBinding *FindMethod(std::string_view methodName) const;
};

// Adds fields to a registered type; returned by ComponentRegistry::Register.
template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType &type) : _type(type) {}

    template <class Owner, class F>
    ComponentTypeBuilder &Field(std::string name, F Owner::*member) {
        static_assert(std::is_base_of_v<Owner, T>, "the field must belong to the type or a base");
        _type.fields.push_back(FieldBinding{
            std::move(name),
            [member](Component &c, const nlohmann::json &j, const FieldReadContext &ctx) {
                return FieldTraits<F>::Read(j, static_cast<T &>(c).*member, ctx);
            },
            [member](const Component &src, Component &dst, const FieldCopyContext &ctx) {
                FieldTraits<F>::Copy(static_cast<const T &>(src).*member, static_cast<T &>(dst).*member, ctx);
            }});
        return *this;
    }

    // A method that messages by name can call (see MethodBinding for the argument rules).
    template <class Owner, class R, class... A>
    ComponentTypeBuilder &Method(std::string name, R (Owner::*method)(A...)) {
        static_assert(std::is_base_of_v<Owner, T>, "the method must belong to the type or a base");
        _type.methods.push_back(MakeMethodBinding<T>(std::move(name), method));
        return *this;
    }

private:
    ComponentType &_type;
};

// Component types by name, registered explicitly at start-up in a fixed order.
class ComponentRegistry {
public:
    // Base is a registered type whose fields T inherits (register it first).
    template <class T, class Base = void>
    ComponentTypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        static_assert(std::is_default_constructible_v<T>, "template components need a default constructor");
        auto type = std::make_unique<ComponentType>();
        type->name = std::move(name);
        type->type = typeid(T);
        type->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        type->isTransform = std::is_base_of_v<Transform, T>;
        if constexpr (!std::is_base_of_v<Transform, T>)
            type->callbacks = CallbacksOf<T>();
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, T>);
            if (const ComponentType *base = Find(typeid(Base))) {
                type->fields = base->fields;
                type->methods = base->methods;
            } else
                Log::Error("Base component type registered after " + type->name);
        }
        ComponentType &ref = *type;
        Add(std::move(type));
        return ComponentTypeBuilder<T>(ref);
    }

    const ComponentType *Find(std::string_view name) const;
    const ComponentType *Find(std::type_index type) const;
    // Calls the method registered under that name for target's own (most derived) type.
    MessageResult SendMessage(Component &target, std::string_view method, std::span<const std::any> args) const;
    const std::vector<std::unique_ptr<ComponentType>> &types() const { return _types; }

private:
    void Add(std::unique_ptr<ComponentType> type);

    std::vector<std::unique_ptr<ComponentType>> _types;
    std::map<std::string, ComponentType *, std::less<>> _byName;
    std::map<std::type_index, ComponentType *> _byType;
};

}  // namespace engine

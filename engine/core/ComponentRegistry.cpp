/*
 * Looks up component types by name or C++ type, and calls their bound methods by name. Add fills
 * two indexes over the type objects the registry owns; SendMessage goes from the target's type to
 * a method binding and reports how far it got.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/Log.h"

namespace engine {

const FieldBinding *ComponentType::FindField(std::string_view fieldName) const {
    for (const FieldBinding &f : fields)
        if (f.name == fieldName)
            return &f;
    return nullptr;
}

const MethodBinding *ComponentType::FindMethod(std::string_view methodName) const {
    // Searches from the back, so of several bindings with one name the last in the list wins.
    for (auto it = methods.rbegin(); it != methods.rend(); ++it)
        if (it->name == methodName)
            return &*it;
    return nullptr;
}

MessageResult ComponentRegistry::SendMessage(Component &target, std::string_view method,
                                             std::span<const std::any> args) const {
    // typeid on the reference yields the object's actual class, so a subclass needs its own
    // registration: its base's entry does not match.
    const ComponentType *type = Find(typeid(target));
    const MethodBinding *binding = type ? type->FindMethod(method) : nullptr;
    if (!binding)
        return MessageResult::NoReceiver;
    // The binding itself judges the arguments, and its false result becomes BadArguments.
    return binding->invoke(target, args) ? MessageResult::Delivered : MessageResult::BadArguments;
}

void ComponentRegistry::Add(std::unique_ptr<ComponentType> type) {
    // A duplicate is kept alive (its builder may still be in use) but cannot be found.
    if (_byName.count(type->name)) {
        Log::Error("Component type registered twice: " + type->name);
    } else {
        // The indexes hold plain pointers. They stay valid after the move into _types, because
        // moving a unique_ptr does not relocate the object it owns.
        _byName[type->name] = type.get();
        _byType[type->type] = type.get();
    }
    _types.push_back(std::move(type));
}

const ComponentType *ComponentRegistry::Find(std::string_view name) const {
    auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second;
}

const ComponentType *ComponentRegistry::Find(std::type_index type) const {
    auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

}  // namespace engine

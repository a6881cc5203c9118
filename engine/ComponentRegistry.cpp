/*
 * Owns the component types and indexes them by name and by C++ type. Both Find overloads return
 * null for an unknown key.
 */
#include "engine/ComponentRegistry.h"

#include "engine/Log.h"

namespace engine {

const FieldBinding *ComponentType::FindField(std::string_view fieldName) const {
    for (const FieldBinding &f : fields)
        if (f.name == fieldName)
            return &f;
    return nullptr;
}

void ComponentRegistry::Add(std::unique_ptr<ComponentType> type) {
    // A duplicate is kept alive (its builder may still be in use) but cannot be found.
    if (_byName.count(type->name)) {
        Log::Error("Component type registered twice: " + type->name);
    } else {
        // The maps hold plain pointers to objects owned by _types. Moving the unique_ptr below
        // leaves the object where it is, so they stay valid.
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

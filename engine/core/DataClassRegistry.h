#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FieldTraits.h"
#include "engine/core/Log.h"

namespace engine {

// Plain classes that data files name and configure: behaviour-tree tasks and animation-state
// behaviours. Each class is registered by name with a factory and a table of fields that a JSON
// object fills, read with the same FieldTraits as component fields.
template <class Base>
class DataClassRegistry {
public:
    struct Field {
        std::string name;
        std::function<bool(Base &, const nlohmann::json &, const FieldReadContext &)> read;
    };
    struct Entry {
        std::string name;
        std::function<std::unique_ptr<Base>()> create;
        std::vector<Field> fields;

        const Field *FindField(std::string_view fieldName) const {
            for (const Field &f : fields)
                if (f.name == fieldName)
                    return &f;
            return nullptr;
        }
    };

    template <class T>
    class Builder {
    public:
        explicit Builder(Entry &entry) : _entry(entry) {}
        template <class Owner, class F>
        Builder &Field(std::string name, F Owner::*member) {
            static_assert(std::is_base_of_v<Owner, T>, "the field must belong to the class or a base");
            _entry.fields.push_back({std::move(name), [member](Base &b, const nlohmann::json &j, const FieldReadContext &ctx) {
                                         return FieldTraits<F>::Read(j, static_cast<T &>(b).*member, ctx);
                                     }});
            return *this;
        }

    private:
        Entry &_entry;
    };

    // Parent is a registered class whose fields T inherits (register it first). A second class under
    // a known name is refused with a logged error; the first one stays.
    template <class T, class Parent = void>
    Builder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Base, T>);
        auto entry = std::make_unique<Entry>();
        entry->name = std::move(name);
        entry->create = [] { return std::unique_ptr<Base>(std::make_unique<T>()); };
        if constexpr (!std::is_void_v<Parent>) {
            static_assert(std::is_base_of_v<Parent, T>);
            for (const auto &slot : _entries)
                if (slot->type == std::type_index(typeid(Parent)))
                    entry->fields = slot->entry->fields;
        }
        Entry &ref = *entry;
        if (_byName.count(ref.name))
            Log::Error("Class registered twice: " + ref.name);
        else
            _byName[ref.name] = &ref;
        _entries.push_back(std::make_unique<Slot>(Slot{std::type_index(typeid(T)), std::move(entry)}));
        return Builder<T>(ref);
    }

    const Entry *Find(std::string_view name) const {
        auto it = _byName.find(name);
        return it == _byName.end() ? nullptr : it->second;
    }
    size_t size() const { return _byName.size(); }

    // Fills an instance from a JSON object of field values; unknown fields and values that do not
    // fit are reported through ctx and skipped. Returns the number of problems.
    static int ReadFields(const Entry &entry, Base &instance, const nlohmann::json &fields, const FieldReadContext &ctx) {
        if (!fields.is_object()) {
            if (!fields.is_null()) {
                ctx.Error("fields of " + entry.name + " must be an object");
                return 1;
            }
            return 0;
        }
        int problems = 0;
        for (auto it = fields.begin(); it != fields.end(); ++it) {
            const Field *field = entry.FindField(it.key());
            if (!field) {
                ctx.Error("unknown field " + it.key() + " of " + entry.name);
                ++problems;
            } else if (!field->read(instance, *it, ctx)) {
                ctx.Error("value does not fit the field " + it.key() + " of " + entry.name);
                ++problems;
            }
        }
        return problems;
    }

private:
    struct Slot {
        std::type_index type;
        std::unique_ptr<Entry> entry;
    };
    std::vector<std::unique_ptr<Slot>> _entries;
    std::map<std::string, Entry *, std::less<>> _byName;
};

}  // namespace engine

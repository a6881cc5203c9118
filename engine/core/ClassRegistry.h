#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

// Stand-in for reflection over the program's own types: the subclasses of one base, registered
// explicitly in a fixed order, each with a factory. Callers that need alphabetical order by class
// name (skill events, talents) get it from SortedByName; the registration order stays as written.
template <class Base>
class ClassRegistry {
public:
    using Factory = std::function<std::unique_ptr<Base>()>;
    struct Entry {
        std::string name;
        Factory create;
    };

    template <class T>
    void Register(std::string name) {
        Add(std::move(name), [] { return std::unique_ptr<Base>(std::make_unique<T>()); });
    }
    void Add(std::string name, Factory factory) {
        if (Find(name)) {
            Log::Error("Class registered twice: " + name);
            return;
        }
        _entries.push_back({std::move(name), std::move(factory)});
    }

    // In registration order.
    const std::vector<Entry> &Entries() const { return _entries; }
    std::vector<Entry> SortedByName() const {
        std::vector<Entry> sorted = _entries;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Entry &a, const Entry &b) { return a.name < b.name; });
        return sorted;
    }
    const Entry *Find(std::string_view name) const {
        for (const Entry &e : _entries)
            if (e.name == name)
                return &e;
        return nullptr;
    }
    std::unique_ptr<Base> Create(std::string_view name) const {
        if (const Entry *e = Find(name))
            return e->create();
        return nullptr;
    }
    size_t size() const { return _entries.size(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of callbacks (a button's click list, a toggle's change list). Invoking calls the
// listeners present when it starts, in the order they were added; listeners added or removed
// during the call take effect from the next one.
template <class... Args> class Listeners {
public:
    using Callback = std::function<void(Args...)>;

    // Returns an id for RemoveListener.
    uint64_t AddListener(Callback callback) {
        _items.push_back({++_nextId, std::move(callback)});
        return _nextId;
    }
    void RemoveListener(uint64_t id) {
        std::erase_if(_items, [id](const Item &i) { return i.id == id; });
    }
    void RemoveAllListeners() { _items.clear(); }
    size_t count() const { return _items.size(); }

    void Invoke(Args... args) {
        std::vector<Item> snapshot = _items;
        for (const Item &item : snapshot)
            if (item.callback)
                item.callback(args...);
    }

private:
    struct Item {
        uint64_t id;
        Callback callback;
    };
    std::vector<Item> _items;
    uint64_t _nextId = 0;
};

} // namespace engine

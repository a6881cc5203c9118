#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

// A table's rows by an integer key, in filing order; the first row filed for a key wins and
// later ones are dropped. Lookups return the stored row (null when missing); callers only read.
template <class Row>
class ConfigRowMap {
public:
    using Entry = std::pair<int, std::shared_ptr<Row>>;

    // False (and the row is dropped) when the key is already filed.
    bool Insert(int key, std::shared_ptr<Row> row) {
        if (_index.count(key))
            return false;
        _index.emplace(key, _entries.size());
        _entries.emplace_back(key, std::move(row));
        return true;
    }
    const Row *Find(int key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : _entries[it->second].second.get();
    }
    bool Contains(int key) const { return _index.count(key) != 0; }
    size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    void clear() {
        _entries.clear();
        _index.clear();
    }
    typename std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
    std::map<int, size_t> _index;
};

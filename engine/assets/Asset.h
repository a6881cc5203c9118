#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Base of loaded assets. Assets are shared (std::shared_ptr) between the store's cache and users;
// the store unloads those only it still holds.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string &path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }

private:
    std::string _path;
};

// A text or binary file as loaded (tables, data files, map files).
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string data) : _data(std::move(data)) {}
    const std::string &text() const { return _data; }
    const std::string &bytes() const { return _data; }

private:
    std::string _data;
};

}  // namespace engine

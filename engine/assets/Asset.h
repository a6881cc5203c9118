#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// Base of loaded assets. Assets are shared (std::shared_ptr) between the store's cache and users;
// the store unloads those only it still holds.
class Asset {
public:
    virtual ~Asset() = default;
    const std::string &path() const { return _path; }
    void SetPath(std::string path) { _path = std::move(path); }
    // The file it was read from (empty for an asset made in code), for messages.
    const std::filesystem::path &file() const { return _file; }
    void SetFile(std::filesystem::path file) { _file = std::move(file); }

private:
    std::string _path;
    std::filesystem::path _file;
};

// A text or binary file as loaded (tables, data files, map files). The text leaves out a UTF-8
// byte-order mark at the start, so every reader sees the same characters whichever editor saved
// the file; the bytes are the file's own.
class TextAsset : public Asset {
public:
    explicit TextAsset(std::string data);
    const std::string &text() const { return _text; }
    const std::string &bytes() const { return _hadByteOrderMark ? _bytes : _text; }

private:
    std::string _text;
    // Kept only when it differs from the text.
    std::string _bytes;
    bool _hadByteOrderMark = false;
};

}  // namespace engine

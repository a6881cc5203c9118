#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace test {

using StoredValue = std::variant<int, std::string>;

// Writes values into the store file of a folder before a game boots over it.
void SeedStore(const std::filesystem::path &dataDirectory, const std::map<std::string, StoredValue> &values);
// Every row of a store file as "key = type:value", read with SQLite directly.
std::map<std::string, std::string> ReadStoreFile(const std::filesystem::path &file);

// While it lives, every write of the key to the store file fails (a trigger in the file).
class FailingKey {
public:
    FailingKey(const std::filesystem::path &file, std::string_view key);
    ~FailingKey();
    FailingKey(const FailingKey &) = delete;
    FailingKey &operator=(const FailingKey &) = delete;

private:
    std::filesystem::path _file;
};

} // namespace test

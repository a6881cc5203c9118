#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "support/GameFixture.h"

class CoinManager;
class MyGameManager;
class TaskManager;

namespace engine {
class SettingsStore;
}

namespace test {

// The game booted over a settings store in a folder (a fresh temporary one unless given), with
// the progress managers at hand. Restart() ends the run and boots again over the same store.
class ProgressTestGame {
public:
    explicit ProgressTestGame(std::filesystem::path dataDirectory = {});
    ~ProgressTestGame();

    void Restart();
    GameFixture &fixture() { return *_game; }
    engine::SettingsStore &store();
    MyGameManager &game();
    TaskManager &tasks();
    CoinManager &coins();
    const std::filesystem::path &dataDirectory() const { return _dir; }
    std::filesystem::path storeFile() const;
    // progressdump::Write of the running managers.
    std::string Dump();

private:
    std::unique_ptr<TempDir> _temp;
    std::filesystem::path _dir;
    std::unique_ptr<GameFixture> _game;
};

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

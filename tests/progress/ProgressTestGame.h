#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/IBaseEventAction.h"
#include "support/GameFixture.h"
#include "support/StoreFiles.h"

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

// Counts, while it lives, the sends of one notification on the running game's bus (besides the
// screens' own observers).
class NotificationCount : public IBaseEventAction {
public:
    explicit NotificationCount(std::string_view name);
    ~NotificationCount() override;
    NotificationCount(const NotificationCount &) = delete;
    NotificationCount &operator=(const NotificationCount &) = delete;

    int count() const { return _count; }
    void HandleNotification(const NotificationData &) override { ++_count; }
    std::vector<std::string> ListNotificationString() override { return {_name}; }

private:
    std::string _name;
    int _count = 0;
};

// The medal timer's clock while it lives: `now`, moved on by `step` at each look.
struct ManualClock {
    int64_t now = 638'000'000'000'000'000;
    int64_t step = 0;
    ManualClock();
    ~ManualClock();
    ManualClock(const ManualClock &) = delete;
    ManualClock &operator=(const ManualClock &) = delete;
};

} // namespace test

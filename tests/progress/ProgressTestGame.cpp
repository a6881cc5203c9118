/*
 * Boots the game over a settings folder for the progress tests and reaches its managers through
 * the app's globals, so references taken from it belong to the current run. Booting goes through
 * Restart, in the constructor too. The observer and the clock below hook into shared state when
 * built and unhook when destroyed.
 */
#include "progress/ProgressTestGame.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/Main.h"
#include "app/NotificationManager.h"
#include "engine/assets/SettingsStore.h"
#include "progress/CoinManager.h"
#include "progress/progressDump.h"

namespace test {

ProgressTestGame::ProgressTestGame(std::filesystem::path dataDirectory) : _dir(std::move(dataDirectory)) {
    if (_dir.empty()) {
        _temp = std::make_unique<TempDir>();
        _dir = _temp->path();
    }
    Restart();
}

// The game ends here while _temp still exists, so it is gone before the folder object it was
// booted over.
ProgressTestGame::~ProgressTestGame() {
    _game.reset();
}

void ProgressTestGame::Restart() {
    // Without this reset the second game would be constructed while the first still runs, since
    // assigning a unique_ptr frees the old object last.
    _game.reset();
    GameFixture::Options options;
    options.dataDirectory = _dir;
    _game = std::make_unique<GameFixture>(options);
}

engine::SettingsStore &ProgressTestGame::store() {
    return _game->engine().settings();
}

MyGameManager &ProgressTestGame::game() {
    return *Main::GetGameManager();
}

TaskManager &ProgressTestGame::tasks() {
    return *Main::GetTaskManager();
}

CoinManager &ProgressTestGame::coins() {
    return CoinManager::GetInstance();
}

std::filesystem::path ProgressTestGame::storeFile() const {
    return _dir / engine::SettingsStore::kFileName;
}

std::string ProgressTestGame::Dump() {
    std::ostringstream out;
    progressdump::Write(out);
    return out.str();
}

NotificationCount::NotificationCount(std::string_view name) : _name(name) {
    NotificationManager *bus = Main::GetNotificationManager();
    EXPECT_NE(bus, nullptr) << "no game is running";
    if (bus)
        bus->RegisterObserver(_name, this);
}

NotificationCount::~NotificationCount() {
    // The bus is looked up again because the game may have ended since the registration; null then
    // means there is nothing to leave.
    if (NotificationManager *bus = Main::GetNotificationManager())
        bus->RemoveObserver(_name, this);
}

ManualClock::ManualClock() {
    // The step is added before the value is returned, so the first look gives now + step, and a
    // step of 0 keeps time still. The lambda holds this, so the destructor has to replace it.
    CoinManager::SetClock([this] { return now += step; });
}

ManualClock::~ManualClock() {
    CoinManager::SetClock({});
}

} // namespace test

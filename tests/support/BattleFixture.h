#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "battle/entity/EntityModel.h"
#include "battle/manager/EntityManager.h"
#include "support/GameFixture.h"
#include "support/TestFighter.h"

class EnemyTeamManager;
class SelfTeamManager;

namespace engine {
class Template;
}

namespace test {

// A shipped template with its character bodies' behaviour left out (no tree, no skills): the
// tests that spawn shipped bodies drive them by hand.
std::shared_ptr<engine::Template> InertTemplate(engine::Engine &engine, const std::string &path);

// The game booted for battle tests (Main, its managers, the scene), on the shipped assets or on a
// copy of them with extra files (relative path -> contents) for bodies a test needs.
class BattleFixture {
public:
    // Settings in a store file in a folder (they stay in memory otherwise).
    struct StoreIn {
        std::filesystem::path folder;
    };

    explicit BattleFixture(const std::map<std::string, std::string> &extraAssets = {}, int width = 1280,
                           int height = 720);
    BattleFixture(StoreIn store, const std::map<std::string, std::string> &extraAssets, int width = 1280,
                  int height = 720);
    ~BattleFixture();
    BattleFixture(const BattleFixture &) = delete;
    BattleFixture &operator=(const BattleFixture &) = delete;

    GameFixture &game() { return *_game; }
    engine::Engine &engine() { return _game->engine(); }
    EntityManager &entities();
    SelfTeamManager &team();
    EnemyTeamManager &enemies();
    void Frame(int n = 1) { _game->Frame(n); }
    // Whole frames at 60 per second.
    void Seconds(float seconds);
    // The scene's cameras on or off (off after boot: the frames are cheaper).
    void SetRendering(bool on);
    // The template as a finished load leaves it in the cache, so a spawn of it loads in the call.
    // A character body is cached as a puppet (see InertTemplate).
    void Cache(const std::string &path);
    // The shipped enemies think for themselves; in battle tests they stand still: a tree that does
    // nothing is cached under each of their trees' paths. A test that wants an enemy to think gives
    // its body another tree, as the AI scene test does.
    void StillEnemies();

    // A fresh id, the path and the position; the hook runs before OnInit.
    template <class T = TestFighter>
    T *Spawn(const std::string &path, const engine::Vector3 &position, const std::function<void(T &)> &hook = {}) {
        EntityModel model;
        model.id = entities().CreateID();
        model.path = path;
        model.position = position;
        return entities().OnSpawn<T>(std::move(model), hook);
    }

private:
    std::unique_ptr<TempDir> _copy;
    std::unique_ptr<GameFixture> _game;
};

} // namespace test

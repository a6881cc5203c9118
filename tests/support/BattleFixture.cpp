#include "support/BattleFixture.h"

#include <cmath>
#include <filesystem>

#include "app/Main.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "core/ResourceManager.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace test {

BattleFixture::BattleFixture(const std::map<std::string, std::string> &extraAssets, int width, int height)
    : BattleFixture(StoreIn{}, extraAssets, width, height) {}

BattleFixture::BattleFixture(StoreIn store, const std::map<std::string, std::string> &extraAssets, int width,
                             int height) {
    GameFixture::Options options;
    options.width = width;
    options.height = height;
    options.dataDirectory = store.folder;
    if (!extraAssets.empty()) {
        _copy = std::make_unique<TempDir>();
        std::filesystem::copy(GameFixture::SourceAssets(), _copy->path(), std::filesystem::copy_options::recursive);
        for (const auto &[path, contents] : extraAssets)
            _copy->Write(path, contents);
        options.assets = _copy->path();
    }
    _game = std::make_unique<GameFixture>(options);
    // Battle tests read state, not pixels: the cameras stay off unless a test turns them on.
    SetRendering(false);
}

void BattleFixture::SetRendering(bool on) {
    for (engine::Camera *camera : _game->sceneRoot()->GetComponentsInChildren<engine::Camera>(true))
        camera->SetEnabled(on);
}

BattleFixture::~BattleFixture() {
    _game.reset();
}

EntityManager &BattleFixture::entities() {
    return *Main::GetEntityManager();
}

SelfTeamManager &BattleFixture::team() {
    return *Main::GetSelfTeamManager();
}

EnemyTeamManager &BattleFixture::enemies() {
    return *Main::GetEnemyTeamManager();
}

void BattleFixture::Seconds(float seconds) {
    Frame(static_cast<int>(std::lround(seconds * 60.0f)));
}

void BattleFixture::Cache(const std::string &path) {
    Main::GetResourceManager()->AddAsset(path, engine().assets().Load<engine::Template>(path));
}

} // namespace test

/*
 * Boots the whole game for battle tests and gives access to its entity and team managers. The
 * constructor settles the asset folder first, since the game reads it while booting, then starts
 * the game, switches the cameras off and puts a do-nothing behaviour tree in the cache for the
 * enemies. Tests then cache the bodies they need, spawn fighters and step frames.
 */
#include "support/BattleFixture.h"

#include <cmath>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/Main.h"
#include "battle/manager/EnemyTeamManager.h"
#include "battle/manager/SelfTeamManager.h"
#include "core/ResourceManager.h"
#include "engine/ai/BehaviorTreeAsset.h"
#include "engine/ai/BehaviorTreeSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

namespace test {

namespace {

constexpr const char *kEnemyTreeFolder = "AI/enemy";

} // namespace

BattleFixture::BattleFixture(const std::map<std::string, std::string> &extraAssets, int width, int height)
    : BattleFixture(StoreIn{}, extraAssets, width, height) {}

// An empty store folder leaves the settings in memory. With no extra assets the game runs straight
// on the source assets and no copy is made.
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
    // GameFixture runs the first frame in its constructor by default, so Main's start-up is over
    // when the next lines use its managers.
    _game = std::make_unique<GameFixture>(options);
    // Battle tests read state, not pixels: the cameras stay off unless a test turns them on.
    SetRendering(false);
    StillEnemies();
}

// Returns void because ASSERT_NE needs that; a failed assertion leaves this method only, and the
// constructor carries on.
void BattleFixture::StillEnemies() {
    auto *trees = engine().GetSystem<engine::BehaviorTreeSystem>();
    ResourceManager *resources = Main::GetResourceManager();
    if (!trees || !resources)
        return;
    std::shared_ptr<engine::BehaviorTreeAsset> still = engine::BehaviorTreeAsset::Parse(
        nlohmann::json::parse(R"({"root": {"task": "AlwaysTrue"}})"), "still", trees->tasks());
    ASSERT_NE(still, nullptr);
    // With the error code a missing folder gives an empty listing instead of an exception, so
    // nothing is cached. One tree object is shared by the paths, each the file name without its
    // extension: AI/enemy/a.json is cached as "AI/enemy/a".
    std::error_code ec;
    for (const auto &entry : std::filesystem::directory_iterator(engine().assets().root() / kEnemyTreeFolder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            resources->AddAsset(std::string(kEnemyTreeFolder) + "/" + entry.path().stem().string(), still);
}

void BattleFixture::SetRendering(bool on) {
    for (engine::Camera *camera : _game->sceneRoot()->GetComponentsInChildren<engine::Camera>(true))
        camera->SetEnabled(on);
}

// Ends the game while the copied asset folder in _copy still exists.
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

// Rounds to the nearest frame: 0.1 s runs 6 frames, while 0.005 s comes to 0.3 and runs none.
void BattleFixture::Seconds(float seconds) {
    Frame(static_cast<int>(std::lround(seconds * 60.0f)));
}

void BattleFixture::Cache(const std::string &path) {
    Main::GetResourceManager()->AddAsset(path, InertTemplate(engine(), path));
}

// A file that can't be read or parsed, or has no children, goes through the asset store's normal
// load, unedited.
std::shared_ptr<engine::Template> InertTemplate(engine::Engine &engine, const std::string &path) {
    std::ifstream in(engine.assets().root() / (path + ".json"));
    nlohmann::json body = nlohmann::json::parse(in, nullptr, false);
    if (body.is_discarded() || !body.contains("children"))
        return engine.assets().Load<engine::Template>(path);
    // Only components on the direct children are edited; those on the root or deeper down keep
    // their fields.
    for (auto &child : body["children"])
        if (child.contains("components"))
            for (auto &component : child["components"])
                if (component.value("type", "") == "CharacterResource" && component.contains("fields"))
                    for (const char *field : {"aiFile", "normalSkillList", "skillList", "deadSkill"})
                        component["fields"].erase(field);
    return engine::Template::Parse(body, path);
}

} // namespace test

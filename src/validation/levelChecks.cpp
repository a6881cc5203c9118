// The levels family of the content validator: chapters of twelve levels, and the round templates
// of every difficulty with rounds and enemies for each level.
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "data/CharacterResource.h"
#include "data/GameLevelModel.h"
#include "data/JsonLineIndex.h"
#include "data/dataPaths.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "ui/screens/flow/LevelItem.h"
#include "validation/ContentValidator.h"
#include "validation/contentTables.h"

using contentfiles::kJsonExtensions;

namespace {

// Each of these templates is checked on its own and must cover the levels of all listed chapters.
const char *const kRoundTemplates[] = {datapaths::kEasyLevels, datapaths::kHardLevels, datapaths::kCrazyLevels};
// The messages below spell this number out as "twelve", so change them together.
constexpr size_t kLevelsPerChapter = 12;
// The chapters the home map opens a level panel for.
constexpr int kPanelChapters = 4;
// Levels whose tutorials run in their second round (level 1 after round 0, level 9 in round 1).
const int kTutorialLevels[] = {1, 9};

} // namespace

void ContentValidator::CheckChapters(const Tables &tables) {
    std::string file = TextFile(datapaths::kGameLevelTable);
    // Line of the first row seen for each chapter; emplace leaves an existing entry alone, so
    // later rows do not move it.
    std::map<int, int> firstLine;
    std::set<int> listed;
    for (const auto &row : tables.levels) {
        // Fills the _chapters member that CheckRoundTemplate reads later. This method therefore
        // has to run first, or the round templates are not compared with the chapters.
        _chapters[row->scene].push_back(row->level);
        firstLine.emplace(row->scene, row->sourceLine);
        listed.insert(row->level);
        RequireLevel(row->level, file, row->sourceLine);
    }
    if (tables.levels.empty())
        Problem(file, 0, "there are no chapters");
    // Counts rows, not distinct levels: a chapter with 11 rows is reported, and a level listed
    // twice counts twice. Chapters without rows are not in the map, so the loop over the panel's
    // chapters below finds those.
    for (const auto &[scene, list] : _chapters)
        if (list.size() < kLevelsPerChapter)
            Problem(file, firstLine[scene],
                    "chapter " + std::to_string(scene) + " lists only " + std::to_string(list.size()) +
                        (list.size() == 1 ? " level" : " levels") + "; the level panel needs twelve");
    // The home map's level panel opens chapters 1 to 4: each lists twelve levels and has its two
    // level sprites. Content without the home map needs neither.
    if (std::filesystem::exists(_engine.assets().root() / "UI/GameView.json")) {
        for (int scene = 1; scene <= kPanelChapters; ++scene)
            if (!_chapters.count(scene))
                Problem(file, 0, "chapter " + std::to_string(scene) + " lists no levels; the level panel needs twelve");
        // Sprite problems are reported against the home map's template, although the two sprite
        // tables come from LevelItem's code.
        std::string panelFile = TemplateFile("UI/GameView");
        for (const auto *table : {&LevelItem::ItemSprites(), &LevelItem::BossItemSprites()})
            for (const auto &[scene, sprite] : *table)
                RequireAsset(AssetKind::Sprite, sprite, panelFile, 0,
                             "level sprite of chapter " + std::to_string(scene));
    }
    // Checks the opposite direction: a drop row for a level that no chapter lists is reported at
    // that row's line.
    std::string dropFile = TextFile(datapaths::kLevelDropTable);
    for (const auto &row : tables.levelDrop)
        if (!listed.count(row->ID))
            Problem(dropFile, row->sourceLine, "level " + std::to_string(row->ID) + " is in no chapter");
}

void ContentValidator::CheckRoundTemplates() {
    for (const char *path : kRoundTemplates)
        CheckRoundTemplate(path);
}

// Reads the template twice: as JSON text, to find line numbers, and as a live instance, whose
// GameLevelModel supplies the values that are checked. Both views must list levels, rounds and
// enemies in the same order, because indexes from the instance are used to build pointers into the
// text.
void ContentValidator::CheckRoundTemplate(const std::string &path) {
    std::string file = TemplateFile(path);
    RequireTemplate(path, file, 0);
    // Goes no further unless the path is in _checkedTemplates after the RequireTemplate call.
    if (!_checkedTemplates.count(path))
        return;
    std::optional<std::string> text;
    if (auto resolved = _engine.assets().Resolve(path, kJsonExtensions, false))
        text = engine::AssetStore::ReadFile(*resolved);
    JsonLineIndex lines(text ? *text : std::string());
    // The last argument turns exceptions off. Broken or empty text gives a discarded value, which
    // is_object() rejects, so base stays empty and the checks still run.
    nlohmann::json json = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
    // The component's place in the root's list names the JSON lines of its records.
    std::string base;
    // If the GameLevelModel is the third component, base becomes
    // "/components/2/fields/levelModelList", and the loops below append the level, round and enemy
    // indexes to it.
    if (json.is_object() && json.contains("components") && json["components"].is_array())
        for (size_t i = 0; i < json["components"].size(); ++i)
            if (json["components"][i].value("type", "") == "GameLevelModel")
                base = "/components/" + std::to_string(i) + "/fields/levelModelList";

    // Lasts until the method returns, so it covers both the building and the destruction of the
    // instance.
    engine::LogCapture quiet;
    engine::GameObject *go = _engine.Instantiate(path);
    if (!go)
        return;
    auto *model = go->GetComponent<GameLevelModel>();
    if (!model) {
        Problem(file, 0, "the round template has no GameLevelModel");
    } else {
        // Level ids found in this template. It catches duplicates in the loop and, after it,
        // chapter levels that have no entry.
        std::set<int> seen;
        for (size_t l = 0; l < model->levelModelList.size(); ++l) {
            const LevelModel &level = model->levelModelList[l];
            std::string levelPointer = base + "/" + std::to_string(l);
            int levelLine = lines.LineNear(levelPointer);
            std::string name = "level " + std::to_string(level.levelID);
            if (!seen.insert(level.levelID).second)
                Problem(file, levelLine, name + " is listed twice");
            RequireLevel(level.levelID, file, levelLine);
            if (level.roundList.empty())
                Problem(file, levelLine, name + " has no rounds");
            // Level 1 or 9 with a single round is reported here; two rounds are enough.
            for (int tutorial : kTutorialLevels)
                if (level.levelID == tutorial && level.roundList.size() < 2)
                    Problem(file, levelLine, name + " needs at least two rounds for its tutorial");
            for (size_t r = 0; r < level.roundList.size(); ++r) {
                const RoundModel &round = level.roundList[r];
                std::string roundPointer = levelPointer + "/roundList/" + std::to_string(r);
                if (round.enemyList.empty())
                    Problem(file, lines.LineNear(roundPointer),
                            "round " + std::to_string(r + 1) + " of " + name + " has no enemies and would never end");
                // One enemy that can die is enough for the round to pass. The loop still visits
                // the rest, so each entry gets its own checks.
                bool canEnd = false;
                for (size_t e = 0; e < round.enemyList.size(); ++e) {
                    int type = round.enemyList[e].enemyType;
                    // This special type is replaced by 0 before the lookups, so such an entry is
                    // judged as enemy type 0.
                    if (type == GameLevelModel::kStandInEnemyType)
                        type = 0;
                    int line = lines.LineNear(roundPointer + "/enemyList/" + std::to_string(e) + "/enemyType");
                    RequireEnemy(type, file, line);
                    if (EnemyCanDie(type, file, line))
                        canEnd = true;
                }
                // An empty round was already reported above, so it is left out here to avoid a
                // second message.
                if (!round.enemyList.empty() && !canEnd)
                    Problem(file, lines.LineNear(roundPointer),
                            "round " + std::to_string(r + 1) + " of " + name +
                                " has no enemy that can die and would never end");
            }
        }
        for (const auto &[scene, list] : _chapters)
            for (int levelId : list)
                if (!seen.count(levelId))
                    Problem(file, 0,
                            "level " + std::to_string(levelId) + " of chapter " + std::to_string(scene) +
                                " has no rounds in this template");
    }
    // Reached with or without a GameLevelModel, so the instance is removed in both cases before
    // the next template is built.
    _engine.scene().Destroy(go);
    _engine.scene().FlushDestroyed();
}

// Tells whether an enemy type can be killed by building its body and reading canBeAttack. Depends
// on _enemyPaths being filled beforehand, and keeps its answers in _enemyCanDie.
bool ContentValidator::EnemyCanDie(int type, const std::string &file, int line) {
    auto row = _enemyPaths.find(type);
    // An unknown type counts as unable to die and gets no message from this method; the caller has
    // already passed it to RequireEnemy.
    if (row == _enemyPaths.end())
        return false;
    // This result is not cached, so the problem is reported for each entry that uses such a type,
    // at that entry's line.
    if (row->second.empty()) {
        Problem(file, line, "enemy type " + std::to_string(type) + " has no body path in config/enemy_property");
        return false;
    }
    // The cache is keyed by body path, not by type, so enemy types sharing a body cause one
    // instantiation.
    auto known = _enemyCanDie.find(row->second);
    if (known != _enemyCanDie.end())
        return known->second;
    // Stays false when the body cannot be instantiated.
    bool canDie = false;
    {
        engine::LogCapture quiet;
        if (engine::GameObject *body = _engine.Instantiate(row->second)) {
            auto *resource = body->GetComponentInChildren<CharacterResource>(true);
            // A body without a CharacterResource counts as able to die; only one with canBeAttack
            // off does not.
            canDie = !resource || resource->canBeAttack;
            _engine.scene().Destroy(body);
            _engine.scene().FlushDestroyed();
        }
    }
    // A failed instantiation is stored as false too, so the same body is not tried again.
    _enemyCanDie[row->second] = canDie;
    return canDie;
}

/*
 * Cross-checks the behaviour trees against the character bodies that name them. Bodies are
 * gathered from the two tables and three folders, and CollectUses instantiates them one at a time
 * to learn which tree each names, on which side it fights and whether it has the grow clip. The
 * results meet in one map from tree to uses, to which the trees found on disk are added. The last
 * loop then loads each tree and judges its tasks against those uses. The tables must be filled
 * beforehand, since the bodies are read from their static maps.
 */
#include "validation/behaviourTreeRules.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "battle/ai/aiTasks.h"
#include "data/CharacterInfoConfig.h"
#include "data/CharacterResource.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "engine/ai/BehaviorTreeAsset.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Engine.h"
#include "validation/ContentValidator.h"

namespace {

constexpr const char *kTreeFolder = "AI";
// The closing slash makes this a match on the folder itself, so a sibling folder whose name merely
// begins the same way does not count as enemy.
constexpr const char *kEnemyFolder = "Character/Enemy/";

// The clip a growing unit plays (the ChangeBig task).
constexpr const char *kGrowTask = "ChangeBig";
constexpr const char *kGrowClip = "skill2";

// One body's use of one tree. The enemy flag belongs to the use, not to the body: a tameable enemy
// is listed as an enemy under its own tree and as a non-enemy under the tamed one.
struct Use {
    std::string body;
    bool enemy = false;
    bool hasGrowClip = false;
};

// Looks through the animators of the whole object, skipping those without a controller. The clip
// name has to match exactly.
bool HasClip(engine::GameObject &go, const std::string &clip) {
    for (const engine::Animator *animator : go.GetComponentsInChildren<engine::Animator>(true))
        if (animator->controller()) {
            std::vector<std::string> names = animator->controller()->ClipNames();
            if (std::find(names.begin(), names.end(), clip) != names.end())
                return true;
        }
    return false;
}

// The trees the bodies name, each with the bodies naming it.
void CollectUses(engine::Engine &engine, const std::string &body, bool enemy,
                 std::map<std::string, std::vector<Use>> &uses) {
    engine::LogCapture quiet;
    // A body without a template adds no use and no problem here.
    if (!engine.assets().Exists<engine::Template>(body))
        return;
    engine::GameObject *go = engine.Instantiate(body);
    if (!go)
        return;
    // A body with no CharacterResource, or with an empty aiFile, names no tree and is left out.
    if (auto *resource = go->GetComponentInChildren<CharacterResource>(true); resource && !resource->aiFile.empty()) {
        // Found once for both entries below, because the same body plays the clips whichever tree
        // drives it.
        bool grows = HasClip(*go, kGrowClip);
        uses[resource->aiFile].push_back({body, enemy, grows});
        // A tamed enemy fights for the player with its own tree.
        if (enemy && resource->enemyCanBeiXunhua)
            uses[resource->aiFile + "Xunhua"].push_back({body, false, grows});
    }
    engine.scene().Destroy(go);
    engine.scene().FlushDestroyed();
}

} // namespace

void CheckBehaviourTrees(ContentValidator &validator, engine::Engine &engine) {
    // Pairing the path with the side removes repeats: an enemy named by the table and found again
    // in the enemy folder is one entry. A path met on both sides stays as two and is collected
    // once for each.
    std::set<std::pair<std::string, bool>> bodies;
    for (const auto &[type, row] : CharacterInfoConfig::characterInfoMap)
        bodies.insert({row->path, false});
    for (const auto &[type, row] : EnemyLevelPropertyConfig::propertyDic)
        bodies.insert({row->path, true});
    for (const char *folder : {"Character/Own", "Character/Enemy", "Character/shuijing"}) {
        // With an error code the iterator does not throw when the folder cannot be opened; the
        // loop then simply has nothing to visit.
        std::error_code ec;
        for (const auto &entry : std::filesystem::directory_iterator(engine.assets().root() / folder, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".json") {
                std::string path = std::string(folder) + "/" + entry.path().stem().string();
                bodies.insert({path, path.starts_with(kEnemyFolder)});
            }
    }
    std::map<std::string, std::vector<Use>> uses;
    for (const auto &[body, enemy] : bodies)
        if (!body.empty())
            CollectUses(engine, body, enemy, uses);
    std::error_code ec;
    // Indexing the map is enough to enter a tree with an empty list of uses, and it leaves an
    // existing list untouched. That way a tree no body names still gets loaded and checked.
    for (const auto &entry : std::filesystem::directory_iterator(engine.assets().root() / kTreeFolder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            uses[std::string(kTreeFolder) + "/" + entry.path().stem().string()];

    for (const auto &[tree, users] : uses) {
        std::string file = tree + ".json";
        bool exists = false;
        {
            engine::LogCapture quiet;
            exists = engine.assets().Exists<engine::BehaviorTreeAsset>(tree);
        }
        if (!exists) {
            // The problem goes to each body that names the absent tree, because the name stands in
            // the body's template.
            for (const Use &use : users)
                validator.Problem(validator.TemplateFile(use.body), 0,
                                  "the behaviour tree \"" + tree + "\" it names does not exist");
            continue;
        }
        std::shared_ptr<engine::BehaviorTreeAsset> asset;
        {
            engine::LogCapture capture;
            asset = engine.assets().Load<engine::BehaviorTreeAsset>(tree);
            // Entries below the error level are dropped; the errors are filed under the tree's own
            // file.
            for (const engine::LogEntry &entry : capture.Entries())
                if (entry.level == engine::LogLevel::Error)
                    validator.Problem(file, 0, entry.message);
        }
        if (!asset)
            continue;
        // One grow task anywhere among the nodes is enough, since the body would need the clip as
        // soon as that node runs.
        bool growing = std::any_of(asset->nodes().begin(), asset->nodes().end(), [](const auto &node) {
            return node.kind == engine::BehaviorTreeAsset::NodeKind::Task && node.task == kGrowTask;
        });
        for (const Use &use : users)
            if (growing && !use.hasGrowClip)
                validator.Problem(validator.TemplateFile(use.body), 0,
                                  "its behaviour tree \"" + tree + "\" grows it (" + kGrowTask +
                                      "), which plays the clip \"" + kGrowClip + "\" the body lacks");
        // A single enemy use makes the player-side tasks wrong for the tree. The first one found
        // serves as the example in the message, so ten enemies sharing the tree still give one
        // problem per offending node.
        auto enemyUse = std::find_if(users.begin(), users.end(), [](const Use &u) { return u.enemy; });
        if (enemyUse == users.end())
            continue;
        for (const engine::BehaviorTreeAsset::Node &node : asset->nodes())
            if (node.kind == engine::BehaviorTreeAsset::NodeKind::Task && aitasks::IsPlayerSideOnly(node.task))
                validator.Problem(file, 0,
                                  "the task " + node.task + " claims enemies and belongs in player-side trees, but " +
                                      enemyUse->body + " is an enemy");
    }
}

/*
 * Checks character bodies by instantiating them and looking at their parts. CheckCharacterBodies
 * gathers the paths from the tables and folders, drops repeats and hands those that exist to
 * CheckBody, which judges the layout, sockets, fade time and controller. CheckCharacterTemplate
 * covers what a body needs in order to be used: a resource, enough sockets and skills. It also
 * records the body's clips and the skills it casts in the validator's shared maps, which
 * CheckSkillClips reads later, so bodies have to pass through it before their skills are checked.
 */
#include "validation/characterBodyCheck.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/animation/StateController.h"
#include "data/CharacterInfoConfig.h"
#include "data/CharacterResource.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "data/FightData.h"
#include "data/dataPaths.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "validation/ContentValidator.h"

namespace {

// Two limits for two levels of trouble: CheckBody wants the full four sockets, while
// CheckCharacterTemplate reports a body with fewer than three.
constexpr size_t kSockets = 4;
// The crit effect shows at the head socket, index 2.
constexpr size_t kMinSockets = 3;
// Compared for exact equality, which works because 1 has an exact float value.
constexpr float kMissTime = 1.0f;
const char *const kBodyFolders[] = {"Character/Own", "Character/Enemy", "Character/shuijing"};
// Spawned by the entity code by path.
const char *const kCodeEffects[] = {"Go/dianji/yingzi",
                                    "Go/state_effect/revive/revive",
                                    FightData::kCritEffectPath,
                                    "Go/revive_effect/revive_effect",
                                    "Go/switchcareer/switchcareer",
                                    "Go/dianji/effect_dxuanzhong"};

struct Body {
    std::string path;
    std::string file;
    int line = 0;
};

// The controller path the template's first child names, for messages.
std::string ControllerPath(const engine::Template &prefab) {
    if (prefab.root().children.empty())
        return {};
    // Takes the first Animator that has a controller written as text. A controller of another JSON
    // type, or none, gives an empty string, which the messages then show between the quotes.
    for (const engine::TemplateComponent &c : prefab.root().children.front().components)
        if (c.type == "Animator" && c.fields.contains("controller") && c.fields["controller"].is_string())
            return c.fields["controller"].get<std::string>();
    return {};
}

void CheckBody(ContentValidator &v, engine::Engine &engine, const Body &body) {
    std::string file = v.TemplateFile(body.path);
    // Declared outside the block because the template is needed again below: an animator whose
    // controller did not resolve has no controller to ask for a name, but the template still holds
    // the path.
    std::shared_ptr<engine::Template> prefab;
    engine::GameObject *go = nullptr;
    {
        engine::LogCapture quiet;
        prefab = engine.assets().Load<engine::Template>(body.path);
        if (prefab)
            go = engine.Instantiate(*prefab);
    }
    if (!go)
        return;
    // A body without children leaves all three pointers null and ends in the first problem below,
    // not in a null access.
    engine::GameObject *visual = go->childCount() > 0 ? go->child(0) : nullptr;
    auto *renderer = visual ? visual->GetComponent<engine::SpriteRenderer>() : nullptr;
    auto *animator = visual ? visual->GetComponent<engine::Animator>() : nullptr;
    // Searched in the whole object, not just on the first child, so that a resource in the wrong
    // place is found and can be reported as misplaced. When there is none, CheckBody says nothing;
    // that problem comes from CheckCharacterTemplate.
    auto *resource = go->GetComponentInChildren<CharacterResource>(true);
    if (!renderer || !animator)
        v.Problem(file, 0,
                  "the body's first child must hold the visual (SpriteRenderer and Animator) and the "
                  "CharacterResource");
    else if (resource && resource->gameObject() != visual)
        v.Problem(file, 0, "the CharacterResource belongs on the body's first child, with the visual");
    if (resource) {
        // Counts the entries that are set, not the length of the list. Four entries with one null
        // count as 3 and are reported here; with two nulls the count is 2, which is left to
        // CheckCharacterTemplate.
        size_t sockets = 0;
        for (const auto &socket : resource->socketList)
            sockets += socket ? 1 : 0;
        // Fewer than three is reported by the table check already.
        if (sockets >= 3 && (sockets < kSockets || resource->socketList.size() < kSockets))
            v.Problem(file, 0,
                      "the body has " + std::to_string(sockets) +
                          " sockets; it carries four, in SocketID order (Root, Bosom, Head, Weapen)");
        if (resource->missTime != kMissTime)
            v.Problem(file, 0,
                      "missTime is " + (std::ostringstream() << resource->missTime).str() +
                          "; the death fade is made for 1");
    }
    if (animator) {
        std::string controller = prefab ? ControllerPath(*prefab) : std::string();
        if (!animator->controller()) {
            v.Problem(file, 0, "the animator has no controller (\"" + controller + "\" does not resolve)");
        } else {
            // A controller that resolves but has no clips also ends in the idle problem, since
            // there is no name to match.
            std::vector<std::string> names = animator->controller()->ClipNames();
            bool idle = std::any_of(names.begin(), names.end(), [](const std::string &name) {
                return StateController::ClassifyClip(name).role == StateController::ClipRole::Idle;
            });
            if (!idle)
                v.Problem(file, 0,
                          "the controller \"" + controller +
                              "\" has no idle clip (a clip whose name holds idle, stand or daiji)");
        }
    }
    engine.scene().Destroy(go);
    engine.scene().FlushDestroyed();
}

} // namespace

void CheckCharacterBodies(ContentValidator &validator, engine::Engine &engine) {
    std::vector<Body> bodies;
    // Holds the paths already taken. The first mention wins, so a body named in a table keeps the
    // table's file and line even when the folder search meets it again. Empty paths are dropped
    // before they reach the set.
    std::set<std::string> seen;
    auto add = [&](const std::string &path, std::string file, int line) {
        if (!path.empty() && seen.insert(path).second)
            bodies.push_back({path, std::move(file), line});
    };
    std::string characters = validator.TextFile(datapaths::kCharacterInfoTable);
    for (const auto &[type, row] : CharacterInfoConfig::characterInfoMap)
        add(row->path, characters, row->sourceLine);
    std::string enemies = validator.TextFile(datapaths::kEnemyPropertyTable);
    for (const auto &[type, row] : EnemyLevelPropertyConfig::propertyDic)
        add(row->path, enemies, row->sourceLine);
    for (const char *folder : kBodyFolders) {
        // A folder that cannot be read yields no entries instead of an exception.
        std::error_code ec;
        std::vector<std::string> found;
        for (const auto &entry : std::filesystem::directory_iterator(engine.assets().root() / folder, ec))
            if (entry.is_regular_file() && entry.path().extension() == ".json")
                found.push_back(std::string(folder) + "/" + entry.path().stem().string());
        // Directory iteration has no fixed order; sorting keeps the problems in the same order
        // from run to run.
        std::sort(found.begin(), found.end());
        for (const std::string &path : found) {
            // Called for each template found, even if a table has already named it, because add
            // would drop the repeat.
            validator.RequireTemplate(path, validator.TemplateFile(path), 0);
            add(path, validator.TemplateFile(path), 0);
        }
    }
    for (const Body &body : bodies) {
        bool exists = false;
        {
            engine::LogCapture quiet;
            exists = engine.assets().Exists<engine::Template>(body.path);
        }
        // A missing template is reported where it is named.
        if (exists)
            CheckBody(validator, engine, body);
    }
    for (const char *path : kCodeEffects) {
        std::string file = validator.TemplateFile(path);
        // Its sprites are checked with the template's other art.
        validator.RequireTemplate(path, file, 0);
    }
}

void ContentValidator::CheckCharacterTemplate(const std::string &path, const std::string &file, int line) {
    // Stands before the early return so that each place naming the path gets its own check of the
    // reference. The rest runs once per path. The order of the next two tests matters too: a path
    // absent from _checkedTemplates is not marked as done and can be examined by a later call.
    RequireTemplate(path, file, line);
    if (!_checkedTemplates.count(path) || !_characterTemplates.insert(path).second)
        return;
    std::string templateFile = TemplateFile(path);
    // Lasts until the method ends, so it also covers the problems and skill requests made below.
    engine::LogCapture quiet;
    engine::GameObject *go = _engine.Instantiate(path);
    if (!go)
        return;
    auto *resource = go->GetComponentInChildren<CharacterResource>(true);
    if (!resource) {
        Problem(templateFile, 0, "the character template has no CharacterResource");
    } else {
        size_t sockets = 0;
        for (const auto &socket : resource->socketList)
            sockets += socket ? 1 : 0;
        if (sockets < kMinSockets)
            Problem(templateFile, 0,
                    "the character has " + std::to_string(sockets) +
                        " sockets; effects need at least the head socket (3)");
        // Indexing creates the entry even when no clip follows. CheckSkillClips needs that
        // difference: it skips a body without an entry, but reports missing clips for a body whose
        // set is empty.
        std::set<std::string> &clips = _bodyClips[path];
        for (const engine::Animator *animator : go->GetComponentsInChildren<engine::Animator>(true))
            if (animator->controller())
                for (const std::string &name : animator->controller()->ClipNames())
                    clips.insert(name);
        // A copy, so that the death and block skills can be added without changing the component's
        // own list.
        std::vector<int> casts = resource->normalSkillList;
        casts.insert(casts.end(), resource->skillList.begin(), resource->skillList.end());
        casts.push_back(resource->deadSkill);
        casts.push_back(resource->blockSkillId);
        for (int id : casts) {
            // Zero is kept out of the caster map but still goes to RequireSkill. CheckSkillClips
            // reads the casters at the moment a skill is checked, so a body entered after that is
            // not compared with it.
            if (id != 0)
                _skillCasters[id].insert(path);
            RequireSkill(id, templateFile, 0);
        }
    }
    _engine.scene().Destroy(go);
    _engine.scene().FlushDestroyed();
}

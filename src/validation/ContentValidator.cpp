/*
 * Runs every content check in one pass and gathers what is wrong as a list of problems. Run
 * empties the state of an earlier pass, loads the catalogues, goes through tables, scenes,
 * templates and files, and works off the queued skills and buffs near the end. The Require methods
 * are the shared entry for references: text, enemy and level ids are looked up at once, skills and
 * buffs are queued, and templates are loaded and instantiated on trial. Problems name the file and
 * line of the reference, or the template's own file when its content is at fault.
 */
#include "validation/ContentValidator.h"

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include "battle/skill/MissileMoveController.h"
#include "data/DataReferences.h"
#include "data/SkillDataReadHelper.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "ui/screens/meta/baikeContracts.h"
#include "validation/behaviourTreeRules.h"
#include "validation/characterBodyCheck.h"
#include "validation/contentTables.h"
#include "validation/labelTemplateCheck.h"
#include "validation/pathMapCheck.h"
#include "validation/viewTemplateRules.h"

using contentfiles::kJsonExtensions;
using contentfiles::kTextExtensions;

ContentValidator::ContentValidator(engine::Engine &engine) : _engine(engine) {}

void ContentValidator::Problem(std::string file, int line, std::string message) {
    _problems.push_back({std::move(file), line, std::move(message)});
}

void ContentValidator::Warning(std::string file, int line, std::string message) {
    _problems.push_back({std::move(file), line, std::move(message), true});
}

// Gives the name used in problems: relative to the asset root, with extension and forward slashes.
// A path that does not resolve comes back as given, so the problem still names something.
std::string ContentValidator::TextFile(std::string_view path) const {
    auto file = _engine.assets().Resolve(path, kTextExtensions, false);
    if (!file)
        return std::string(path);
    return file->lexically_relative(_engine.assets().root()).generic_string();
}

std::string ContentValidator::TemplateFile(std::string_view path) const {
    auto file = _engine.assets().Resolve(path, kJsonExtensions, false);
    if (!file)
        return std::string(path);
    return file->lexically_relative(_engine.assets().root()).generic_string();
}

std::vector<ContentProblem> ContentValidator::Run() {
    // All lists, sets and queues start empty, so a repeated run neither repeats old problems nor
    // skips what an earlier run had checked.
    _problems.clear();
    _textIds.clear();
    _enemyTypes.clear();
    _enemyPaths.clear();
    _enemyCanDie.clear();
    _levelIds.clear();
    _chapters.clear();
    _checkedTemplates.clear();
    _characterTemplates.clear();
    _checkedSkills.clear();
    _checkedBuffs.clear();
    _skillQueue.clear();
    _buffQueue.clear();
    _bodyClips.clear();
    _skillCasters.clear();
    _buffEndLists.clear();
    SkillDataReadHelper::ClearCache();

    // Comes first because the Require lookups report any id that is not in the sets just cleared.
    LoadCatalogues();
    Tables tables;
    CheckTables(tables);
    CheckTexts(tables);
    CheckCharacters(tables);
    CheckEnemies(tables);
    CheckChapters(tables);
    CheckRoundTemplates();
    CheckBattleScenes();
    CheckCareerTutorialScenes(tables);
    CheckCharacterBodies(*this, _engine);
    CheckBehaviourTrees(*this, _engine);
    CheckTasks();
    CheckStringFile();
    CheckLabelTemplates(*this);
    // The encyclopedia's slots are held against this content's tables: the character rows and
    // the largest enemy page (rows with an icon of one scene type).
    baikecontracts::RowCounts baikeRows;
    baikeRows.characters = static_cast<int>(tables.characters.size());
    // Counts rows per scene type, starting from 0. Rows with icons of types 1, 1 and 2 give the
    // counts 1, 2 and 1, so largestPage ends at 2.
    std::map<int, int> baikePages;
    for (const auto &row : tables.enemies)
        if (row && !row->icon.empty())
            baikeRows.largestPage = std::max(baikeRows.largestPage, ++baikePages[row->scenetype]);
    baikecontracts::SetRowCounts(baikeRows);
    viewrules::CheckViewTemplates(*this, _engine);
    // Takes the counts back once the view templates are checked, so they do not stay in force
    // after this step.
    baikecontracts::SetRowCounts(std::nullopt);
    CheckPathMaps(*this, _engine.assets().root());
    CheckAssetFiles();
    CheckTalentBuffs();
    // RequireSkill and RequireBuff only queue, so this follows the checks above. It repeats until
    // both queues are empty, which also covers ids added while the other queue is worked off.
    while (!_skillQueue.empty() || !_buffQueue.empty()) {
        CheckSkills();
        CheckBuffs();
    }
    CheckBuffEndCycles();
    return _problems;
}

// Id 0 stands for no text and passes; the enemy and level lookups below make no such exception.
void ContentValidator::RequireText(int textId, const std::string &file, int line, std::string_view what) {
    if (textId != 0 && !_textIds.count(textId))
        Problem(file, line,
                "text id " + std::to_string(textId) + " (" + std::string(what) + ") is missing from config/translate");
}

void ContentValidator::RequireEnemy(int enemyType, const std::string &file, int line) {
    if (!_enemyTypes.count(enemyType))
        Problem(file, line, "enemy type " + std::to_string(enemyType) + " has no row in config/enemy_property");
}

void ContentValidator::RequireLevel(int levelId, const std::string &file, int line) {
    if (!_levelIds.count(levelId))
        Problem(file, line, "level " + std::to_string(levelId) + " is not in config/level_drop");
}

// The place that named the skill is queued with it, so a later problem can still point there.
void ContentValidator::RequireSkill(int skillId, const std::string &file, int line) {
    if (skillId != 0)
        _skillQueue.push_back({skillId, {file, line}});
}

void ContentValidator::RequireBuff(int buffId, const std::string &file, int line) {
    if (buffId != 0)
        _buffQueue.push_back({buffId, {file, line}});
}

void ContentValidator::RequireAll(const DataReferences &refs, const std::string &file, int line) {
    for (int id : refs.textIds)
        RequireText(id, file, line, "named by this file");
    for (int id : refs.skillIds)
        RequireSkill(id, file, line);
    for (int id : refs.buffIds)
        RequireBuff(id, file, line);
    for (int type : refs.enemyTypes)
        RequireEnemy(type, file, line);
    for (int level : refs.levelIds)
        RequireLevel(level, file, line);
    for (const std::string &path : refs.templatePaths)
        RequireTemplate(path, file, line);
    // A path the file names many times (one icon per task) is reported once.
    for (const std::string &path : std::set<std::string>(refs.audioPaths.begin(), refs.audioPaths.end()))
        RequireAsset(AssetKind::Sound, path, file, line, "named by this file");
    for (const std::string &path : std::set<std::string>(refs.spritePaths.begin(), refs.spritePaths.end()))
        RequireAsset(AssetKind::Sprite, path, file, line, "named by this file");
}

// Builds the object once and turns the errors logged meanwhile into problems of the template. The
// result is true only if an object came back and no error was logged.
bool ContentValidator::InstantiateCleanly(const std::string &path) {
    std::string file = TemplateFile(path);
    engine::LogCapture capture;
    engine::GameObject *go = _engine.Instantiate(path);
    bool clean = go != nullptr;
    for (const engine::LogEntry &entry : capture.Entries())
        if (entry.level == engine::LogLevel::Error) {
            LoadProblem(file, entry.message);
            clean = false;
        }
    if (go) {
        RequireTemplateAssets(go, file);
        for (MissileMoveController *flight : go->GetComponentsInChildren<MissileMoveController>(true))
            if (flight->moveType == MissileMoveType::line)
                Warning(file, 0,
                        "a line missile: its controller never moves it, so it arrives only where its "
                        "target walks into it");
        // Destroyed and flushed at once, so the trial object does not linger in the scene while
        // the next template is tried.
        _engine.scene().Destroy(go);
        _engine.scene().FlushDestroyed();
    }
    return clean;
}

void ContentValidator::RequireTemplate(const std::string &path, const std::string &file, int line) {
    if (path.empty())
        return;
    bool exists = false;
    {
        // These entries are not read: the one problem below, with the file and line of the
        // reference, speaks for a failed lookup.
        engine::LogCapture quiet;
        exists = _engine.assets().Exists<engine::Template>(path);
    }
    if (!exists) {
        Problem(file, line, "asset path \"" + path + "\" does not resolve to a template");
        return;
    }
    // A missing path is reported for each reference, but an existing template is examined only
    // once per run, even if its loading fails.
    if (!_checkedTemplates.insert(path).second)
        return;
    std::shared_ptr<engine::Template> loaded;
    {
        engine::LogCapture capture;
        loaded = _engine.assets().Load<engine::Template>(path);
        for (const engine::LogEntry &entry : capture.Entries())
            if (entry.level == engine::LogLevel::Error)
                LoadProblem(TemplateFile(path), entry.message);
    }
    if (!loaded)
        return;
    std::vector<std::string> problems;
    loaded->Validate(_engine.components(), &problems);
    for (std::string &p : problems)
        Problem(TemplateFile(path), 0, std::move(p));
    // The result can be ignored, since the errors are already recorded as problems.
    InstantiateCleanly(path);
}

#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "validation/ContentProblem.h"

class DataReferences;

class SkillResourceModel;

namespace engine {
class Engine;
class GameObject;
class TextAsset;
} // namespace engine

// Loads every asset of the content the way the game does and reports, by file and line, what is
// broken: table lines the loaders warn about, text ids missing from "config/translate", skill
// and buff ids without their files, asset paths that do not resolve (templates, sprites,
// textures, fonts, sounds), levels without rounds, chapters with fewer than twelve levels, enemy
// types without a row, negative hit points and attacks, token files that end inside a record,
// JSON syntax errors (with line and column), template problems and path-finding map files that
// the loader would refuse.
// Run by tools/validate_content and by the data tests against the shipped assets.
//
// It loads the tables into the game's row containers and clears the skill cache first, so it is
// meant for tools and tests, not for a running game. The checks live by asset family: tables
// (tableChecks.cpp), levels (levelChecks.cpp), character bodies (characterBodyCheck.cpp), views
// and world labels (viewTemplateRules.cpp, labelTemplateCheck.cpp), skills, buffs and the other
// token files (dataFileChecks.cpp), the path-finding map files (pathMapCheck.cpp) and the
// pictures, sounds and other asset paths they all name (assetChecks.cpp). To check a new kind of
// asset, add a Check function to its family and call it from Run; the Require functions below do
// the common reference checks.
class ContentValidator {
public:
    // The engine's asset store and component registry are used (register the game's components
    // first: GameApplication::RegisterComponents).
    explicit ContentValidator(engine::Engine &engine);

    // Kinds of asset a path names, each loaded through its own type.
    enum class AssetKind { Sprite, Texture, BitmapFont, Sound };

    // Runs every check; the problems and warnings in the order found.
    std::vector<ContentProblem> Run();

    // Reference checks for the Check functions; each reports at the referring file and line.
    void Problem(std::string file, int line, std::string message);
    void Warning(std::string file, int line, std::string message);
    // A log line of a loader that failed; a JSON syntax error is reported at its own file, line
    // and column.
    void LoadProblem(const std::string &file, const std::string &message);
    // The one rule for a named picture, sound, texture or font: a missing one is an error at the
    // naming file and line (a sprite needs its PNG file, a sound a WAV or Ogg file); one the tools
    // own must have the size or length its catalogue gives. what names the field, or is empty.
    void RequireAsset(AssetKind kind, const std::string &path, const std::string &file, int line,
                      std::string_view what = {});
    // The sprites, textures, fonts and sounds the components of an instantiated tree name.
    void RequireTemplateAssets(engine::GameObject *root, const std::string &file);
    void RequireText(int textId, const std::string &file, int line, std::string_view what);
    void RequireEnemy(int enemyType, const std::string &file, int line);
    void RequireLevel(int levelId, const std::string &file, int line);
    // A template path must resolve, validate and instantiate cleanly (checked once per path).
    void RequireTemplate(const std::string &path, const std::string &file, int line);
    // Queued; the files are read and checked (and their own references followed) after the tables.
    void RequireSkill(int skillId, const std::string &file, int line);
    void RequireBuff(int buffId, const std::string &file, int line);
    // Every reference of a data file record.
    void RequireAll(const DataReferences &refs, const std::string &file, int line);

    // The file behind a logical text or template path, relative to the asset root.
    std::string TextFile(std::string_view path) const;
    std::string TemplateFile(std::string_view path) const;

private:
    struct Tables;
    struct Origin {
        std::string file;
        int line = 0;
    };

    // Tables.
    void CheckTables(Tables &tables);
    void CheckTexts(const Tables &tables);
    void CheckCharacters(const Tables &tables);
    void CheckEnemies(const Tables &tables);
    // Levels.
    void CheckChapters(const Tables &tables);
    void CheckRoundTemplates();
    void CheckRoundTemplate(const std::string &path);
    // Whether the enemy of that type has a body whose hits land (the round can end); the missing
    // path is reported at the naming line.
    bool EnemyCanDie(int type, const std::string &file, int line);
    // The battle scene objects, the crystals and the tap marker the battle set-up spawns.
    void CheckBattleScenes();
    // The scenes of the career tutorials' levels hold the slots and careers the tutorials take.
    void CheckCareerTutorialScenes(const Tables &tables);
    // Character bodies.
    void CheckCharacterTemplate(const std::string &path, const std::string &file, int line);
    // Skills, buffs and the other token files.
    void CheckSkills();
    void CheckBuffs();
    // The buffs the talents give by id.
    void CheckTalentBuffs();
    // Each clip a skill plays must be one of every casting body's clips.
    void CheckSkillClips(int id, const SkillResourceModel &skill, const std::string &file);
    // An end list that leads back to its own buff (directly or through the buffs it gives, clear
    // buffs included) would restart it for ever.
    void CheckBuffEndCycles();
    void CheckTasks();
    void CheckStringFile();
    // Instantiates a template with the log captured; every error becomes a problem.
    bool InstantiateCleanly(const std::string &path);
    // A text file the game cannot do without, loaded quietly; null, with "the <what> is missing"
    // reported, when it does not load.
    std::shared_ptr<engine::TextAsset> LoadRequiredText(std::string_view path, const std::string &file,
                                                        std::string_view what);
    // Pictures and sounds: the tools' catalogues (read first, as every check names art), what the
    // screens and the code name, and every template under the root.
    void LoadCatalogues();
    void CheckAssetFiles();
    bool AssetExists(AssetKind kind, const std::string &path);
    void CheckCatalogueSize(const std::string &key, const std::string &file, int line);
    void CheckCatalogueLength(const std::string &key, const std::string &file, int line);

    engine::Engine &_engine;
    std::vector<ContentProblem> _problems;
    // Sizes and sample counts by key; none when the catalogue did not load.
    std::optional<std::map<std::string, std::pair<int, int>>> _spriteSizes;
    std::optional<std::map<std::string, std::optional<size_t>>> _soundSamples;
    std::set<std::string> _sizeChecked;
    std::set<int> _textIds;
    std::set<int> _enemyTypes;
    std::map<int, std::string> _enemyPaths;
    std::map<std::string, bool> _enemyCanDie;
    std::set<int> _levelIds;
    std::map<int, std::vector<int>> _chapters;
    std::set<int> _checkedSkills;
    std::set<int> _checkedBuffs;
    std::set<std::string> _checkedTemplates;
    std::set<std::string> _characterTemplates;
    std::vector<std::pair<int, Origin>> _skillQueue;
    std::vector<std::pair<int, Origin>> _buffQueue;
    // The clips of each character body checked, and the bodies that cast each skill.
    std::map<std::string, std::set<std::string>> _bodyClips;
    std::map<int, std::set<std::string>> _skillCasters;
    // The end list of each buff read.
    std::map<int, std::vector<int>> _buffEndLists;
};

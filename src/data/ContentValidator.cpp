/*
 * Checks the game's data tables, text files and templates against each other and returns the
 * faults as a list of file, line and message. Run loads the tables first and builds sets of known
 * text, enemy and level ids from them; later checks look references up in those sets through the
 * Require methods. Skills and buffs are queued rather than checked on the spot, since their files
 * may name more of both, and Run drains the two queues last. Many faults that loading or
 * instantiating logs are caught with LogCapture and turned into problems too.
 */
#include "data/ContentValidator.h"
#include "data/dataPaths.h"

#include <charconv>
#include <memory>

#include "data/BuffFileReader.h"
#include "data/CharacterInfoConfig.h"
#include "data/CharacterInfoConfigLoader.h"
#include "data/CharacterLevelPropertyConfig.h"
#include "data/CharacterPropertyConfigLoader.h"
#include "data/CharacterResource.h"
#include "data/DataLocalStrVO.h"
#include "data/DataReferences.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "data/EnemyLevelProperyConfigLoader.h"
#include "data/GameLevelConfig.h"
#include "data/GameLevelConfigLoader.h"
#include "data/GameLevelModel.h"
#include "data/JsonLineIndex.h"
#include "data/LevelDropConfig.h"
#include "data/LevelDropConfigLoader.h"
#include "data/ReferenceCollector.h"
#include "data/ShopArticleConfig.h"
#include "data/ShopArticleConfigLoader.h"
#include "data/SkillDataReadHelper.h"
#include "data/StrategyTipsConfig.h"
#include "data/StrategyTipsConfigLoader.h"
#include "data/StringBuffer.h"
#include "data/TaskFileReader.h"
#include "data/TokenReader.h"
#include "data/TranslateConfig.h"
#include "data/TranslateConfigLoader.h"
#include "data/characterBodyCheck.h"
#include "data/progressContentRules.h"
#include "data/buffFileTokens.h"
#include "data/skillFileTokens.h"
#include "data/taskFileTokens.h"
#include "engine/Engine.h"
#include "ui/framework/viewTemplateRules.h"
#include "engine/GameObject.h"
#include "engine/JsonAsset.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "ui/framework/labelTemplateCheck.h"

namespace {

const std::vector<std::string> kTextExtensions = {".txt", ".tsv", ".csv", ".bytes", ".json", ""};
const std::vector<std::string> kJsonExtensions = {".json"};
const char *const kRoundTemplates[] = {datapaths::kEasyLevels, datapaths::kHardLevels, datapaths::kCrazyLevels};
// CheckChapters reports a chapter with fewer level rows than this.
constexpr size_t kLevelsPerChapter = 12;
// The crit effect shows at the head socket, index 2.
constexpr size_t kMinSockets = 3;
// Levels whose tutorials run in their second round (level 1 after round 0, level 9 in round 1).
const int kTutorialLevels[] = {1, 9};

// Text ids the screens name directly; the other ids come from the tables and data files.
const int kScreenTextIds[] = {
    2,    3,    4,    5,    6,    12,   84,   183,  184,  1005, 1006, 1008, 1009, 1010, 1011, 1013, 1014,
    1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2010,
    2011, 2012, 2016, 2017, 2018, 2019, 2021, 2022, 4002, 4003, 4004, 4005, 4006, 4007, 4010, 4011, 4012,
    4013, 4014, 5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010, 5011, 5012, 5013, 5014, 5015,
    7500, 8000, 8001, 8002, 8003, 20001, 20002, 20003,
};

// The line number a loader put into its message ("failed on line 7" or "(line 7)"), else 0.
int LineIn(const std::string &message) {
    for (const char *marker : {"on line ", "(line "}) {
        size_t at = message.find(marker);
        if (at == std::string::npos)
            continue;
        at += std::char_traits<char>::length(marker);
        int line = 0;
        std::from_chars(message.data() + at, message.data() + message.size(), line);
        return line;
    }
    return 0;
}

// A table loader that also keeps every row it files (with its line), duplicates included.
template <class Loader, class Row>
class RowCollector : public Loader {
public:
    std::vector<std::shared_ptr<Row>> rows;

protected:
    // Takes the row over from the unique_ptr and shares it between this list and the table's own
    // storage. The list gets its copy first because the move into Row::File empties the pointer.
    // The cast is unchecked and relies on the loader creating rows of type Row.
    void FileRow(std::unique_ptr<ConfigBaseData> row) override {
        std::shared_ptr<Row> kept(static_cast<Row *>(row.release()));
        rows.push_back(kept);
        Row::File(std::move(kept));
    }
};

template <class Row, class Key>
void ReportDuplicates(ContentValidator &v, const std::string &file, const std::vector<std::shared_ptr<Row>> &rows,
                      Key key, const char *what) {
    std::map<decltype(key(*rows.front())), int> first;
    for (const auto &row : rows) {
        auto [it, inserted] = first.emplace(key(*row), row->sourceLine);
        if (!inserted)
            v.Problem(file, row->sourceLine,
                      std::string("duplicate ") + what + "; the row on line " + std::to_string(it->second) +
                          " is the one used");
    }
}

}  // namespace

// The rows of the eight tables as collected in one run, repeated keys included, so that the checks
// can report each row with its own source line. They are kept apart from the containers that the
// loaders fill.
struct ContentValidator::Tables {
    std::vector<std::shared_ptr<CharacterLevelPropertyConfig>> property;
    std::vector<std::shared_ptr<LevelDropConfig>> levelDrop;
    std::vector<std::shared_ptr<CharacterInfoConfig>> characters;
    std::vector<std::shared_ptr<EnemyLevelPropertyConfig>> enemies;
    std::vector<std::shared_ptr<TranslateConfig>> texts;
    std::vector<std::shared_ptr<StrategyTipsConfig>> tips;
    std::vector<std::shared_ptr<ShopArticleConfig>> shop;
    std::vector<std::shared_ptr<GameLevelConfig>> levels;
};

ContentValidator::ContentValidator(engine::Engine &engine) : _engine(engine) {}

void ContentValidator::Problem(std::string file, int line, std::string message) {
    _problems.push_back({std::move(file), line, std::move(message)});
}

// Gives the path relative to the asset root with forward slashes. A path that does not resolve is
// returned as it came, so a problem about a missing file still has a name to show.
std::string ContentValidator::TextFile(std::string_view path) const {
    auto file = _engine.assets().Resolve(path, kTextExtensions, false);
    if (!file)
        return std::string(path);
    return file->lexically_relative(_engine.assets().root()).generic_string();
}

// The same as TextFile, but resolving against the JSON extension alone.
std::string ContentValidator::TemplateFile(std::string_view path) const {
    auto file = _engine.assets().Resolve(path, kJsonExtensions, false);
    if (!file)
        return std::string(path);
    return file->lexically_relative(_engine.assets().root()).generic_string();
}

// Starts by emptying what an earlier run left, so one validator can run again. The order of the
// checks matters: CheckTables fills the id sets that the others look up, and CheckChapters fills
// the chapter lists that CheckRoundTemplates compares with the templates.
std::vector<ContentProblem> ContentValidator::Run() {
    _problems.clear();
    _textIds.clear();
    _enemyTypes.clear();
    _levelIds.clear();
    _chapters.clear();
    _checkedTemplates.clear();
    _characterTemplates.clear();
    _checkedSkills.clear();
    _checkedBuffs.clear();
    _skillQueue.clear();
    _buffQueue.clear();
    SkillDataReadHelper::ClearCache();

    Tables tables;
    CheckTables(tables);
    CheckTexts(tables);
    CheckCharacters(tables);
    CheckEnemies(tables);
    CheckChapters(tables);
    CheckRoundTemplates();
    CheckCharacterBodies(*this, _engine);
    CheckTasks();
    CheckStringFile();
    CheckLabelTemplates(*this);
    viewrules::CheckViewTemplates(*this, _engine);
    // Checking a skill can queue buffs and more skills, and checking a buff can do the same, so
    // both are repeated until neither queue has entries. The loop ends even when files name each
    // other in a circle, because an id already in the checked sets is not read again.
    while (!_skillQueue.empty() || !_buffQueue.empty()) {
        CheckSkills();
        CheckBuffs();
    }
    return _problems;
}

void ContentValidator::CheckTables(Tables &tables) {
    engine::AssetStore &store = _engine.assets();
    // Loads one table and moves its collected rows into the matching list of Tables. The
    // containers are cleared beforehand, and the capture is opened before the load so that it
    // receives the loader's messages. A table that could not be loaded gets only the missing
    // report, not the one about having no rows.
    auto load = [&](auto &collector, auto &rows) {
        std::string file = TextFile(collector.AssetPath());
        collector.ClearRows();
        engine::LogCapture capture;
        bool loaded = collector.loadConfigData(store);
        if (!loaded)
            Problem(file, 0, "the table is missing");
        for (const engine::LogEntry &entry : capture.Entries())
            if (entry.level != engine::LogLevel::Info && entry.message.find(collector.AssetPath()) == std::string::npos)
                Problem(file, LineIn(entry.message), entry.message);
        rows = std::move(collector.rows);
        // The game starts with an empty table, but shipping one is a content fault.
        if (loaded && rows.empty())
            Problem(file, 0, "the table has no rows");
    };
    // The loading order of the game.
    RowCollector<CharacterPropertyConfigLoader, CharacterLevelPropertyConfig> property;
    load(property, tables.property);
    RowCollector<LevelDropConfigLoader, LevelDropConfig> levelDrop;
    load(levelDrop, tables.levelDrop);
    RowCollector<CharacterInfoConfigLoader, CharacterInfoConfig> characters;
    load(characters, tables.characters);
    RowCollector<EnemyLevelProperyConfigLoader, EnemyLevelPropertyConfig> enemies;
    load(enemies, tables.enemies);
    RowCollector<TranslateConfigLoader, TranslateConfig> texts;
    load(texts, tables.texts);
    RowCollector<StrategyTipsConfigLoader, StrategyTipsConfig> tips;
    load(tips, tables.tips);
    RowCollector<ShopArticleConfigLoader, ShopArticleConfig> shop;
    load(shop, tables.shop);
    RowCollector<GameLevelConfigLoader, GameLevelConfig> levels;
    load(levels, tables.levels);

    // The key is the pair of type and level, so type 1 at levels 2 and 3 is no duplicate, while
    // two rows for type 1 at level 2 are.
    if (!tables.property.empty())
        ReportDuplicates(*this, TextFile(datapaths::kPropertyTable), tables.property,
                         [](const auto &r) { return std::make_pair(r.type, r.level); }, "character type and level");
    if (!tables.levelDrop.empty())
        ReportDuplicates(*this, TextFile(datapaths::kLevelDropTable), tables.levelDrop, [](const auto &r) { return r.ID; },
                         "level id");
    if (!tables.characters.empty())
        ReportDuplicates(*this, TextFile(datapaths::kCharacterInfoTable), tables.characters,
                         [](const auto &r) { return r.type; }, "character type");
    if (!tables.enemies.empty())
        ReportDuplicates(*this, TextFile(datapaths::kEnemyPropertyTable), tables.enemies,
                         [](const auto &r) { return r.type; }, "enemy type");
    if (!tables.texts.empty())
        ReportDuplicates(*this, TextFile(datapaths::kTranslateTable), tables.texts, [](const auto &r) { return r.ID; },
                         "text id");
    if (!tables.shop.empty())
        ReportDuplicates(*this, TextFile(datapaths::kShopArticleTable), tables.shop,
                         [](const auto &r) { return r.articletype; }, "article slot");

    // These sets have to be filled before any RequireText, RequireEnemy or RequireLevel call; with
    // an empty set each non-zero text id and each enemy type or level would be reported as
    // missing.
    for (const auto &row : tables.texts)
        _textIds.insert(row->ID);
    for (const auto &row : tables.enemies)
        _enemyTypes.insert(row->type);
    for (const auto &row : tables.levelDrop)
        _levelIds.insert(row->ID);
    progressrules::CheckLevelIds(*this, TextFile(datapaths::kLevelDropTable));
}

// Id 0 stands for no text and passes. The last argument names the field or source of the id in the
// message.
void ContentValidator::RequireText(int textId, const std::string &file, int line, std::string_view what) {
    if (textId != 0 && !_textIds.count(textId))
        Problem(file, line,
                "text id " + std::to_string(textId) + " (" + std::string(what) + ") is missing from config/translate");
}

// Unlike text, skill and buff ids, 0 gets no exception here: enemy type 0 needs a row of its own.
void ContentValidator::RequireEnemy(int enemyType, const std::string &file, int line) {
    if (!_enemyTypes.count(enemyType))
        Problem(file, line, "enemy type " + std::to_string(enemyType) + " has no row in config/enemy_property");
}

void ContentValidator::RequireLevel(int levelId, const std::string &file, int line) {
    if (!_levelIds.count(levelId))
        Problem(file, line, "level " + std::to_string(levelId) + " is not in config/level_drop");
}

// Only queues the id, so nothing is reported until CheckSkills runs. The file and line travel with
// it, because a missing skill file is blamed on the place that named it. Id 0 means no skill.
void ContentValidator::RequireSkill(int skillId, const std::string &file, int line) {
    if (skillId != 0)
        _skillQueue.push_back({skillId, {file, line}});
}

// Works as RequireSkill does, with CheckBuffs as the reader of the queue.
void ContentValidator::RequireBuff(int buffId, const std::string &file, int line) {
    if (buffId != 0)
        _buffQueue.push_back({buffId, {file, line}});
}

// Sends each kind of collected reference to its own check. They all share the one file and line
// given, as the collected ids carry no position of their own.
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
}

// Creates the object once and destroys it again, reporting the errors logged on the way. The
// result is false when no object came back or when any error was logged, even if the object itself
// was created.
bool ContentValidator::InstantiateCleanly(const std::string &path) {
    std::string file = TemplateFile(path);
    // Opened before Instantiate and read after the destruction, so errors from both ends of the
    // object's life are seen.
    engine::LogCapture capture;
    engine::GameObject *go = _engine.Instantiate(path);
    if (go) {
        _engine.scene().Destroy(go);
        _engine.scene().FlushDestroyed();
    }
    bool clean = go != nullptr;
    for (const engine::LogEntry &entry : capture.Entries())
        if (entry.level == engine::LogLevel::Error) {
            Problem(file, 0, entry.message);
            clean = false;
        }
    return clean;
}

// Looks for the template on each call but examines its content once per path. Two rows naming the
// same missing path therefore give two problems, each at its own line, while faults inside an
// existing template are listed a single time. An empty path counts as no reference.
void ContentValidator::RequireTemplate(const std::string &path, const std::string &file, int line) {
    if (path.empty())
        return;
    bool exists = false;
    {
        engine::LogCapture quiet;
        exists = _engine.assets().Exists<engine::Template>(path);
    }
    if (!exists) {
        Problem(file, line, "asset path \"" + path + "\" does not resolve to a template");
        return;
    }
    // Reached only by paths that exist. CheckCharacterTemplate and CheckRoundTemplate rely on
    // this: after calling RequireTemplate they take a path's presence in the set as the sign that
    // it resolved.
    if (!_checkedTemplates.insert(path).second)
        return;
    // Errors from loading are filed under the template itself, not under the file that named it,
    // since the fault lies in its content.
    std::shared_ptr<engine::Template> loaded;
    {
        engine::LogCapture capture;
        loaded = _engine.assets().Load<engine::Template>(path);
        for (const engine::LogEntry &entry : capture.Entries())
            if (entry.level == engine::LogLevel::Error)
                Problem(TemplateFile(path), 0, entry.message);
    }
    if (!loaded)
        return;
    std::vector<std::string> problems;
    // Validation looks at the loaded data against the engine's component registry; the trial
    // instantiation below then finds what shows up only when the object is built.
    loaded->Validate(_engine.components(), &problems);
    for (std::string &p : problems)
        Problem(TemplateFile(path), 0, std::move(p));
    InstantiateCleanly(path);
}

void ContentValidator::CheckTexts(const Tables &tables) {
    std::string file = TextFile(datapaths::kTranslateTable);
    for (const auto &row : tables.texts) {
        if (row->chinese.empty())
            Problem(file, row->sourceLine, "text id " + std::to_string(row->ID) + " has no chinese text");
        if (row->english.empty())
            Problem(file, row->sourceLine, "text id " + std::to_string(row->ID) + " has no english text");
    }
    for (int id : kScreenTextIds)
        if (!_textIds.count(id))
            Problem(file, 0, "text id " + std::to_string(id) + ", named by the screens, is missing");

    std::string tipsFile = TextFile(datapaths::kStrategyTipsTable);
    for (const auto &row : tables.tips)
        RequireText(row->contentid, tipsFile, row->sourceLine, "contentid");
    if (tables.tips.empty())
        Problem(tipsFile, 0, "there are no strategy tips");

    std::string shopFile = TextFile(datapaths::kShopArticleTable);
    for (const auto &row : tables.shop) {
        RequireText(row->nameTranslateId, shopFile, row->sourceLine, "nameTranslateId");
        // The accepted kinds are not a range: 3 is refused although 2 and 4 pass.
        if (row->type != 1 && row->type != 2 && row->type != 4 && row->type != 5)
            Problem(shopFile, row->sourceLine, "article kind " + std::to_string(row->type) + " is not a shop kind");
    }
}

void ContentValidator::CheckCharacters(const Tables &tables) {
    std::string file = TextFile(datapaths::kCharacterInfoTable);
    std::string propertyFile = TextFile(datapaths::kPropertyTable);
    // Collects the levels of each character type before the character rows are read, as the level
    // check below needs the full set for a type. Being a set, it also drops repeated levels, which
    // CheckTables reports on its own.
    std::map<int, std::set<int>> levels;
    for (const auto &row : tables.property)
        levels[row->type].insert(row->level);
    std::set<int> types;
    for (const auto &row : tables.characters) {
        int line = row->sourceLine;
        types.insert(row->type);
        RequireText(row->nameTranslateID, file, line, "nameTranslateID");
        RequireText(row->realnNameTranslateID, file, line, "realnNameTranslateID");
        RequireText(row->contentTranslateID, file, line, "contentTranslateID");
        RequireText(row->attackSpeedTranslateID, file, line, "attackSpeedTranslateID");
        RequireSkill(row->specialSkill, file, line);
        RequireSkill(row->skill1, file, line);
        RequireSkill(row->skill2, file, line);
        if (!row->path.empty())
            CheckCharacterTemplate(row->path, file, line);
        // The upgrade reads the row of every level from 1 to the highest.
        const std::set<int> &own = levels[row->type];
        // The set is sorted and free of repeats, so once it starts at 1 its size equals its
        // highest level exactly when no level is left out. Levels 1, 2, 3 give size 3 and highest
        // 3; levels 1, 2, 4 give size 3 and highest 4, which is a gap. The empty test has to come
        // first because begin and rbegin may not be read on an empty set.
        if (own.empty() || *own.begin() != 1)
            Problem(file, line, "character type " + std::to_string(row->type) + " has no level 1 in config/property");
        else if (static_cast<int>(own.size()) != *own.rbegin())
            Problem(propertyFile, 0, "the levels of character type " + std::to_string(row->type) + " have a gap");
    }
    // The opposite direction: property rows whose type has no character. It needs the types
    // gathered by the whole loop above.
    for (const auto &row : tables.property)
        if (!types.count(row->type))
            Problem(propertyFile, row->sourceLine,
                    "character type " + std::to_string(row->type) + " has no row in config/character_info");
}

void ContentValidator::CheckEnemies(const Tables &tables) {
    std::string file = TextFile(datapaths::kEnemyPropertyTable);
    for (const auto &row : tables.enemies) {
        RequireText(row->nameTranslateID, file, row->sourceLine, "nameTranslateID");
        // An enemy must have a template, whereas a character row with an empty path is accepted.
        if (row->path.empty())
            Problem(file, row->sourceLine, "enemy type " + std::to_string(row->type) + " has no template path");
        else
            CheckCharacterTemplate(row->path, file, row->sourceLine);
    }
}

void ContentValidator::CheckCharacterTemplate(const std::string &path, const std::string &file, int line) {
    RequireTemplate(path, file, line);
    // A path missing from the checked set did not resolve and has been reported already. The
    // second set keeps the socket and skill checks to one pass per template even when several
    // characters or enemies share it.
    if (!_checkedTemplates.count(path) || !_characterTemplates.insert(path).second)
        return;
    std::string templateFile = TemplateFile(path);
    // The entries are not read here: RequireTemplate has already instantiated this path and
    // reported its errors, so reading them would list each one twice.
    engine::LogCapture quiet;
    engine::GameObject *go = _engine.Instantiate(path);
    if (!go)
        return;
    auto *resource = go->GetComponentInChildren<CharacterResource>(true);
    if (!resource) {
        Problem(templateFile, 0, "the character template has no CharacterResource");
    } else {
        // Counts the sockets that are set, not the length of the list. Four entries of which two
        // are null count as 2, which is below the minimum of 3.
        size_t sockets = 0;
        for (const auto &socket : resource->socketList)
            sockets += socket ? 1 : 0;
        if (sockets < kMinSockets)
            Problem(templateFile, 0,
                    "the character has " + std::to_string(sockets) + " sockets; effects need at least the head socket (3)");
        // Skills named inside the template are queued with the template as their origin, so a
        // missing skill file is reported there and not at the table row.
        for (int id : resource->normalSkillList)
            RequireSkill(id, templateFile, 0);
        for (int id : resource->skillList)
            RequireSkill(id, templateFile, 0);
        RequireSkill(resource->deadSkill, templateFile, 0);
        RequireSkill(resource->blockSkillId, templateFile, 0);
    }
    // Has to stay after the last use of resource, which belongs to this object.
    _engine.scene().Destroy(go);
    _engine.scene().FlushDestroyed();
}

void ContentValidator::CheckChapters(const Tables &tables) {
    std::string file = TextFile(datapaths::kGameLevelTable);
    std::map<int, int> firstLine;
    std::set<int> listed;
    for (const auto &row : tables.levels) {
        _chapters[row->scene].push_back(row->level);
        // emplace keeps the line of the chapter's first row, and that is where a chapter with too
        // few levels is reported.
        firstLine.emplace(row->scene, row->sourceLine);
        listed.insert(row->level);
        RequireLevel(row->level, file, row->sourceLine);
    }
    if (tables.levels.empty())
        Problem(file, 0, "there are no chapters");
    for (const auto &[scene, list] : _chapters)
        if (list.size() < kLevelsPerChapter)
            Problem(file, firstLine[scene],
                    "chapter " + std::to_string(scene) + " lists only " + std::to_string(list.size()) +
                        (list.size() == 1 ? " level" : " levels") + "; the level panel needs twelve");
    // The opposite direction of the RequireLevel call above: a level with a drop row that no
    // chapter lists.
    std::string dropFile = TextFile(datapaths::kLevelDropTable);
    for (const auto &row : tables.levelDrop)
        if (!listed.count(row->ID))
            Problem(dropFile, row->sourceLine, "level " + std::to_string(row->ID) + " is in no chapter");
}

void ContentValidator::CheckRoundTemplates() {
    for (const char *path : kRoundTemplates)
        CheckRoundTemplate(path);
}

// Checks one round template twice over: the instantiated GameLevelModel supplies the values, and
// the raw JSON text supplies the line numbers, which the component does not hold. Each record's
// place in the model is turned into a JSON pointer to find its line.
void ContentValidator::CheckRoundTemplate(const std::string &path) {
    std::string file = TemplateFile(path);
    // The template is its own origin here, as its path comes from a constant and no data file
    // names it.
    RequireTemplate(path, file, 0);
    if (!_checkedTemplates.count(path))
        return;
    std::optional<std::string> text;
    if (auto resolved = _engine.assets().Resolve(path, kJsonExtensions, false))
        text = engine::AssetStore::ReadFile(*resolved);
    JsonLineIndex lines(text ? *text : std::string());
    // With exceptions switched off, text that cannot be parsed gives a discarded value. That is no
    // object, so the search below is skipped and base stays empty.
    nlohmann::json json = nlohmann::json::parse(text ? *text : std::string(), nullptr, false);
    // The component's place in the root's list names the JSON lines of its records.
    std::string base;
    if (json.is_object() && json.contains("components") && json["components"].is_array())
        for (size_t i = 0; i < json["components"].size(); ++i)
            if (json["components"][i].value("type", "") == "GameLevelModel")
                base = "/components/" + std::to_string(i) + "/fields/levelModelList";

    engine::LogCapture quiet;
    engine::GameObject *go = _engine.Instantiate(path);
    if (!go)
        return;
    auto *model = go->GetComponent<GameLevelModel>();
    if (!model) {
        Problem(file, 0, "the round template has no GameLevelModel");
    } else {
        // Gathers the level ids of this template, first to find repeats and after the loop to find
        // chapter levels that are absent.
        std::set<int> seen;
        for (size_t l = 0; l < model->levelModelList.size(); ++l) {
            const LevelModel &level = model->levelModelList[l];
            // Pointers grow from here. With the component at index 2, the type of the fourth enemy
            // in the second round of the first level is at
            // /components/2/fields/levelModelList/0/roundList/1/enemyList/3/enemyType.
            std::string levelPointer = base + "/" + std::to_string(l);
            int levelLine = lines.LineNear(levelPointer);
            std::string name = "level " + std::to_string(level.levelID);
            if (!seen.insert(level.levelID).second)
                Problem(file, levelLine, name + " is listed twice");
            RequireLevel(level.levelID, file, levelLine);
            if (level.roundList.empty())
                Problem(file, levelLine, name + " has no rounds");
            for (int tutorial : kTutorialLevels)
                if (level.levelID == tutorial && level.roundList.size() < 2)
                    Problem(file, levelLine, name + " needs at least two rounds for its tutorial");
            // Indexes count from 0 in the pointers, while the message counts rounds from 1.
            for (size_t r = 0; r < level.roundList.size(); ++r) {
                const RoundModel &round = level.roundList[r];
                std::string roundPointer = levelPointer + "/roundList/" + std::to_string(r);
                if (round.enemyList.empty())
                    Problem(file, lines.LineNear(roundPointer),
                            "round " + std::to_string(r + 1) + " of " + name + " has no enemies and would never end");
                for (size_t e = 0; e < round.enemyList.size(); ++e) {
                    int type = round.enemyList[e].enemyType;
                    // Entries of this kind are looked up as enemy type 0, so a template that uses
                    // them needs the row for type 0.
                    if (type == GameLevelModel::kStandInEnemyType)
                        type = 0;
                    RequireEnemy(type, file,
                                 lines.LineNear(roundPointer + "/enemyList/" + std::to_string(e) + "/enemyType"));
                }
            }
        }
        // Every level of every chapter has to appear in this template, and since each round
        // template passes through here, a level absent from two of them is reported twice.
        for (const auto &[scene, list] : _chapters)
            for (int levelId : list)
                if (!seen.count(levelId))
                    Problem(file, 0, "level " + std::to_string(levelId) + " of chapter " + std::to_string(scene) +
                                         " has no rounds in this template");
    }
    // The level and round records are read by reference from the component, so the object may go
    // only after the last check on them.
    _engine.scene().Destroy(go);
    _engine.scene().FlushDestroyed();
}

void ContentValidator::CheckSkills() {
    // The queue is moved out first because RequireAll may append to _skillQueue while this loop
    // runs, and growing a vector under iteration would invalidate the loop. New entries wait for
    // the next pass of Run.
    std::vector<std::pair<int, Origin>> queue = std::move(_skillQueue);
    _skillQueue.clear();
    for (const auto &[id, origin] : queue) {
        // The id is marked before its file is looked for, so a missing skill is reported once, at
        // the first place that named it, and not for each reference.
        if (!_checkedSkills.insert(id).second)
            continue;
        std::string path = datapaths::kSkillFolder + std::to_string(id);
        bool exists = _engine.assets().Exists<engine::TextAsset>(path);
        if (!exists) {
            Problem(origin.file, origin.line, "skill " + std::to_string(id) + " has no file " + path);
            continue;
        }
        std::string file = TextFile(path);
        std::shared_ptr<const SkillResourceModel> skill;
        {
            engine::LogCapture capture;
            skill = SkillDataReadHelper::ReadSkillData(id, _engine.assets());
            // Warnings count as problems here too, whereas the template checks take errors alone.
            for (const engine::LogEntry &entry : capture.Entries())
                if (entry.level != engine::LogLevel::Info)
                    Problem(file, 1, entry.message);
        }
        if (!skill)
            continue;
        DataReferences refs;
        ReferenceCollector collector(refs);
        skillfile::Transfer(collector, *skill);
        RequireAll(refs, file, 1);
    }
}

void ContentValidator::CheckBuffs() {
    // Moved out for the same reason as in CheckSkills: a buff that names another buff appends to
    // _buffQueue during the loop.
    std::vector<std::pair<int, Origin>> queue = std::move(_buffQueue);
    _buffQueue.clear();
    for (const auto &[id, origin] : queue) {
        if (!_checkedBuffs.insert(id).second)
            continue;
        std::string path = datapaths::kBuffFolder + std::to_string(id);
        if (!_engine.assets().Exists<engine::TextAsset>(path)) {
            Problem(origin.file, origin.line, "buff " + std::to_string(id) + " has no file " + path);
            continue;
        }
        std::string file = TextFile(path);
        std::unique_ptr<BaseBuffModel> buff;
        {
            engine::LogCapture capture;
            buff = BuffFileReader::Read(id, _engine.assets());
            for (const engine::LogEntry &entry : capture.Entries())
                if (entry.level != engine::LogLevel::Info)
                    Problem(file, 1, entry.message);
        }
        if (!buff)
            continue;
        // The file is found by its name, so the id stored inside has to agree with it: a file
        // named 12 that holds id 13 is reported. Its references are still followed.
        if (buff->id != id)
            Problem(file, 1, "the buff file holds buff id " + std::to_string(buff->id));
        DataReferences refs;
        ReferenceCollector collector(refs);
        bufffile::Transfer(collector, *buff);
        RequireAll(refs, file, 1);
    }
}

void ContentValidator::CheckTasks() {
    std::string file = TextFile(datapaths::kTaskFile);
    std::shared_ptr<engine::TextAsset> asset;
    {
        // The capture is not read, as a missing task file gets a problem of its own below.
        engine::LogCapture quiet;
        if (_engine.assets().Exists<engine::TextAsset>(datapaths::kTaskFile))
            asset = _engine.assets().Load<engine::TextAsset>(datapaths::kTaskFile);
    }
    if (!asset) {
        Problem(file, 0, "the task file is missing");
        return;
    }
    TaskFileReader::TaskList tasks;
    std::vector<std::pair<int, int>> dropped;
    StringBuffer sb(asset->text());
    TokenReader reader(sb);
    // Fills the tasks from the token stream and notes the dropped entries for CheckTasks in
    // progressrules. The outcome is read from the buffer, not from a return value, and after a
    // failure nothing further is checked on the list.
    taskfile::Transfer(reader, tasks, &dropped);
    if (sb.failed()) {
        Problem(file, 1, "format failure in " + file + ": " + sb.failure());
        return;
    }
    progressrules::CheckTasks(*this, file, tasks, dropped);
    DataReferences refs;
    // The same Transfer that read the tasks now runs over them with a collector in place of the
    // reader.
    ReferenceCollector collector(refs);
    taskfile::Transfer(collector, tasks);
    RequireAll(refs, file, 1);
}

void ContentValidator::CheckStringFile() {
    std::string file = TextFile(datapaths::kStringFile);
    std::shared_ptr<engine::TextAsset> asset;
    {
        engine::LogCapture quiet;
        if (_engine.assets().Exists<engine::TextAsset>(datapaths::kStringFile))
            asset = _engine.assets().Load<engine::TextAsset>(datapaths::kStringFile);
    }
    if (!asset) {
        Problem(file, 0, "the string file is missing");
        return;
    }
    // Parsing without exceptions, so broken JSON arrives as a discarded value and becomes a
    // problem instead of ending the run.
    nlohmann::json json = nlohmann::json::parse(asset->text(), nullptr, false);
    if (json.is_discarded()) {
        Problem(file, 0, "the string file is not valid JSON");
        return;
    }
    // Opened just before the conversion, so it holds the messages of FromJson. There is no filter
    // by level: each entry becomes a problem.
    engine::LogCapture capture;
    DataLocalStrVO vo = DataLocalStrVO::FromJson(json);
    for (const engine::LogEntry &entry : capture.Entries())
        Problem(file, 0, entry.message);
    // root is tested before it is dereferenced for the "en" lookup, so a file without it gets one
    // report and not both.
    if (!vo.root)
        Problem(file, 1, "the string file has no \"root\"");
    else if (!vo.root->count("en"))
        Problem(file, 1, "the string file has no \"en\" section, the fallback of every lookup");
}

// The tables family of the content validator: every table loads without warnings and without
// duplicate keys, the texts, characters, enemies, shop articles and art they name exist, and no
// hit points or attack is negative.
#include <charconv>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "data/CharacterInfoConfigLoader.h"
#include "data/CharacterPropertyConfigLoader.h"
#include "data/EnemyLevelProperyConfigLoader.h"
#include "data/GameLevelConfigLoader.h"
#include "data/LevelDropConfigLoader.h"
#include "data/ShopArticleConfigLoader.h"
#include "data/StrategyTipsConfigLoader.h"
#include "data/TranslateConfigLoader.h"
#include "data/dataPaths.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "ui/credits.h"
#include "ui/screens/flow/storyTexts.h"
#include "validation/ContentValidator.h"

#include "battle/talent/TalentManager.h"
#include "validation/contentTables.h"
#include "validation/progressContentRules.h"

namespace {

// CheckEnemies uses this twice: as the folder it scans under the asset root, and as the front part
// of the path it compares with the rows' path column. The spelling therefore has to match the
// table's.
constexpr const char *kEnemyBodyFolder = "Character/Enemy";

// Text ids the screens name directly; the other ids come from the tables and data files.
const int kScreenTextIds[] = {
    2,    3,    4,    5,    6,    12,   84,   183,  184,  1005, 1006, 1008, 1009, 1010, 1011, 1013, 1014,  1015,  1016,
    1017, 1018, 1019, 1020, 1021, 1022, 2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2010, 2011, 2012,  2016,  2017,
    2018, 2019, 2021, 2022, 4002, 4003, 4004, 4005, 4006, 4007, 4010, 4011, 4012, 4013, 4014, 5001, 5002,  5003,  5004,
    5005, 5006, 5007, 5008, 5009, 5010, 5011, 5012, 5013, 5014, 5015, 7500, 8000, 8001, 8002, 8003, 20001, 20002, 20003,
};

// The line number a loader put into its message ("failed on line 7", "(line 7)" or
// "(config/x.txt, line 7)"), else 0.
int LineIn(const std::string &message) {
    for (const char *marker : {"on line ", "(line ", ", line "}) {
        size_t at = message.find(marker);
        if (at == std::string::npos)
            continue;
        // Moves past the whole marker, including its closing space, because from_chars does not
        // skip blanks and would read no number from " 7".
        at += std::char_traits<char>::length(marker);
        int line = 0;
        std::from_chars(message.data() + at, message.data() + message.size(), line);
        return line;
    }
    return 0;
}

// A table loader that also keeps every row it files (with its line), duplicates included.
template <class Loader, class Row> class RowCollector : public Loader {
public:
    // In the order the loader filed them. CheckTables moves this list out into its Tables, so the
    // rows outlive the collector.
    std::vector<std::shared_ptr<Row>> rows;

protected:
    // Steps in where the loader hands over a finished row: the row is noted in the list first and
    // then filed through Row::File as well, so both hold the same object and checks that read the
    // loaded table still find it filled.
    void FileRow(std::unique_ptr<ConfigBaseData> row) override {
        // Ownership passes from the unique_ptr to the shared_ptr. The cast is unchecked, so Row
        // has to be the type that Loader really creates.
        std::shared_ptr<Row> kept(static_cast<Row *>(row.release()));
        // Has to come before the move below; afterwards kept is empty and the list would receive a
        // null pointer.
        rows.push_back(kept);
        Row::File(std::move(kept));
    }
};

template <class Row, class Key>
void ReportDuplicates(ContentValidator &v, const std::string &file, const std::vector<std::shared_ptr<Row>> &rows,
                      Key key, const char *what) {
    // The front row is only named inside decltype to get the key's type; it is not evaluated, so
    // this line reads no row.
    std::map<decltype(key(*rows.front())), int> first;
    for (const auto &row : rows) {
        auto [it, inserted] = first.emplace(key(*row), row->sourceLine);
        if (!inserted)
            v.Problem(file, row->sourceLine,
                      std::string("duplicate ") + what + "; the row on line " + std::to_string(it->second) +
                          " is the one used");
    }
}

// A negative hit point count would start a fighter dead, a negative attack would heal its target.
void ReportNegativeStats(ContentValidator &v, const std::string &file, int line, const std::string &who, int64_t hp,
                         int atk, int mag) {
    // The two int values widen to int64_t here, so one loop serves all three stats. Zero is
    // accepted; -1 is reported.
    const std::pair<const char *, int64_t> stats[] = {
        {"hit points (hp)", hp}, {"attack (atk)", atk}, {"magic attack (mag)", mag}};
    for (const auto &[what, value] : stats)
        if (value < 0)
            v.Problem(file, line, std::string(what) + " of " + who + " is negative: " + std::to_string(value));
}

} // namespace

// Loads the eight tables into `tables` and then fills the id sets other checks look things up in.
// CheckTexts reads _textIds and the collected rows, so it gives meaningful results only after this
// has run.
void ContentValidator::CheckTables(Tables &tables) {
    engine::AssetStore &store = _engine.assets();
    // Generic in both parameters because each table has its own collector and row type. It turns
    // what the loader logs into problems and warnings, then hands the rows over.
    auto load = [&](auto &collector, auto &rows) {
        std::string file = TextFile(collector.AssetPath());
        collector.ClearRows();
        engine::LogCapture capture;
        // The capture has to exist before this call: the loader's complaints about single rows
        // reach the validator only as log entries.
        bool loaded = collector.loadConfigData(store);
        // A missing table logs only that, said here in the validator's words.
        if (!loaded)
            Problem(file, 0, "the table is missing");
        else
            for (const engine::LogEntry &entry : capture.Entries()) {
                // Everything above Info counts: an entry is a problem unless it carries the
                // short-row note, which makes it a warning.
                if (entry.level == engine::LogLevel::Info)
                    continue;
                // Trailing empty cells may be left out; said, but not a fault.
                if (entry.message.find(ConfigLoader::kShortRowNote) != std::string::npos)
                    Warning(file, LineIn(entry.message), entry.message);
                else
                    Problem(file, LineIn(entry.message), entry.message);
            }
        // From here on `rows` is the caller's list, so the emptiness test below looks at the rows
        // just moved in and not at the collector's.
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

    // The key is the pair of type and level, since a character type has one row for each of its
    // levels: type 3 with levels 1 and 2 is fine, a second row for type 3 level 2 is not. Here and
    // below an empty table is skipped; load has already reported it.
    if (!tables.property.empty())
        ReportDuplicates(
            *this, TextFile(datapaths::kPropertyTable), tables.property,
            [](const auto &r) { return std::make_pair(r.type, r.level); }, "character type and level");
    if (!tables.levelDrop.empty())
        ReportDuplicates(
            *this, TextFile(datapaths::kLevelDropTable), tables.levelDrop, [](const auto &r) { return r.ID; },
            "level id");
    if (!tables.characters.empty())
        ReportDuplicates(
            *this, TextFile(datapaths::kCharacterInfoTable), tables.characters, [](const auto &r) { return r.type; },
            "character type");
    if (!tables.enemies.empty())
        ReportDuplicates(
            *this, TextFile(datapaths::kEnemyPropertyTable), tables.enemies, [](const auto &r) { return r.type; },
            "enemy type");
    if (!tables.texts.empty())
        ReportDuplicates(
            *this, TextFile(datapaths::kTranslateTable), tables.texts, [](const auto &r) { return r.ID; }, "text id");
    // The slot, articletype, is the key. The separate type column is the article's kind, which
    // several rows may share; CheckTexts checks its values.
    if (!tables.shop.empty())
        ReportDuplicates(
            *this, TextFile(datapaths::kShopArticleTable), tables.shop, [](const auto &r) { return r.articletype; },
            "article slot");

    // From here the ids are gathered for lookups by other checks. A duplicated id does no harm to
    // them, as they only ask whether an id is there.
    for (const auto &row : tables.texts)
        _textIds.insert(row->ID);
    for (const auto &row : tables.enemies) {
        _enemyTypes.insert(row->type);
        _enemyPaths.emplace(row->type, row->path);
    }
    for (const auto &row : tables.levelDrop)
        _levelIds.insert(row->ID);
    // Gets no rows because it reads the loaded table itself, so it must stay behind the levelDrop
    // load above.
    progressrules::CheckLevelIds(*this, TextFile(datapaths::kLevelDropTable));
}

// Works at two levels of strictness: every text row needs Chinese and English, while ids gathered
// in storyTexts need all eleven language columns. Afterwards it checks the tips and shop rows that
// refer to texts. Relies on _textIds from CheckTables.
void ContentValidator::CheckTexts(const Tables &tables) {
    std::string file = TextFile(datapaths::kTranslateTable);
    for (const auto &row : tables.texts) {
        if (row->chinese.empty())
            Problem(file, row->sourceLine, "text id " + std::to_string(row->ID) + " has no chinese text");
        if (row->english.empty())
            Problem(file, row->sourceLine, "text id " + std::to_string(row->ID) + " has no english text");
    }
    auto requireScreenText = [&](int id) {
        if (!_textIds.count(id))
            Problem(file, 0, "text id " + std::to_string(id) + ", named by the screens, is missing");
    };
    for (int id : kScreenTextIds)
        requireScreenText(id);
    // Checked apart from the list above, so the id is written down only once, in the constant the
    // credits use.
    requireScreenText(kIconCreditsTextId);
    // The credits line carries the licence the icons come under, in every language it is written
    // in (an empty cell shows the English).
    for (const auto &row : tables.texts)
        if (row->ID == kIconCreditsTextId)
            for (const std::string *text :
                 {&row->chinese, &row->english, &row->fanwen, &row->japanese, &row->germany, &row->korea, &row->italy,
                  &row->russian, &row->portuguese, &row->france, &row->spanish})
                if ((text == &row->english || !text->empty()) && text->find(kIconCreditsLicence) == std::string::npos) {
                    // English is recognised by its address and is not excused when empty, since
                    // other empty cells fall back to it. An empty germany cell passes; a filled
                    // one without the licence text is reported.
                    Problem(file, row->sourceLine,
                            "text id " + std::to_string(kIconCreditsTextId) + " (the icon credits) lacks \"" +
                                kIconCreditsLicence + "\" in a language");
                    // One problem per row is enough, as the message does not say which language it
                    // means.
                    break;
                }

    // The story, move-tutorial and tips screens show their texts as they stand: an empty cell
    // would show an empty line (or a speaker without a name) in that language.
    std::set<int> storyTexts = {storytexts::kTeachMoveTitle};
    // The last line belongs to the story too, hence the inclusive bound.
    for (int id = storytexts::kFirstLine; id <= storytexts::kLastLine; ++id)
        storyTexts.insert(id);
    for (const auto &row : tables.characters)
        storyTexts.insert(row->realnNameTranslateID);
    // Only the boss types' names are added. The names of other enemies stay under the looser rule
    // above, unless their id is in the set for another reason.
    for (const auto &row : tables.enemies)
        for (int boss : storytexts::kBossTypes)
            if (row->type == boss)
                storyTexts.insert(row->nameTranslateID);
    for (const auto &row : tables.tips)
        storyTexts.insert(row->contentid);
    // Walks the rows rather than the ids, which gives each message its line. An id without a row
    // therefore produces nothing in this loop.
    for (const auto &row : tables.texts) {
        if (!storyTexts.count(row->ID))
            continue;
        // Pointers into the row, so no text is copied. An empty chinese or english cell of a story
        // text is reported here in addition to the general check at the top.
        const std::pair<const char *, const std::string *> columns[] = {
            {"chinese", &row->chinese},   {"english", &row->english}, {"fanwen", &row->fanwen},
            {"japanese", &row->japanese}, {"germany", &row->germany}, {"korea", &row->korea},
            {"italy", &row->italy},       {"russian", &row->russian}, {"portuguese", &row->portuguese},
            {"france", &row->france},     {"spanish", &row->spanish}};
        for (const auto &[column, text] : columns)
            if (text->empty())
                Problem(file, row->sourceLine,
                        "text id " + std::to_string(row->ID) +
                            ", shown by the story, tutorial or tips screen, has no " + column + " text");
    }

    std::string tipsFile = TextFile(datapaths::kStrategyTipsTable);
    for (const auto &row : tables.tips)
        RequireText(row->contentid, tipsFile, row->sourceLine, "contentid");
    // True for a missing table as well, since its row list is then empty too.
    if (tables.tips.empty())
        Problem(tipsFile, 0, "there are no strategy tips");

    std::string shopFile = TextFile(datapaths::kShopArticleTable);
    for (const auto &row : tables.shop) {
        RequireText(row->nameTranslateId, shopFile, row->sourceLine, "nameTranslateId");
        RequireAsset(AssetKind::Sprite, row->icon, shopFile, row->sourceLine, "icon");
        // The accepted kinds are not a continuous range: 3 is reported just like 0 or 6.
        if (row->type != 1 && row->type != 2 && row->type != 4 && row->type != 5)
            Problem(shopFile, row->sourceLine, "article kind " + std::to_string(row->type) + " is not a shop kind");
    }
}

// Matches two tables by character type in both directions: each character needs an unbroken run of
// levels in the property table, and each property row needs a character. The texts, skills and
// assets a character row names are checked on the way.
void ContentValidator::CheckCharacters(const Tables &tables) {
    std::string file = TextFile(datapaths::kCharacterInfoTable);
    std::string propertyFile = TextFile(datapaths::kPropertyTable);
    // A set per type, so a level listed twice counts once and cannot hide a gap in the size
    // comparison below.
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
        // The kind's awakening talent puts these in its skill list.
        for (int id : TalentManager::AwakeningSkillIds(row->type)) {
            // Notes which template casts the skill. A row without a path has no caster to note,
            // but the skill itself is still required below.
            if (!row->path.empty())
                _skillCasters[id].insert(row->path);
            RequireSkill(id, file, line);
        }
        const std::pair<const std::string *, const char *> pictures[] = {
            {&row->fighticon, "fighticon"}, {&row->skillicon, "skillicon"},       {&row->icon, "icon"},
            {&row->bigimage, "bigimage"},   {&row->xunzhangicon, "xunzhangicon"},
        };
        for (const auto &[key, column] : pictures)
            RequireAsset(AssetKind::Sprite, *key, file, line, column);
        // The encyclopedia's moving picture is an object template.
        RequireTemplate(row->charactericon, file, line);
        // The skill button greys out with the "_Dark" picture.
        if (!row->skillicon.empty())
            RequireAsset(AssetKind::Sprite, row->skillicon + "_Dark", file, line, "skillicon, greyed");
        RequireAsset(AssetKind::Sound, row->dead_audio, file, line, "dead_audio");
        // The upgrade reads the row of every level from 1 to the highest.
        const std::set<int> &own = levels[row->type];
        // A type without property rows gets an empty set from the lookup above and is caught
        // first, before begin() is read. Once the lowest level is 1, distinct levels have no gap
        // exactly when their number equals the highest: 1, 2, 3 gives 3 and 3, but 1, 2, 4 gives 3
        // and 4.
        if (own.empty() || *own.begin() != 1)
            Problem(file, line, "character type " + std::to_string(row->type) + " has no level 1 in config/property");
        else if (static_cast<int>(own.size()) != *own.rbegin())
            Problem(propertyFile, 0, "the levels of character type " + std::to_string(row->type) + " have a gap");
    }
    // Needs the complete set of types, so it cannot be merged into the loop above. A type without
    // a character is reported once for each of its level rows.
    for (const auto &row : tables.property) {
        if (!types.count(row->type))
            Problem(propertyFile, row->sourceLine,
                    "character type " + std::to_string(row->type) + " has no row in config/character_info");
        ReportNegativeStats(*this, propertyFile, row->sourceLine,
                            "character type " + std::to_string(row->type) + " level " + std::to_string(row->level),
                            row->hp, row->atk, row->mag);
    }
}

// Checks from both sides: first that each row names usable content, then that each body file in
// the enemy folder is named by a row.
void ContentValidator::CheckEnemies(const Tables &tables) {
    std::string file = TextFile(datapaths::kEnemyPropertyTable);
    for (const auto &row : tables.enemies) {
        RequireText(row->nameTranslateID, file, row->sourceLine, "nameTranslateID");
        // Stricter than for characters, where an empty path is simply skipped.
        if (row->path.empty())
            Problem(file, row->sourceLine, "enemy type " + std::to_string(row->type) + " has no template path");
        else
            CheckCharacterTemplate(row->path, file, row->sourceLine);
        ReportNegativeStats(*this, file, row->sourceLine, "enemy type " + std::to_string(row->type), row->hp, row->atk,
                            row->mag);
        RequireAsset(AssetKind::Sprite, row->icon, file, row->sourceLine, "icon");
        // The encyclopedia's moving picture is an object template.
        RequireTemplate(row->charactericon, file, row->sourceLine);
        RequireAsset(AssetKind::Sound, row->dead_audio, file, row->sourceLine, "dead_audio");
    }
    // An enemy body no row names has no stats: no round, summon or throw can field it.
    std::set<std::string> named;
    for (const auto &row : tables.enemies)
        named.insert(row->path);
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    std::error_code ec;
    for (const auto &entry : std::filesystem::directory_iterator(_engine.assets().root() / kEnemyBodyFolder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            // Rebuilds the form the path column uses, without extension: a file X.json in the
            // folder becomes "Character/Enemy/X". Subfolders are not entered.
            std::string path = std::string(kEnemyBodyFolder) + "/" + entry.path().stem().string();
            if (!named.count(path))
                Problem(TemplateFile(path), 0, "the enemy kind has no row in config/enemy_property");
        }
}

/*
 * Runs the content validator over whole content folders and compares the text of the problems it
 * reports. Each run puts a test engine on a folder, registers the game's components and turns the
 * problems into lines. The broken fixture and the shipped assets are compared as complete lists,
 * so an extra line fails as surely as a lost one. Small folders written on the spot lack most
 * tables and therefore report much else, so those tests look for chosen lines or filter the list
 * first. The last group loads the shipped tables into their static maps and checks the numbers
 * there directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "app/GameApplication.h"
#include "data/CharacterInfoConfig.h"
#include "data/CharacterLevelPropertyConfig.h"
#include "data/CharacterResource.h"
#include "data/EnemyLevelPropertyConfig.h"
#include "data/GameLevelConfig.h"
#include "data/GameLevelModel.h"
#include "data/LevelDropConfig.h"
#include "data/LightingSkillEventModel.h"
#include "data/MissileSkillEventModel.h"
#include "data/ShopArticleConfig.h"
#include "data/SkillDataSaveHelper.h"
#include "data/SkillResourceModel.h"
#include "data/StrategyTipsConfig.h"
#include "data/TranslateConfig.h"
#include "data/configTables.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/audioFormats.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/PixelBuffer.h"
#include "support/TestEngine.h"
#include "validation/ContentValidator.h"

#include <string>
#include <vector>

namespace {

// Both roots are shared by several tests and must stay unchanged: a test that alters content
// copies the tree into a TempDir first.
const std::filesystem::path kBroken = std::filesystem::path(QUILLON_TEST_FIXTURES) / "content_broken";
const std::filesystem::path kAssets = std::filesystem::path(QUILLON_SOURCE_DIR) / "assets";

// Every line the validator reports; the warnings only when asked for.
std::vector<std::string> Validate(const std::filesystem::path &root, bool withWarnings = false) {
    // The engine reads its assets from root and lives only as long as this call. The problems are
    // turned into strings before it goes, so the returned lines do not depend on it.
    test::TestEngine t(root);
    // Must come before the run: templates name their components by type, and those names have to
    // be known when the validator loads them.
    GameApplication::RegisterComponents(t.engine());
    std::vector<std::string> lines;
    for (const ContentProblem &p : ContentValidator(t.engine()).Run())
        if (withWarnings || !p.warning)
            lines.push_back(p.ToString());
    return lines;
}

// Feeds the failure messages, so a failed check shows everything the validator said, one problem
// per line.
std::string Joined(const std::vector<std::string> &lines) {
    std::string all;
    for (const std::string &line : lines)
        all += line + "\n";
    return all;
}

// Compares the whole line, so file, line number and wording must all match; a changed message in
// the validator has to be changed in the tests too.
bool Has(const std::vector<std::string> &lines, const std::string &line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// For lines whose end is not ours to fix, such as the JSON parser's explanation after the
// position.
bool HasStart(const std::vector<std::string> &lines, const std::string &start) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string &line) { return line.starts_with(start); });
}

// A skill file of the broken fixture, whole; its last tokens are plain values, no list marks.
constexpr const char *kSkill5 =
    "5,0,{}1,{[0.5,1,{[8,1,{[3,1,0,88,]}]}]}False,False,False,False,True,,False,False,0,0,0,0,,,0,0,0,,0,";

// One fault of each kind, each reported at its file and line, and nothing else.
TEST(ContentValidatorTest, ReportsEveryKindOfBrokenReferenceWithFileAndLine) {
    // The groups below are only for the reader, since both lists are sorted before they are
    // compared. One missing asset can stand here twice: Go/dianji/effect_dxuanzhong is reported
    // once under its own path and once for the battle set-up. A new fault in the fixture needs its
    // line here, and so does each further problem it causes elsewhere.
    std::vector<std::string> expected = {
        "config/translate.txt:86: TranslateConfig read the configuration file data failed on line 86, because this "
        "line of data or incomplete data length of zero (config/translate.txt)",
        "config/translate.txt:6: duplicate text id; the row on line 5 is the one used",
        "config/translate.txt:7: text id 22 has no english text",
        "config/translate.txt:69: text id 5008, shown by the story, tutorial or tips screen, has no korea text",
        "Character/grunt.json: the character has 2 sockets; effects need at least the head socket (3)",
        "config/enemy_property.txt:4: text id 9999 (nameTranslateID) is missing from config/translate",
        "config/enemy_property.txt:4: asset path \"Character/missing\" does not resolve to a template",
        "config/game_level.txt:15: chapter 2 lists only 1 level; the level panel needs twelve",
        "GameLevel/easylevel.json:6: level 3 has no rounds",
        "GameLevel/easylevel.json:11: enemy type 99 has no row in config/enemy_property",
        "GameLevel/easylevel.json:12: round 2 of level 6 has no enemies and would never end",
        "GameLevel/easylevel.json:15: level 9 needs at least two rounds for its tutorial",
        "config/character_info.txt:3: skill 77 has no file skill/77",
        "skill/5.txt:1: buff 88 has no file buff/88",
        // The hero kind's awakening skills, a skill the hero body casts naming a clip the body
        // lacks and a missing body, and the buffs it gives, whose end lists lead back.
        "config/character_info.txt:3: skill 10004 has no file skill/10004",
        "config/character_info.txt:3: skill 10005 has no file skill/10005",
        "config/character_info.txt:3: skill 10006 has no file skill/10006",
        "config/character_info.txt:3: skill 10007 has no file skill/10007",
        "skill/6.txt:1: skill 6 plays the clip \"skill09\", which the body Character/hero that casts it lacks",
        "skill/6.txt:1: asset path \"Go/missing_area\" does not resolve to a template",
        "buff/90.txt:1: the end lists form a cycle 90 -> 91 -> 90: the buffs would give each other for ever",
        // A buff a talent gives.
        "buff/10025: buff 10025 has no file buff/10025",
        "UI/CameraLabel/3DHeadLabelTemplate.json: world-label template \"UI/CameraLabel/3DHeadLabelTemplate\" lacks a "
        "Label3D on its root",
        "UI/BrokenView.json: the root object is named \"BrokenPanel\"; a view's root is named after the view "
        "(\"BrokenView\")",
        "UI/BrokenView.json: the root has no RVUIPanel",
        "UI/BrokenView.json: the view's ViewBind registers \"\" instead of \"BrokenViewAction\"",
        "UI/BrokenView.json: _isUnloadOnClose is set; a game view is kept for reuse after it closes",
        "UI/BrokenView.json: the bring-back changes the scale of \"BrokenPanel\" and no bring-in piece sets it "
        "again; the view would stay hidden from its second showing on",
        "UI/BrokenView.json: BrokenPanel/Inner/BrokenView: the object \"BrokenView\" is named like a view and sits "
        "where views live; the view manager would take it for the view",
        // The character bodies.
        "Character/hero.json: missTime is 2; the death fade is made for 1",
        "Character/hero.json: the controller \"Anim/hero\" has no idle clip (a clip whose name holds idle, stand or "
        "daiji)",
        "Character/hero.json: sprite \"Tex/hero/pugong01_0\" has no PNG file",
        "Character/grunt.json: the body's first child must hold the visual (SpriteRenderer and Animator) and the "
        "CharacterResource",
        "Character/Enemy/ghost.json: Asset not found: Anim/ghost",
        "Character/Enemy/ghost.json: Template Character/Enemy/ghost: value does not fit the field of Animator in field "
        "controller at ghost/Body",
        "Character/Enemy/ghost.json: the animator has no controller (\"Anim/ghost\" does not resolve)",
        "Character/Enemy/ghost.json: the enemy kind has no row in config/enemy_property",
        "Go/state_effect/crit/crit: asset path \"Go/state_effect/crit/crit\" does not resolve to a template",
        "Go/revive_effect/revive_effect: asset path \"Go/revive_effect/revive_effect\" does not resolve to a template",
        "Go/switchcareer/switchcareer: asset path \"Go/switchcareer/switchcareer\" does not resolve to a template",
        "Go/dianji/effect_dxuanzhong: asset path \"Go/dianji/effect_dxuanzhong\" does not resolve to a template",
        // The path-finding map files.
        "pathdata/grid/3.Info: the file ends inside precisionZ",
        "pathdata/grid/notes.txt: not a map file; map files are named <id>.Info",
        // The level ids and the tasks the progress relies on.
        "config/level_drop.txt: the level ids must run from 1 to 48 without gaps; missing 14-48",
        "task/task.txt:1: task 6 has the unknown kind 9; the game drops it and misreads what follows",
        "task/task.txt:1: task 1 is listed twice; both share one stored state",
        "task/task.txt:1: task 3 has a negative reward",
        "task/task.txt:1: task 4 names the difficulty 7; there are 0 to 4",
        "task/task.txt:1: task 5 strengthens the kind 5; only 0 (characters) and 1 (talents) can finish",
        "task/task.txt:1: level 99 is not in config/level_drop",
        "task/task.txt:1: enemy type 77 has no row in config/enemy_property",
        "task/task.txt:1: sprite \"x\" (named by this file) has no PNG file",
        // The battle set-up: a scene object with too small a ground and one career without a body,
        // the other scene objects, the crystals and the markers missing.
        "Scene/Feng/sceneObject.json: no ground collider on layer \"Terrian\" covers the field x -8..8, y -4..4",
        "Scene/Feng/sceneObject.json: the hero slot offers fewer than two careers",
        "Scene/Feng/sceneObject.json: hero career 4242 has no body in config/character_info",
        "Scene/Feng/sceneObject.json: the scene has 0 guard slots; the career tutorials need four or more",
        "Scene/Huo/sceneObject: asset path \"Scene/Huo/sceneObject\" does not resolve to a template",
        "Scene/Bing/sceneObject: asset path \"Scene/Bing/sceneObject\" does not resolve to a template",
        "Scene/Tu/sceneObject: asset path \"Scene/Tu/sceneObject\" does not resolve to a template",
        "the battle set-up: asset path \"Character/shuijing/shuijing_feng\" does not resolve to a template",
        "the battle set-up: asset path \"Character/shuijing/shuijing_huo\" does not resolve to a template",
        "the battle set-up: asset path \"Character/shuijing/shuijing_bing\" does not resolve to a template",
        "the battle set-up: asset path \"Character/shuijing/shuijing_tu\" does not resolve to a template",
        "Go/dianji/effect_dianji: asset path \"Go/dianji/effect_dianji\" does not resolve to a template",
        "the battle set-up: asset path \"Go/dianji/effect_dxuanzhong\" does not resolve to a template",
        // Pictures and sounds: content without the tools' catalogues.
        "Tex/sprites.json: the catalogue is missing or has no \"sprites\"",
        "audio/sounds.json: the catalogue is missing or has no \"sounds\"",
    };
    // Warnings are left out here, so a warning about the fixture neither needs an entry above nor
    // fails the test.
    std::vector<std::string> found = Validate(kBroken);
    // Sorting takes the order of the validator's checks out of the comparison but keeps
    // duplicates, so a problem reported twice still fails.
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected) << Joined(found);
}

// Legal but most likely unmeant: warned about, failing nothing.
TEST(ContentValidatorTest, WarnsOfALineMissileAndOfASkillThatNeverCoolsDown) {
    // Works on a copy because skill 5 of the fixture is overwritten and a missile template is
    // added.
    test::TempDir dir;
    std::filesystem::copy(kBroken, dir.path(), std::filesystem::copy_options::recursive);
    // The hero's special skill, rewritten by the skill writer: cd 0, one slot firing a line missile.
    SkillResourceModel skill;
    // Id 5 makes the writer replace the fixture's skill/5.txt, the file both skill warnings below
    // name. The cooldown is not set, so the default of 0 is written; together with the lack of a
    // SkillFinish event that gives the cooldown warning.
    skill.skillID = 5;
    SkillEventContainerModel slot;
    slot.time = 0.5f;
    // The name is an asset path without its extension; the template itself is written further down
    // as Go/missile/line.json. If the two drift apart, the missile no longer leads to the line
    // template.
    auto missile = std::make_unique<MissileSkillEventModel>();
    missile->missileName = "Go/missile/line";
    // The event list takes ownership, so missile is null from here on; its fields have to be
    // filled in before the move.
    slot.skillEventList.push_back(std::move(missile));
    // And a lightning chain of an order that strikes nothing.
    auto lightning = std::make_unique<LightingSkillEventModel>();
    // The warning shows this value as its number, 3. Any order but 0 would do for the rule, but
    // the expected text would have to name the other number.
    lightning->lightOrderType = LightOrderType::RightAndLeft;
    slot.skillEventList.push_back(std::move(lightning));
    // The slot owns its events through unique pointers and so must be moved in, after both events
    // have been added.
    skill.eventListModel.skillEventContainerListModel.push_back(std::move(slot));
    // Stops the test if the file cannot be written; otherwise the fixture's old skill 5 would be
    // checked and the warnings below would fail for a misleading reason.
    ASSERT_TRUE(SkillDataSaveHelper::SaveSkillData(skill, dir.path()));
    dir.Write("Go/missile/line.json", R"({"name": "line", "components": [
        {"type": "MissileMoveController", "fields": {"moveType": "line"}}]})");

    // Does the run by hand because only the warnings count here; Validate would mix in the many
    // errors the copied fixture still has.
    test::TestEngine t(dir.path());
    GameApplication::RegisterComponents(t.engine());
    ContentValidator validator(t.engine());
    std::vector<std::string> warnings;
    for (const ContentProblem &p : validator.Run())
        if (p.warning)
            warnings.push_back(p.ToString());
    // Only the found lines are sorted, so the expected ones must be written in sorted order: "Go/"
    // comes before "skill/", and "has a lightning" before "has cd 0".
    std::sort(warnings.begin(), warnings.end());
    EXPECT_EQ(warnings, (std::vector<std::string>{
                            "Go/missile/line.json: warning: a line missile: its controller never moves it, so it "
                            "arrives only where its target walks into it",
                            "skill/5.txt:1: warning: skill 5 has a lightning of order type 3: only order 0 (top "
                            "down) strikes; the chain ends at once",
                            "skill/5.txt:1: warning: skill 5 has cd 0 and no SkillFinish event: after its first cast "
                            "only a cooldown reset frees it",
                        }));
}

// Two different faults: a table file that is there but holds no rows, and a table with no file at
// all. The first is reported with its .txt ending, the second by its bare path.
TEST(ContentValidatorTest, MissingAndEmptyTablesAreProblems) {
    test::TempDir dir;
    dir.Write("config/strategy_tips.txt", "tips\ncontentid");
    std::vector<std::string> found = Validate(dir.path());
    auto has = [&](const std::string &line) { return Has(found, line); };
    std::string all = Joined(found);
    EXPECT_TRUE(has("config/strategy_tips.txt: the table has no rows")) << all;
    EXPECT_TRUE(has("config/property: the table is missing")) << all;
    EXPECT_TRUE(has("config/game_level: the table is missing"));
}

// One small content folder per fault; each must be reported at its file and line (the JSON
// parser's own words after the position are left out).
TEST(ContentValidatorTest, ReportsNegativeStatsTruncatedTokenFilesJsonErrorsAndTemplateArt) {
    // files holds path and text pairs relative to the content root, and line is the beginning of
    // the problem they must cause. Only the beginning is compared, so a case may leave out the
    // parser's wording that follows.
    struct Case {
        const char *name;
        std::vector<std::pair<const char *, std::string>> files;
        std::string line;
    };
    // Gives the truncated skill 5 a character that casts it; the case puts this table and the cut
    // skill file into the same folder.
    const std::string skillTable = "characters\ntype\tname\tskill1\n100\thero\t5";
    const Case cases[] = {
        {"negative hit points",
         {{"config/enemy_property.txt", "enemies\nID\ttype\thp\tatk\n1\t1\t-5\t10"}},
         "config/enemy_property.txt:3: hit points (hp) of enemy type 1 is negative: -5"},
        {"negative magic attack",
         {{"config/enemy_property.txt", "enemies\nID\ttype\thp\tmag\n1\t1\t5\t-2"}},
         "config/enemy_property.txt:3: magic attack (mag) of enemy type 1 is negative: -2"},
        {"negative attack",
         {{"config/property.txt", "levels\ntype\tlevel\thp\tatk\n100\t1\t800\t-1"}},
         "config/property.txt:3: attack (atk) of character type 100 level 1 is negative: -1"},
        {"truncated skill file",
         {{"config/character_info.txt", skillTable},
          {"skill/5.txt", std::string(kSkill5).substr(0, std::string(kSkill5).find("True,"))}},
         "skill/5.txt:1: the file ends inside its record (truncated?): the game reads the missing tokens as empty "
         "values"},
        {"truncated task list",
         {{"task/task.txt", "3,40,0,9001,9002,True,0,500,Tex/UI/Task/level,0,12,"}},
         "task/task.txt:1: the file ends inside its record (truncated?): the game reads the missing tokens as empty "
         "values"},
        {"template with a JSON syntax error",
         {{"Character/Own/bad.json", "{\n  \"name\": \"bad\",\n  oops\n}"}},
         "Character/Own/bad.json:3: not valid JSON at column 3: syntax error while parsing object key"},
        {"string file with a JSON syntax error",
         {{"Localization/LocalizationStrings.json", "{ \"root\": {\n \"en\": [1,, 2] } }"}},
         "Localization/LocalizationStrings.json:2: the string file is not valid JSON at column 11: syntax error "
         "while parsing value"},
        {"template sound",
         {{"Go/dianji/yingzi.json",
           R"({"name": "yingzi", "components": [{"type": "AudioController", "fields": {"audioPath": "audio/none"}}]})"}},
         "Go/dianji/yingzi.json: sound \"audio/none\" has no WAV or Ogg file"},
        {"one-shot sound",
         {{"Go/dianji/yingzi.json",
           R"({"name": "yingzi", "components": [{"type": "PlaySoundCom", "fields": {"soundName": "audio/gone"}}]})"}},
         "Go/dianji/yingzi.json: sound \"audio/gone\" has no WAV or Ogg file"},
        {"template picture",
         {{"Go/dianji/yingzi.json", R"({"name": "yingzi", "transform": "RectTransform",
              "components": [{"type": "Image", "fields": {"sprite": "Tex/none"}}]})"}},
         "Go/dianji/yingzi.json: sprite \"Tex/none\" has no PNG file"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, so that no file of an earlier case can cause or hide a
        // problem.
        test::TempDir dir;
        for (const auto &[file, text] : c.files)
            dir.Write(file, text);
        std::vector<std::string> found = Validate(dir.path());
        // The folder lacks most tables and the validator reports those too, so the list is
        // searched and not compared as a whole.
        EXPECT_TRUE(HasStart(found, c.line)) << Joined(found);
    }
}

// The texts of the story, tutorial and tips screens must be there in every language: a story
// line, a speaker's full name, a boss's name and a tip; other texts may leave a language empty.
TEST(ContentValidatorTest, StoryTextsAreNeededInEveryLanguage) {
    // Four texts are needed in every language and each lacks a different one; two more lack korea
    // but are not needed everywhere. Exactly the first four must be reported.
    test::TempDir dir;
    // After the ID come eleven language columns, counted from 0 in the rows below: chinese is 0,
    // fanwen 2, japanese 3, korea 5 and spanish 10.
    const std::string columns = "ID\tchinese\tenglish\tfanwen\tjapanese\tgermany\tkorea\titaly\trussian\t"
                                "portuguese\tfrance\tspanish\n";
    // Builds one table row with the cells t0 to t10 and leaves the cell of emptyColumn blank. The
    // tab is still written, so the row keeps its full number of cells and only the text is
    // missing: row(5003, 5) has no korea text.
    auto row = [](int id, int emptyColumn) {
        std::string line = std::to_string(id);
        // The bound must equal the number of language columns above; with fewer cells the rows
        // would be short, which is a different finding.
        for (int c = 0; c < 11; ++c)
            line += "\t" + (c == emptyColumn ? std::string() : "t" + std::to_string(c));
        return line + "\n";
    };
    std::string texts =
        "texts\n" + columns + row(5003, 5) + row(3101, 10) + row(6015, 2) + row(1201, 3) + row(7000, 5) + row(6001, 5);
    // Drops the last newline, so the file ends with a row and not with an empty line, which the
    // tables report as a fault of its own.
    texts.pop_back();
    dir.Write("config/translate.txt", texts);
    // Makes text 3101 the full name of a character, which puts it among the texts needed in every
    // language.
    dir.Write("config/character_info.txt", "characters\ntype\trealnNameTranslateID\n100\t3101");
    // Enemy type 15 is a boss, so its name 6015 is needed in every language; type 1 is not, so
    // 6001 may have gaps.
    dir.Write("config/enemy_property.txt", "enemies\nID\ttype\tnameTranslateID\n1\t15\t6015\n2\t1\t6001");
    dir.Write("config/strategy_tips.txt", "tips\ncontentid\n1201");
    std::vector<std::string> found = Validate(dir.path());
    // Keeps only the problems of this rule; the small folder causes many others.
    std::vector<std::string> story;
    for (const std::string &line : found)
        if (line.find("shown by the story, tutorial or tips screen") != std::string::npos)
            story.push_back(line);
    // Neither list is sorted, so the order counts as well: the problems must come in the order of
    // the file's lines, not of the text ids, which run 5003, 3101, 6015, 1201.
    const std::vector<std::string> expected = {
        "config/translate.txt:3: text id 5003, shown by the story, tutorial or tips screen, has no korea text",
        "config/translate.txt:4: text id 3101, shown by the story, tutorial or tips screen, has no spanish text",
        "config/translate.txt:5: text id 6015, shown by the story, tutorial or tips screen, has no fanwen text",
        "config/translate.txt:6: text id 1201, shown by the story, tutorial or tips screen, has no japanese text",
    };
    EXPECT_EQ(story, expected) << Joined(found);
}

// Trailing empty cells may be left out of a row; the validator says so without failing.
TEST(ContentValidatorTest, AShortTableRowIsAWarning) {
    // The row has an id and a chinese text but no english cell, which makes two cells for three
    // column names.
    test::TempDir dir;
    dir.Write("config/translate.txt", "texts\nID\tchinese\tenglish\n1\tyi");
    std::vector<std::string> found = Validate(dir.path(), true);
    EXPECT_TRUE(Has(found, "config/translate.txt:3: warning: TranslateConfig: the row has 2 cells for 3 column names; "
                           "the missing cells keep their defaults (config/translate.txt, line 3)"))
        << Joined(found);
    // Run without warnings, and searched for the same words without "warning:", the form an error
    // would have. So the short row must not turn up as an error.
    EXPECT_FALSE(Has(Validate(dir.path()),
                     "config/translate.txt:3: TranslateConfig: the row has 2 cells for 3 column "
                     "names; the missing cells keep their defaults (config/translate.txt, line 3)"));
}

// The icons, pictures and death sounds the tables name are errors when missing, each at its row;
// a file that is no PNG does not count as the picture.
TEST(ContentValidatorTest, MissingTableArtIsAnErrorAtItsRow) {
    // Each cell tests one column's rule: a missing fight icon, a skill icon whose greyed copy is
    // missing, a character picture that is a template path, a medal icon whose file is no PNG, and
    // a missing death sound. The second character shows that an existing icon and empty cells
    // report nothing.
    test::TempDir dir;
    dir.Write("config/character_info.txt",
              "characters\ntype\tname\tfighticon\tskillicon\tcharactericon\txunzhangicon\tdead_audio\n"
              "100\thero\tTex/none/fight\tTex/here\tTex/none/show\tTex/fake\taudio/none\n"
              "101\tmage\tTex/here\t\t\t\taudio/none2");
    dir.Write("config/shop_article.txt", "articles\narticletype\ttype\ticon\n1\t1\tTex/none/chest");
    // An empty file under the right name: it exists but cannot be read as a picture, so Tex/fake
    // must still be reported.
    dir.Write("Tex/fake.png", "");
    // The one real picture. It satisfies both uses of Tex/here, so the skill icon is reported only
    // for Tex/here_Dark, the name with _Dark added.
    engine::PixelBuffer picture(2, 2);
    ASSERT_TRUE(picture.SavePng(dir.path() / "Tex/here.png"));
    std::vector<std::string> expected = {
        "config/character_info.txt:3: sprite \"Tex/none/fight\" (fighticon) has no PNG file",
        "config/character_info.txt:3: sprite \"Tex/here_Dark\" (skillicon, greyed) has no PNG file",
        "config/character_info.txt:3: asset path \"Tex/none/show\" does not resolve to a template",
        "config/character_info.txt:3: sprite \"Tex/fake\" (xunzhangicon) has no PNG file",
        "config/character_info.txt:3: sound \"audio/none\" (dead_audio) has no WAV or Ogg file",
        "config/character_info.txt:4: sound \"audio/none2\" (dead_audio) has no WAV or Ogg file",
        "config/shop_article.txt:3: sprite \"Tex/none/chest\" (icon) has no PNG file",
    };
    // Errors, not warnings: the plain run reports them.
    std::vector<std::string> found = Validate(dir.path());
    // The folder also lacks whole tables and templates, so only lines about a table's art are
    // kept. All three endings are needed because a picture, a sound and a template are each
    // reported in their own words.
    std::vector<std::string> art;
    for (const std::string &line : found)
        if (line.starts_with("config/") &&
            (line.ends_with(" has no PNG file") || line.ends_with(" has no WAV or Ogg file") ||
             line.ends_with(" does not resolve to a template")))
            art.push_back(line);
    std::sort(art.begin(), art.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(art, expected) << Joined(found);
}

// CI fails here when the shipped content breaks.
TEST(ContentValidatorTest, TheShippedContentIsSound) {
    // Only errors count here; the next test asks for the warnings too, so a failure there alone
    // means the content still loads but holds something doubtful.
    std::vector<std::string> found = Validate(kAssets);
    EXPECT_TRUE(found.empty()) << Joined(found);
}

// Every picture and sound the shipped content names is there, so it warns about nothing either.
TEST(ContentValidatorTest, TheShippedContentHasNoWarnings) {
    std::vector<std::string> found = Validate(kAssets, true);
    EXPECT_TRUE(found.empty()) << Joined(found);
}

// On a copy of the shipped content: pictures and sounds that a table, a screen or the code names
// must exist, and the tools' files keep the size their catalogues give.
TEST(ContentValidatorTest, NamedPicturesAndSoundsExistAtTheirCatalogueSize) {
    // The shipped files are changed and deleted below, so all of it happens in a copy. The copy
    // starts without problems, as the two tests before this one demand, so every line found comes
    // from a change made here.
    test::TempDir dir;
    std::filesystem::copy(kAssets, dir.path(), std::filesystem::copy_options::recursive);
    std::string shop = *engine::AssetStore::ReadFile(dir.path() / "config/shop_article.txt");
    // Finds the first use of the icon; only that one is replaced, so the other rows keep their
    // picture.
    size_t at = shop.find("Tex/UI/ShopView/jinbi_small");
    ASSERT_NE(at, std::string::npos);
    int shopLine = static_cast<int>(std::count(shop.begin(), shop.begin() + static_cast<std::ptrdiff_t>(at), '\n')) + 1;
    shop.replace(at, std::string("Tex/UI/ShopView/jinbi_small").size(), "Tex/UI/ShopView/nothing");
    dir.Write("config/shop_article.txt", shop);
    // A valid picture of the wrong size: the file still counts as present, and only the comparison
    // with the catalogue can object.
    engine::PixelBuffer tiny(2, 2);
    ASSERT_TRUE(tiny.SavePng(dir.path() / "Tex/UI/Character/icon/pc.png"));
    // Three files go missing that are named in three different places: a picture by the screens, a
    // death sound by an enemy row and a sound by the game's code. Each is reported under the place
    // that names it.
    std::filesystem::remove(dir.path() / "Tex/UI/TaskView/jinbi.png");
    std::filesystem::remove(dir.path() / "audio/character/enemy/harpy_dead.wav");
    std::filesystem::remove(dir.path() / "audio/ui/pause.wav");
    // Ten silent samples make a valid sound of the wrong length, the counterpart of the tiny
    // picture.
    dir.Write("audio/ui/closeview.wav", engine::EncodeWav(std::vector<int16_t>(10, 0), 16000, 1));

    std::vector<std::string> expected = {
        "config/shop_article.txt:" + std::to_string(shopLine) +
            ": sprite \"Tex/UI/ShopView/nothing\" (icon) has no PNG file",
        "Tex/UI/Character/icon/pc.png: is 2x2, not the size Tex/sprites.json gives",
        "the screens: sprite \"Tex/UI/TaskView/jinbi\" has no PNG file",
        "config/enemy_property.txt:6: sound \"audio/character/enemy/harpy_dead\" (dead_audio) has no WAV or Ogg file",
        "the game: sound \"audio/ui/pause\" has no WAV or Ogg file",
        "audio/ui/closeview.wav: has 10 samples, not the length audio/sounds.json gives",
        // The shop's card of that row shows the icon the row names.
        "UI/ShopView.json: sprite \"Tex/UI/ShopView/nothing\" has no PNG file",
    };
    std::vector<std::string> found = Validate(dir.path());
    std::sort(expected.begin(), expected.end());
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, expected);
}

// Loads all shipped tables anew for every test, since the test library builds a fresh fixture
// object each time. The tests then read the static maps of the table classes, and the log result
// is kept in members for the one that checks it.
class ContentPackTest : public testing::Test {
protected:
    void SetUp() override {
        GameApplication::RegisterComponents(t.engine());
        // The capture must begin before the tables load, or their messages are lost. It ends with
        // this method, which is why the count and the text are copied into members.
        engine::LogCapture log;
        configtables::LoadAll(t.engine().assets());
        // Errors are counted along with warnings, so a value of 0 means the load logged neither.
        warnings = log.Count(engine::LogLevel::Warning) + log.Count(engine::LogLevel::Error);
        dump = log.Dump();
    }
    test::TestEngine t{kAssets};
    int warnings = 0;
    std::string dump;
};

TEST_F(ContentPackTest, TablesLoadWithoutWarnings) {
    EXPECT_EQ(warnings, 0) << dump;
    EXPECT_EQ(LevelDropConfig::dataMap.size(), 48u);
    ASSERT_EQ(GameLevelConfig::dataMap.size(), 4u);
    // Chapter c holds the twelve levels from (c - 1) * 12 + 1 on: chapter 1 has 1 to 12 and
    // chapter 3 has 25 to 36. Order counts too, since whole lists are compared.
    for (int chapter = 1; chapter <= 4; ++chapter) {
        SCOPED_TRACE(chapter);
        std::vector<int> levels;
        for (int i = 1; i <= 12; ++i)
            levels.push_back((chapter - 1) * 12 + i);
        EXPECT_EQ(GameLevelConfig::dataMap[chapter], levels);
    }
    EXPECT_FALSE(StrategyTipsConfig::dataList.empty());
}

TEST_F(ContentPackTest, EveryOwnCharacterHasTenLevels) {
    // The ids are written out, so a new character is covered only once it is added here.
    for (int type : {100, 101, 102, 200, 201, 300, 301, 400, 401, 500, 501}) {
        SCOPED_TRACE(type);
        ASSERT_NE(CharacterInfoConfig::GetCharacterInfoConfig(type), nullptr);
        for (int level = 1; level <= 10; ++level)
            EXPECT_NE(CharacterLevelPropertyConfig::GetConfig(type, level), nullptr) << level;
        // The table must stop at ten: a row for level 11 fails here, and the last row has to carry
        // the cost 0. The cost is read without a null check, so level 10 must be there.
        EXPECT_EQ(CharacterLevelPropertyConfig::GetConfig(type, 11), nullptr);
        EXPECT_EQ(CharacterLevelPropertyConfig::GetConfig(type, 10)->cost, 0);
    }
}

// The boss stories name these speakers; the last round of every twelfth level holds its boss.
TEST_F(ContentPackTest, BossesCloseTheChaptersAndTheStorySpeakersExist) {
    for (int type : {200, 300, 100, 201, 301, 500})
        EXPECT_NE(CharacterInfoConfig::GetCharacterInfoConfig(type), nullptr) << type;
    // Takes in what the templates log while they are built; the test itself never looks at it.
    engine::LogCapture quiet;
    engine::GameObject *go = t.engine().Instantiate("GameLevel/easylevel");
    ASSERT_NE(go, nullptr);
    auto *model = go->GetComponent<GameLevelModel>();
    // Pairs the last level of each chapter with the enemy type of its boss: levels 12, 24, 36 and
    // 48 with types 15, 26, 36 and 50.
    struct Row {
        int level;
        int boss;
    } rows[] = {{12, 15}, {24, 26}, {36, 36}, {48, 50}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.level);
        const EnemyLevelPropertyConfig *boss = EnemyLevelPropertyConfig::GetConfig(row.boss);
        ASSERT_NE(boss, nullptr);
        EXPECT_NE(TranslateConfig::GetLValue(boss->nameTranslateID), "");
        // Follows the path of the boss's table row to a real body, so a wrong path or a body not
        // marked as a boss fails here even if the row itself is complete.
        engine::GameObject *body = t.engine().Instantiate(boss->path);
        ASSERT_NE(body, nullptr);
        // Searched through the children because the CharacterResource sits on the body's first
        // child and not on its root.
        auto *resource = body->GetComponentInChildren<CharacterResource>();
        ASSERT_NE(resource, nullptr);
        EXPECT_EQ(resource->enemyType, EnemyType::Boss);
        const LevelModel *level = model->FindLevel(row.level);
        ASSERT_NE(level, nullptr);
        // The boss may stand anywhere in the last round and may have company, but an earlier round
        // does not count.
        const auto &last = level->roundList.back().enemyList;
        EXPECT_TRUE(
            std::any_of(last.begin(), last.end(), [&](const EnemyModel &e) { return e.enemyType == row.boss; }));
    }
    // Covers every level of the template, not just the boss levels: each must have between three
    // and eight rounds.
    for (const LevelModel &level : model->levelModelList) {
        SCOPED_TRACE(level.levelID);
        EXPECT_GE(level.roundList.size(), 3u);
        EXPECT_LE(level.roundList.size(), 8u);
    }
}

TEST_F(ContentPackTest, TheShopSellsEveryKindAndEveryTextIsInChineseAndEnglish) {
    // A set, because several articles may share a kind; only which kinds occur matters.
    std::set<int> kinds;
    for (const auto &[slot, row] : ShopArticleConfig::dataMap)
        kinds.insert(row->type);
    // Compared exactly, so a kind that disappears fails and so does a new one, such as 3.
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 4, 5}));
    // Checks only chinese and english; gaps in the other languages are left to the validator's own
    // rule for story texts.
    for (const auto &[id, row] : TranslateConfig::dataMap) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(row->chinese.empty());
        EXPECT_FALSE(row->english.empty());
    }
}

} // namespace

/*
 * Checks that tutorial steps and story scenes are remembered in the settings store, and that a
 * story line gets its text in the current language. The first test seeds the store before the game
 * boots, since the flags are read from it, then passes a step and a scene and looks for them after
 * a restart. The second builds lines directly through the story manager.
 */
#include <gtest/gtest.h>

#include "app/Main.h"
#include "battle/manager/LanguageManager.h"
#include "battle/manager/NewTeachManager.h"
#include "battle/manager/StoryManager.h"
#include "data/TranslateConfig.h"
#include "engine/assets/SettingsStore.h"
#include "progress/ProgressTestGame.h"

namespace {

TEST(TutorialAndStoryTest, FlagsPersistAndOnlyTheirValuesCount) {
    test::TempDir dir;
    // The numbers in the tutorial keys count from 0, so newTeach_2 belongs to teach_3, and
    // Teach_12 further down is stored as newTeach_11.
    test::SeedStore(dir.path(), {{"firstEnter", 1}, {"newTeach_2", 1}, {"story_FengBoss", 0}, {"story_HuoBoss", 5}});
    test::ProgressTestGame g(dir.path());
    NewTeachManager &teach = *Main::GetNewTeachManager();
    StoryManager &stories = *Main::GetStoryManager();
    struct Case {
        const char *name;
        bool actual;
        bool expected;
    };
    // The flags are queried while this array is being built, so the results show the state before
    // the SetPass calls below.
    const Case cases[] = {
        {"a stored 1 is passed", teach.IsPass(NewTeachType::teach_3), true},
        {"a missing step is not", teach.IsPass(NewTeachType::teach_1), false},
        {"Count has no step", teach.IsPass(NewTeachType::Count), false},
        {"no story key: not seen", stories.IsPass(StoryType::Enter), false},
        {"a stored 0: not seen", stories.IsPass(StoryType::FengBoss), false},
        {"any other value: seen", stories.IsPass(StoryType::HuoBoss), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.actual, c.expected);
    }
    EXPECT_FALSE(g.store().HasKey("story_Enter")) << "the load writes no story key";
    EXPECT_TRUE(teach.SetPass(NewTeachType::Teach_12));
    EXPECT_TRUE(stories.SetPass(StoryType::Enter));
    // The managers are fetched from Main again after this, because teach and stories point into
    // the run that has just ended.
    g.Restart();
    EXPECT_TRUE(Main::GetNewTeachManager()->IsPass(NewTeachType::Teach_12));
    EXPECT_TRUE(Main::GetStoryManager()->IsPass(StoryType::Enter));
    EXPECT_EQ(g.store().GetInt("newTeach_11"), 1);
    EXPECT_EQ(g.store().GetInt("story_Enter"), 1);
}

TEST(TutorialAndStoryTest, AStoryLineCarriesItsSpeakerAndItsTextInTheDisplayLanguage) {
    test::ProgressTestGame g;
    StoryManager &stories = *Main::GetStoryManager();
    LanguageManager::Language = LanguageType::english;
    StoryItem line = stories.CreateStoryItem(15, true, 5008);
    EXPECT_TRUE(line.isEnemy);
    EXPECT_EQ(line.characterType, 15);
    EXPECT_EQ(line.content, "Puny guardians! My storm will scatter you like leaves!");
    // The language is a static that is read when the line is created, so switching it affects the
    // next item. It is put back at the end because it outlives this game.
    LanguageManager::Language = LanguageType::chinese;
    EXPECT_EQ(stories.CreateStoryItem(100, false, 5002).content,
              TranslateConfig::GetLValue(5002, LanguageType::chinese));
    LanguageManager::Language = LanguageType::english;
}

} // namespace

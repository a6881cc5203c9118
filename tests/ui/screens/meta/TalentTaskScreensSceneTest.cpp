// The talent and task screens drawn in Simplified Chinese and in English (written to
// docs/screenshots/ when QUILLON_SCREENSHOT_DIR is set): talents at levels 0 to 4 with the first
// one enlarged, the stone tip open in the English one; task rows in all three states.
#include <gtest/gtest.h>

#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "app/SettingsKeys.h"
#include "battle/manager/TaskManager.h"
#include "battle/talent/BaseTalentNode.h"
#include "battle/talent/TalentManager.h"
#include "progress/BaseTaskItem.h"
#include "progress/CoinManager.h"
#include "progress/progressSettings.h"
#include "support/ScreenFixture.h"

namespace {

using G = GlobalUIVariables;

// Draws the talent and the task screen once per language after forcing the progress into a state
// worth showing. Levels, stones and task states are written straight to the managers before the
// opening message, so the screen draws them when it opens. The tip flag adds one press on the
// upgrade button, and only for the English picture. A new ScreenFixture is built for each
// language.
struct Language {
    const char *device;
    const char *suffix;
    bool tip;
};
const Language kLanguages[] = {{"ChineseSimplified", "zh", false}, {"English", "en", true}};

// The talent is removed while the node still has its old level and added once it has the new one,
// so the order of these lines matters. The level is also saved under the node's name, which keeps
// the store in step with the node.
void SetLevel(TalentType type, int level) {
    BaseTalentNode *node = Main::GetTalentManager()->GetNode(type);
    ASSERT_NE(node, nullptr);
    node->RemoveTalentInType();
    node->talentLevel = level;
    node->AddTalentInType();
    progress::Settings().SetInt(SettingsKeys::TalentLevel(node->name()), level);
}

TEST(TalentTaskScreensSceneTest, TheTalentsAtEveryLevel) {
    for (const Language &language : kLanguages) {
        SCOPED_TRACE(language.suffix);
        test::ScreenFixture s(language.device);
        CoinManager &coins = CoinManager::GetInstance();
        ASSERT_TRUE(coins.SetCoin(CoinType::zuanshi, 260));
        // The index is the talent type's number, so the first talent gets level 2. All levels from
        // 0 to 4 occur at least twice.
        const int levels[] = {2, 1, 4, 0, 3, 1, 0, 2, 4, 1, 0, 3};
        for (int t = 0; t < static_cast<int>(std::size(levels)); ++t)
            SetLevel(static_cast<TalentType>(t), levels[t]);
        // Three stones are one short of the four that level 2 needs, while 260 diamonds cover the
        // price of 200. The upgrade press therefore opens the stone tip.
        ASSERT_TRUE(coins.SetTalentStone(TalentType::SelfCureTalent, 2, 3));
        s.Send(G::OpenTalentView);
        s.Step(2);
        if (language.tip) {
            ASSERT_TRUE(s.Click("TalentView/Board/Info/UpgradeBtn"));
            ASSERT_TRUE(s.ActiveAt("TalentView/Tip"));
        }
        s.Seconds(0.5f);
        EXPECT_EQ(s.Screenshot(std::string("talents_") + language.suffix + ".png").width(), 1280);
    }
}

TEST(TalentTaskScreensSceneTest, TheTasksInTheirThreeStates) {
    for (const Language &language : kLanguages) {
        SCOPED_TRACE(language.suffix);
        test::ScreenFixture s(language.device);
        // Given to the first tasks in list order before the view opens. The loop stops at the
        // shorter of the two lists, and later tasks keep the state they have.
        const TaskFinishType states[] = {TaskFinishType::Collect, TaskFinishType::Finish, TaskFinishType::UnFinish,
                                         TaskFinishType::Finish, TaskFinishType::Collect};
        const auto &tasks = Main::GetTaskManager()->taskList();
        for (size_t i = 0; i < tasks.size() && i < std::size(states); ++i)
            tasks[i]->taskFinishType = states[i];
        s.Send(G::OpenTaskView);
        s.Step(2);
        s.Seconds(0.5f);
        EXPECT_EQ(s.Screenshot(std::string("tasks_") + language.suffix + ".png").width(), 1280);
    }
}

} // namespace

// The task screen on the fixed clock: what a row shows in each state, the collect that pays once
// in one store change, the counters, and rows that live only while the screen is open.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/manager/TaskManager.h"
#include "data/BaseTaskModel.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progress/BaseTaskItem.h"
#include "progress/CoinManager.h"
#include "support/GameFixture.h"
#include "support/ScreenFixture.h"
#include "support/StoreFiles.h"
#include "ui/framework/HButton.h"
#include "ui/framework/UIManager.h"
#include "ui/screens/meta/TaskItem.h"
#include "ui/screens/meta/TaskView.h"

namespace {

using G = GlobalUIVariables;

// Task 1 pays 300 gold, task 2 pays 50 diamonds.
constexpr int kGoldTask = 1;
constexpr int kDiamondTask = 2;

// Looks the task up in the running game on each call, so a test that boots again gets the new
// game's item and not one kept from an earlier boot.
BaseTaskItem *Task(int id) {
    return Main::GetTaskManager()->Find(id);
}

int Coins(CoinType type) {
    return CoinManager::GetInstance().GetCoin(type);
}

// An empty handle counts as not shown, so an expectation of false also holds for a part that was
// never bound. Activity is asked of the whole hierarchy: a part under a hidden parent is not shown
// either. The compile-time branch is needed because a GameObject is asked directly and a component
// through its gameObject().
template <class C> bool Shown(const engine::Handle<C> &part) {
    C *c = part.Get();
    if constexpr (std::is_same_v<C, engine::GameObject>)
        return c && c->activeInHierarchy();
    else
        return c && c->gameObject()->activeInHierarchy();
}

// Steps two frames between the notification and the lookup. The result can be null, so callers
// assert it before reading rows.
TaskView *Open(test::ScreenFixture &s) {
    s.Send(G::OpenTaskView);
    s.Step(2);
    return s.Bound<TaskView>("TaskViewAction");
}

// Runs one second of frames after the close request. Tests that open the screen again rely on the
// old rows being gone by then.
void CloseAndWait(test::ScreenFixture &s) {
    s.Send(G::CloseTaskView);
    s.Seconds(1.0f);
}

// The row of a task: rows follow the task list.
TaskItem *RowOf(TaskView &view, int taskId) {
    // Pairs a task with its row purely by index, so it holds only while rows are built in list
    // order. The loop stops at the shorter of the two lists, and a task without a row gives
    // nullptr.
    const auto &tasks = Main::GetTaskManager()->taskList();
    for (size_t i = 0; i < tasks.size() && i < view.taskItemList.size(); ++i)
        if (tasks[i]->model->id == taskId)
            return view.taskItemList[i].Get();
    return nullptr;
}

// Compares with a tolerance because the expected colours are products of floats: 0.9f * 0.9f need
// not equal 0.81f bit for bit.
void ExpectColour(const engine::Color &got, const engine::Color &want) {
    EXPECT_NEAR(got.r, want.r, 1e-5f);
    EXPECT_NEAR(got.g, want.g, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_NEAR(got.a, want.a, 1e-5f);
}

// One game serves all six cases, so coins and task states carry over from case to case. Each round
// therefore sets its own state, measures coins as a difference and closes the screen at the end.
TEST(TaskViewTest, EachStateShowsItsBackgroundRewardAndButton) {
    struct Row {
        const char *name;
        int task;
        TaskFinishType state;
        bool gold;
        const char *amount;
    };
    const Row rows[] = {
        {"unfinished, gold", kGoldTask, TaskFinishType::UnFinish, true, "300"},
        {"unfinished, diamonds", kDiamondTask, TaskFinishType::UnFinish, false, "50"},
        {"finished, gold", kGoldTask, TaskFinishType::Finish, true, "300"},
        {"finished, diamonds", kDiamondTask, TaskFinishType::Finish, false, "50"},
        {"collected, gold", kGoldTask, TaskFinishType::Collect, true, ""},
        {"collected, diamonds", kDiamondTask, TaskFinishType::Collect, false, ""},
    };
    test::ScreenFixture s("English");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(Task(row.task), nullptr);
        // Set before opening, so that the row is built from this state. It also overrides what the
        // earlier rounds left: the gold task collected in the third round would otherwise not
        // start the later one in a known state.
        Task(row.task)->taskFinishType = row.state;
        TaskView *view = Open(s);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(view->taskItem.Get(), nullptr);
        // The template the rows are made from; its colours are the undimmed reference for the
        // comparison below.
        const TaskItem &source = *view->taskItem.Get();
        TaskItem *item = RowOf(*view, row.task);
        ASSERT_NE(item, nullptr);
        const bool collected = row.state == TaskFinishType::Collect;
        EXPECT_EQ(Shown(item->unfinishBG), row.state == TaskFinishType::UnFinish);
        EXPECT_EQ(Shown(item->finishBG), row.state == TaskFinishType::Finish);
        EXPECT_EQ(Shown(item->collectedBG), collected);
        EXPECT_EQ(Shown(item->jinbiImage), !collected && row.gold);
        EXPECT_EQ(Shown(item->zuanshiImage), !collected && !row.gold);
        EXPECT_EQ(Shown(item->jiangliText), !collected);
        if (!collected) {
            EXPECT_EQ(item->jiangliText->text, row.amount);
        }
        EXPECT_EQ(Shown(item->btn), row.state == TaskFinishType::Finish);
        EXPECT_TRUE(Shown(item->icon));
        EXPECT_EQ(item->icon->sprite, Task(row.task)->model->icon);
        EXPECT_EQ(item->nameText->fontSize, TaskItem::kNameFontSize);

        // Collected rows keep their colours squared at 60 % opacity: white stays white.
        const float alpha = collected ? TaskItem::kCollectedAlpha : 1.0f;
        for (const auto &[got, want] : {std::pair{item->nameText->color, source.nameText->color},
                                        std::pair{item->contentText->color, source.contentText->color},
                                        std::pair{item->icon->color, source.icon->color}}) {
            const engine::Color c = want;
            // With a template colour of (0.5, 0.5, 0.5, 1), a collected row must read (0.25, 0.25,
            // 0.25, 0.6); in the other states the template colour must come through unchanged.
            ExpectColour(got, collected ? engine::Color{c.r * c.r, c.g * c.g, c.b * c.b, c.a * alpha} : c);
        }

        const int gold = Coins(CoinType::jinbi), diamonds = Coins(CoinType::zuanshi);
        // Calls the handler directly, whether or not the button is visible. An unfinished or
        // collected row must pay nothing even when its hidden button is pressed.
        if (item->btn->onClickAction)
            item->btn->onClickAction(item->btn.Get());
        const bool collects = row.state == TaskFinishType::Finish;
        // Both currencies are checked in every round, so a reward paid in the wrong coin fails
        // too: a finished gold row must add 300 gold and 0 diamonds.
        EXPECT_EQ(Coins(CoinType::jinbi), gold + (collects && row.gold ? 300 : 0));
        EXPECT_EQ(Coins(CoinType::zuanshi), diamonds + (collects && !row.gold ? 50 : 0));
        CloseAndWait(s);
    }
}

// Borrows the content text of the first row as a scratch target. For the last case the sums are
// 0.9 * 0.9 = 0.81, 0.5 * 0.5 = 0.25 and an opacity of 0.5 * 0.6 = 0.3.
TEST(TaskViewTest, TheDimmingSquaresEachChannelAndKeepsSixtyPercentOfTheOpacity) {
    struct Row {
        const char *name;
        engine::Color colour, dimmed;
    };
    const Row rows[] = {
        {"white", {1, 1, 1, 1}, {1, 1, 1, 0.6f}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}, {0.25f, 0.25f, 0.25f, 0.6f}},
        {"half-transparent gold", {1, 0.9f, 0.5f, 0.5f}, {1, 0.81f, 0.25f, 0.3f}},
    };
    test::ScreenFixture s("English");
    TaskView *view = Open(s);
    ASSERT_NE(view, nullptr);
    ASSERT_FALSE(view->taskItemList.empty());
    engine::Text *text = view->taskItemList[0]->contentText.Get();
    ASSERT_NE(text, nullptr);
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        // Dim works from the colour the text has now, so it is set afresh each time; otherwise the
        // second case would dim the result of the first.
        text->color = row.colour;
        TaskItem::Dim(text);
        ExpectColour(text->color, row.dimmed);
    }
}

TEST(TaskViewTest, TaskNamesUseThirtyInSpanishAndFortyOtherwise) {
    for (const auto &[language, size] :
         {std::pair{"Spanish", TaskItem::kSpanishNameFontSize}, std::pair{"English", TaskItem::kNameFontSize},
          std::pair{"ChineseSimplified", TaskItem::kNameFontSize}}) {
        SCOPED_TRACE(language);
        // The language is given when the game boots, so each language needs a fixture of its own.
        test::ScreenFixture s(language);
        TaskView *view = Open(s);
        ASSERT_NE(view, nullptr);
        ASSERT_FALSE(view->taskItemList.empty());
        for (const auto &row : view->taskItemList)
            EXPECT_EQ(row->nameText->fontSize, size);
    }
}

TEST(TaskViewTest, CollectingPaysOnceRaisesTheCounterAndReadsCollectedAfterReopening) {
    for (const auto &[task, gold] : {std::pair{kDiamondTask, false}, std::pair{kGoldTask, true}}) {
        SCOPED_TRACE(gold ? "gold" : "diamonds");
        test::ScreenFixture s("English");
        // Created before the screen opens so that no counter notification is missed, and declared
        // after the fixture so that it is destroyed before the bus it records.
        test::BusRecorder rec(s.bus(), {G::TaskShowRecieveValue});
        Task(task)->taskFinishType = TaskFinishType::Finish;
        TaskView *view = Open(s);
        ASSERT_NE(view, nullptr);
        TaskItem *item = RowOf(*view, task);
        ASSERT_NE(item, nullptr);
        HButton *button = item->btn.Get();
        ASSERT_NE(button, nullptr);
        const CoinType coin = gold ? CoinType::jinbi : CoinType::zuanshi;
        const int before = Coins(coin);
        const int reward = gold ? Task(task)->model->jinbi : Task(task)->model->zuanshi;

        // Two presses within one frame.
        auto press = button->onClickAction;
        ASSERT_TRUE(press);
        // The handler was copied out of the button, so the second call reaches it whatever the
        // first did to the button. No frame is stepped in between, so refusing the second payment
        // cannot depend on a later update.
        press(button);
        press(button);
        EXPECT_EQ(Coins(coin), before + reward);
        EXPECT_EQ(rec.Count(G::TaskShowRecieveValue), 1);
        EXPECT_EQ(Task(task)->taskFinishType, TaskFinishType::Collect);
        engine::Text *counter = gold ? view->monengText.Get() : view->xinghunText.Get();
        ASSERT_NE(counter, nullptr);
        // Checked before another frame runs: the press itself must bring the counter to the new
        // total, gold in monengText and diamonds in xinghunText.
        EXPECT_EQ(counter->text, std::to_string(before + reward));
        EXPECT_TRUE(Shown(item->collectedBG));
        EXPECT_FALSE(Shown(item->btn));
        EXPECT_TRUE(Shown(item->effect));
        // Brackets the end of the effect: still visible 0.9 seconds after the press, gone at 1.1.
        s.Seconds(0.9f);
        EXPECT_TRUE(Shown(item->effect));
        s.Seconds(0.2f);
        EXPECT_FALSE(Shown(item->effect));

        const size_t rows = view->taskItemList.size();
        CloseAndWait(s);
        EXPECT_TRUE(view->taskItemList.empty());
        // Searches the hierarchy as well as the list, so a row dropped from the list but left
        // under the view is caught.
        EXPECT_EQ(view->gameObject()->GetComponentsInChildren<TaskItem>(true).size(), 1u) << "only the template";
        view = Open(s);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->taskItemList.size(), rows);
        // The earlier row went away with the close, so the pointer has to be fetched again. The
        // new row can only know it is collected from the task's own state.
        item = RowOf(*view, task);
        ASSERT_NE(item, nullptr);
        EXPECT_TRUE(Shown(item->collectedBG));
        EXPECT_EQ(Coins(coin), before + reward);
    }
}

TEST(TaskViewTest, AMissingTaskIconHidesTheImage) {
    test::ScreenFixture s("English");
    BaseTaskItem *task = Task(kGoldTask);
    ASSERT_NE(task, nullptr);
    // The task exposes its model as const, so the cast is what allows the icon path to be swapped
    // before the rows are built. The old path is put back at the end.
    auto *model = const_cast<BaseTaskModel *>(task->model);
    const std::string kept = model->icon;
    model->icon = "Tex/UI/Task/no_such_icon";
    TaskView *view = Open(s);
    ASSERT_NE(view, nullptr);
    TaskItem *item = RowOf(*view, kGoldTask);
    ASSERT_NE(item, nullptr);
    EXPECT_FALSE(Shown(item->icon));
    // The control: the other task keeps its icon, so the hiding applies to one row and not to the
    // whole list.
    EXPECT_TRUE(Shown(RowOf(*view, kDiamondTask)->icon));
    model->icon = kept;
}

// A process killed right after the press keeps the collected state and the reward together.
TEST(TaskViewTest, AKillAfterTheCollectPressKeepsTheStateAndTheRewardTogether) {
    constexpr const char *kDirVariable = "QUILLON_TASK_KILL_DIR";
    std::unique_ptr<test::TempDir> made;
    std::filesystem::path dir;
    // A death test may start the test program again and run this body from the top in the child.
    // The variable hands that child the parent's directory, so both work on the same store; the
    // child's made then stays empty and the parent remains the owner.
    if (const char *given = std::getenv(kDirVariable)) {
        dir = given;
    } else {
        made = std::make_unique<test::TempDir>();
        dir = made->path();
        setenv(kDirVariable, dir.c_str(), 1);
    }
    test::GameFixture::Options options = test::ScreenFixture::InLanguage("English");
    options.dataDirectory = dir;
    int before = 0;
    {
        // This boot ends with the block, before the next one opens the same directory. The task is
        // finished through OnFinish, not by writing the field, because the state must still be
        // there after a new boot.
        test::GameFixture game(options);
        ASSERT_NE(Task(kGoldTask), nullptr);
        ASSERT_TRUE(Task(kGoldTask)->OnFinish());
        before = Coins(CoinType::jinbi);
    }
    // The statement runs in a child process, so nothing it changes in memory reaches this one.
    // SIGKILL cannot be caught and runs no destructors or exit handlers, so only what the press
    // has already stored can be found afterwards.
    EXPECT_EXIT(
        {
            test::GameFixture game(options);
            Main::GetNotificationManager()->SendNotification(G::OpenTaskView);
            game.Frame(2);
            auto *view = Main::GetUIManager()->GetPersistentView("TaskView")->GetComponent<TaskView>();
            TaskItem *row = view ? RowOf(*view, kGoldTask) : nullptr;
            if (row && row->btn.Get() && row->btn->onClickAction)
                row->btn->onClickAction(row->btn.Get());
            std::raise(SIGKILL);
        },
        ::testing::KilledBySignal(SIGKILL), "");
    unsetenv(kDirVariable);
    test::GameFixture after(options);
    const bool collected = Task(kGoldTask)->taskFinishType == TaskFinishType::Collect;
    // The first check accepts either consistent outcome: with 100 gold before, 400 and collected,
    // or 100 and not collected. The second then insists on the collected one.
    EXPECT_EQ(Coins(CoinType::jinbi), before + (collected ? 300 : 0)) << "both or neither";
    EXPECT_TRUE(collected) << "the press's change was committed before the process died";
}

} // namespace

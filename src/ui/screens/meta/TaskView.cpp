/*
 * Builds the task screen's rows and shows the gold and diamonds held. InitValue clears old rows,
 * clones the template once per task and lets each TaskItem draw itself; the totals are then filled
 * in, and again whenever a row reports a collected reward. Back sends the close notification,
 * whose action calls Close to drop the rows.
 */
#include "ui/screens/meta/TaskView.h"

#include <any>
#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/manager/TaskManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "platform/AdsManager.h"
#include "progress/BaseTaskItem.h"
#include "progress/CoinManager.h"
#include "ui/framework/HButton.h"
#include "ui/screens/meta/TaskItem.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"
#include "ui/screens/viewContracts.h"

void TaskView::ViewBind() {
    BaseView::ViewBind();
    RegisterAction("TaskViewAction");
    viewcontracts::LogOnce(kViewName, gameObject());
}

void TaskView::InitValue() {
    AdsManager::GetInstance().ShowInterstitialByPercent(5);
    engine::Handle<TaskView> self(this);
    if (HButton *ok = okBtn.Get())
        ok->onClickAction = [self](HButton *) {
            if (TaskView *v = self.Get())
                v->Back();
        };
    // An opening over rows still standing (no close came between) starts from none.
    Close();
    TaskItem *source = taskItem.Get();
    // The clone list is kept between openings and replaced only when it was made from another
    // template, as on the first opening.
    if (source && _rows.templateChild() != source->gameObject())
        _rows = CloneList(source->gameObject());
    TaskManager *tasks = Main::GetTaskManager();
    if (source && tasks)
        for (const auto &task : tasks->taskList()) {
            engine::GameObject *clone = _rows.Add();
            TaskItem *row = clone ? clone->GetComponent<TaskItem>() : nullptr;
            // Clones share one template, so a missing clone or TaskItem ends the loop instead of
            // being tried again for each task.
            if (!row)
                break;
            row->OnInit(*task);
            taskItemList.emplace_back(row);
        }
    SetXinghunAndMonengValue();
}

// The field names do not tell the currency: monengText shows jinbi and xinghunText shows zuanshi.
void TaskView::SetXinghunAndMonengValue() {
    CoinManager &coins = CoinManager::GetInstance();
    screenparts::SetText(monengText.Get(), std::to_string(coins.GetCoin(CoinType::jinbi)));
    screenparts::SetText(xinghunText.Get(), std::to_string(coins.GetCoin(CoinType::zuanshi)));
}

void TaskView::Close() {
    // Kept: collected rows stay on screen until here; the next opening builds them anew.
    _rows.Clear();
    // These handles point at the clones just cleared, so both lists must be emptied together.
    taskItemList.clear();
}

// The close goes out before the game view is opened, so this screen's rows are dropped first.
void TaskView::Back() {
    screensound::Play(kCloseSound);
    screennotify::Send(GlobalUIVariables::CloseTaskView);
    screennotify::Send(GlobalUIVariables::OpenGameView, {std::any(false)});
}

/*
 * Draws one task row for its state and handles the press that collects its reward. OnInit picks
 * the backgrounds and the reward by state, then sets the icon and texts; only a finished task gets
 * a press handler, which leads to Collect. Collect has the task manager change the state first,
 * then starts the effect, notifies the screen and runs OnInit again on the same task, which now
 * takes the collected branch.
 */
#include "ui/screens/meta/TaskItem.h"

#include <string>

#include "app/GlobalUIVariables.h"
#include "app/Main.h"
#include "battle/manager/LanguageManager.h"
#include "battle/manager/TaskManager.h"
#include "core/ResourceManager.h"
#include "data/BaseTaskModel.h"
#include "data/TranslateConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/AdsManager.h"
#include "progress/BaseTaskItem.h"
#include "ui/framework/HButton.h"
#include "ui/screens/kit/screenHooks.h"
#include "ui/screens/screenNotify.h"
#include "ui/screens/screenParts.h"
#include "ui/screens/screenSound.h"

namespace {

// Switches the whole game object, not just the component; an empty handle is skipped, so a
// template may lack the part.
template <class C> void Show(const engine::Handle<C> &part, bool shown) {
    if (C *c = part.Get())
        c->gameObject()->SetActive(shown);
}

} // namespace

// Works in place, so a second call would darken further: a channel of 0.5 becomes 0.25, then
// 0.0625, and an opacity of 1 becomes 0.6, then 0.36.
void TaskItem::Dim(engine::Graphic *graphic) {
    if (!graphic)
        return;
    // Kept: the channels are squared, so only white graphics merely fade, as designed.
    engine::Color &c = graphic->color;
    c = {c.r * c.r, c.g * c.g, c.b * c.b, c.a * kCollectedAlpha};
}

// One flag picks both the image and the amount, so they cannot disagree: with isJinbi set and
// jinbi at 50, the gold image shows beside "50".
void TaskItem::ShowReward(const BaseTaskItem &task) {
    const bool gold = task.model->isJinbi;
    Show(jinbiImage, gold);
    Show(zuanshiImage, !gold);
    screenparts::SetText(jiangliText.Get(), std::to_string(gold ? task.model->jinbi : task.model->zuanshi));
}

// Hides the icon's object when the path is empty, the resource manager is absent or the sprite is
// not found, so the template's own picture never stands in for it.
void TaskItem::SetIcon(const BaseTaskItem &task) {
    engine::Image *image = icon.Get();
    if (!image)
        return;
    ResourceManager *resources = Main::GetResourceManager();
    const bool found = !task.model->icon.empty() && resources && resources->GetSprite(task.model->icon);
    image->gameObject()->SetActive(found);
    if (found)
        image->sprite = task.model->icon;
}

void TaskItem::OnInit(const BaseTaskItem &baseTaskItem) {
    if (!baseTaskItem.model)
        return;
    if (engine::Text *name = nameText.Get())
        name->fontSize = LanguageManager::Language == LanguageType::spanish ? kSpanishNameFontSize : kNameFontSize;
    switch (baseTaskItem.taskFinishType) {
    case TaskFinishType::Collect:
        if (HButton *button = btn.Get())
            button->gameObject()->SetActive(false);
        Show(unfinishBG, false);
        Show(finishBG, false);
        Show(collectedBG, true);
        Show(jinbiImage, false);
        Show(zuanshiImage, false);
        Show(jiangliText, false);
        Dim(icon.Get());
        Dim(nameText.Get());
        Dim(contentText.Get());
        break;
    case TaskFinishType::Finish: {
        Show(unfinishBG, false);
        Show(finishBG, true);
        Show(collectedBG, false);
        Show(jiangliText, true);
        ShowReward(baseTaskItem);
        const int id = baseTaskItem.model->id;
        // The handler keeps a handle and the id, not this row or the task reference, because the
        // rows are destroyed when the screen closes.
        engine::Handle<TaskItem> self(this);
        if (HButton *button = btn.Get())
            button->onClickAction = [self, id](HButton *) {
                if (TaskItem *row = self.Get())
                    row->Collect(id);
            };
        break;
    }
    case TaskFinishType::UnFinish:
        // The button keeps the template's state and collects nothing.
        ShowReward(baseTaskItem);
        Show(unfinishBG, true);
        Show(finishBG, false);
        Show(collectedBG, false);
        break;
    }
    SetIcon(baseTaskItem);
    screenparts::SetText(nameText.Get(), TranslateConfig::GetLValue(baseTaskItem.model->translateId));
    screenparts::SetText(contentText.Get(), TranslateConfig::GetLValue(baseTaskItem.model->translateContentId));
}

void TaskItem::Collect(int taskId) {
    TaskManager *tasks = Main::GetTaskManager();
    const BaseTaskItem *task = tasks ? tasks->Find(taskId) : nullptr;
    // The state is looked up anew at the press, since the row may have been drawn earlier.
    if (!task || task->taskFinishType != TaskFinishType::Finish)
        return;
    // A draw of 10 opens the award view, 35 asks for an interstitial and 70 does neither.
    const int r = screenkit::Draw(0, 100);
    if (r < 20)
        AdsManager::GetInstance().OpenAwardViewByPercent(100, 3);
    else if (r < 50)
        AdsManager::GetInstance().ShowInterstitialByPercent(100);
    // Mended: the collected state and the reward are one store change, so a quit cannot keep one
    // without the other; a second press finds the task collected and pays nothing.
    if (tasks->Collect(taskId) != TaskManager::kCollected)
        return;
    screenparts::SetShown(effect.Get(), true);
    StartSequence(EffectCor(effect));
    // Sent after the payment, so the totals that the task screen rereads include the reward.
    screennotify::Send(GlobalUIVariables::TaskShowRecieveValue);
    // The task pointer dates from before the collect, so this relies on the manager updating the
    // task in place.
    OnInit(*task);
    screensound::Play(kCollectSound);
}

// Takes the handle by value, so the waiting sequence holds its own copy and does not need the row.
engine::Sequence TaskItem::EffectCor(engine::Handle<engine::GameObject> effect) {
    co_await engine::WaitSeconds(kEffectSeconds);
    screenparts::SetShown(effect.Get(), false);
}

/*
 * Keeps story dialogues in order so that one plays at a time. The open handler copies the lines
 * and the callback out of the notification and then starts the dialogue or queues it. Start wraps
 * the callback, so that the end of one dialogue leads to PlayNext, which sends the next one as a
 * fresh open notification.
 */
#include "ui/screens/flow/StoryViewAction.h"

#include <utility>

#include "app/Main.h"
#include "app/NotificationData.h"
#include "app/NotificationManager.h"
#include "ui/screens/flow/StoryView.h"

StoryViewAction::StoryViewAction()
    : ScreenViewAction("StoryView",
                       {Open<StoryView>(GlobalUIVariables::OpenStoryView,
                                        [this](StoryView &view, const NotificationData &notification) {
                                            // A missing argument leaves its field empty: no lines,
                                            // or no callback, which Start tests for before
                                            // calling.
                                            Dialogue dialogue;
                                            if (const auto *lines = notification.Arg<std::vector<StoryItem>>(0))
                                                dialogue.lines = *lines;
                                            if (const auto *callback = notification.Arg<StoryFinishHandler>(1))
                                                dialogue.callback = *callback;
                                            if (view.IsPlaying())
                                                _waiting.push_back(std::move(dialogue));
                                            else
                                                Start(view, std::move(dialogue));
                                        }),
                        Close<StoryView>(GlobalUIVariables::CloseStoryView,
                                         // The view sends this itself once a dialogue has ended; from anyone else
                                         // it cuts the dialogue short.
                                         [](StoryView &view, const NotificationData &) { view.CutShort(); })}) {}

void StoryViewAction::Start(StoryView &view, Dialogue dialogue) {
    StoryFinishHandler callback = std::move(dialogue.callback);
    // The wrapper captures this, so the action has to outlive the dialogue. The dialogue's own
    // callback runs before the next one is opened.
    view.InitValue(std::move(dialogue.lines), [this, callback = std::move(callback)] {
        if (callback)
            callback();
        PlayNext();
    });
}

void StoryViewAction::PlayNext() {
    NotificationManager *bus = Main::GetNotificationManager();
    // Tested before the queue is touched, so without a bus the dialogue stays queued.
    if (_waiting.empty() || !bus)
        return;
    Dialogue next = std::move(_waiting.front());
    // Removed before sending, since the open handler may push onto this same queue.
    _waiting.pop_front();
    bus->SendNotification(GlobalUIVariables::OpenStoryView,
                          NotificationArgs{std::any(std::move(next.lines)), std::any(std::move(next.callback))});
}

size_t StoryViewAction::DropWaiting() {
    size_t count = _waiting.size();
    _waiting.clear();
    return count;
}

/*
 * Keeps the observer lists by name and runs each send through them. The public sends wrap their
 * arguments in a NotificationData and end in the private overload, which calls the watchers, then
 * looks the name up and calls HandleNotification on its observers. A name is in the map just while
 * it has an observer: RegisterObserver fills the list it creates, and RemoveObserver drops the one
 * it empties.
 */
#include "app/NotificationManager.h"

#include <algorithm>

#include "app/IBaseEventAction.h"
#include "engine/core/Log.h"

void NotificationManager::RegisterObserver(std::string_view name, IBaseEventAction *observer) {
    if (name.empty()) {
        engine::Log::Info("Null name specified for notification in AddObserver.");
        return;
    }
    // The dispatch calls through the stored pointers without testing them, so null has to be
    // refused here.
    if (!observer) {
        engine::Log::Error("Null observer specified for notification in AddObserver: " + std::string(name));
        return;
    }
    auto it = m_viewObserversDict.find(name);
    if (it == m_viewObserversDict.end())
        it = m_viewObserversDict.emplace(std::string(name), std::make_shared<ObserverList>()).first;
    ObserverList &list = *it->second;
    if (std::find(list.begin(), list.end(), observer) == list.end())
        list.push_back(observer);
}

void NotificationManager::RemoveObserver(std::string_view name, IBaseEventAction *observer) {
    if (name.empty()) {
        engine::Log::Info("Null name specified for notification in RemoveObserver.");
        return;
    }
    auto it = m_viewObserversDict.find(name);
    if (it == m_viewObserversDict.end())
        return;
    ObserverList &list = *it->second;
    auto found = std::find(list.begin(), list.end(), observer);
    if (found == list.end())
        return;
    list.erase(found);
    // Erasing the entry can free the vector behind list, so nothing may touch list after this.
    if (list.empty())
        m_viewObserversDict.erase(it);
}

size_t NotificationManager::ObserverCount(std::string_view name) const {
    auto it = m_viewObserversDict.find(name);
    return it == m_viewObserversDict.end() ? 0 : it->second->size();
}

void NotificationManager::SendNotification(std::string_view name) {
    SendNotification(NotificationData(std::string(name)));
}

void NotificationManager::SendNotification(std::string_view name, std::optional<NotificationArgs> data) {
    SendNotification(NotificationData(std::string(name), std::move(data)));
}

void NotificationManager::SendNotification(std::string_view name, std::optional<NotificationArgs> data,
                                           std::any sender) {
    SendNotification(NotificationData(std::string(name), std::move(data), std::move(sender)));
}

// The argument's type selects this overload over the sender one, so pass a NotificationCallback
// object. A bare lambda taking a std::any converts equally well to std::any, and the call would be
// ambiguous.
void NotificationManager::SendNotification(std::string_view name, std::optional<NotificationArgs> data,
                                           NotificationCallback callBack) {
    SendNotification(NotificationData(std::string(name), std::move(data), std::move(callBack)));
}

// Ids count up from 1 and are not handed out again, so removing a watcher twice has no further
// effect.
int NotificationManager::AddSendWatcher(SendWatcher watcher) {
    _watchers.emplace_back(_nextWatcherId, std::move(watcher));
    return _nextWatcherId++;
}

void NotificationManager::RemoveSendWatcher(int id) {
    std::erase_if(_watchers, [id](const auto &w) { return w.first == id; });
}

void NotificationManager::SendNotification(const NotificationData &notification) {
    for (size_t i = 0; i < _watchers.size(); ++i)
        _watchers[i].second(notification);
    auto it = m_viewObserversDict.find(notification.Name());
    if (it == m_viewObserversDict.end()) {
        engine::Log::Error("GlobalUIVariable : '" + notification.Name() +
                           "' is not exist in GlobalUIVariable or ListNotificationString or you not regiester Action "
                           "On UIActionRegister!");
        return;
    }
    // By index over the live list, re-reading its length each step: observers added during the
    // dispatch are reached, and removals shift the rest down.
    std::shared_ptr<ObserverList> list = it->second;
    // If the name is dropped and registered again during the dispatch, the map holds a new list
    // while this loop stays on the old one.
    for (size_t i = 0; i < list->size(); ++i)
        (*list)[i]->HandleNotification(notification);
}

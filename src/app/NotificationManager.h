#pragma once

#include <any>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/NotificationData.h"

class IBaseEventAction;

// The notification bus: one observer list per name. A send is dispatched at once, on the sender's
// thread, to the name's observers in registration order; nothing is queued or caught, and a
// dispatch may nest. A name without observers is logged and dropped. Main thread only.
//
// Observers are not owned; whoever registers one keeps it alive while it is registered (the view
// actions live in the registry of the NotificationCenter, as long as the bus).
class NotificationManager {
public:
    NotificationManager() = default;
    virtual ~NotificationManager() = default;
    NotificationManager(const NotificationManager &) = delete;
    NotificationManager &operator=(const NotificationManager &) = delete;

    // Empty here; the NotificationCenter creates and registers the view actions.
    virtual void OnInit() {}

    // Registering an observer a second time under a name has no further effect.
    void RegisterObserver(std::string_view name, IBaseEventAction *observer);
    // Removing a name's last observer drops the name.
    void RemoveObserver(std::string_view name, IBaseEventAction *observer);

    // How many observers the name has.
    size_t ObserverCount(std::string_view name) const;

    // Watchers see every notification before its observers do, also one nobody observes (the
    // battle log and the tests' recorders). A watcher must not send notifications itself.
    using SendWatcher = std::function<void(const NotificationData &)>;
    int AddSendWatcher(SendWatcher watcher);
    void RemoveSendWatcher(int id);

    void SendNotification(std::string_view name);
    void SendNotification(std::string_view name, std::optional<NotificationArgs> data);
    void SendNotification(std::string_view name, std::optional<NotificationArgs> data, std::any sender);
    void SendNotification(std::string_view name, std::optional<NotificationArgs> data, NotificationCallback callBack);

private:
    using ObserverList = std::vector<IBaseEventAction *>;

    void SendNotification(const NotificationData &notification);

    // Shared so that a dispatch keeps walking its list when an observer removes the name's last
    // entry (which drops the name from the map) in the middle of it.
    std::map<std::string, std::shared_ptr<ObserverList>, std::less<>> m_viewObserversDict;
    std::vector<std::pair<int, SendWatcher>> _watchers;
    int _nextWatcherId = 1;
};

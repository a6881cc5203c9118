#pragma once

#include <string>
#include <vector>

class NotificationData;

// An observer of the notification bus: it names the notifications it wants and handles each one
// synchronously, inside the sender's call.
class IBaseEventAction {
public:
    virtual ~IBaseEventAction() = default;
    virtual void HandleNotification(const NotificationData &notification) = 0;
    virtual std::vector<std::string> ListNotificationString() = 0;
};

/*
 * Forwards a screen's named notification to the game's bus, drops it when there is no bus, and
 * packs arguments only when some were given.
 */
#include "ui/screens/screenNotify.h"

#include "app/Main.h"
#include "app/NotificationData.h"
#include "app/NotificationManager.h"

namespace screennotify {

void Send(std::string_view name, std::vector<std::any> args) {
    NotificationManager *bus = Main::GetNotificationManager();
    if (!bus)
        return;
    if (args.empty())
        bus->SendNotification(name);
    else
        bus->SendNotification(name, NotificationArgs(std::move(args)));
}

} // namespace screennotify

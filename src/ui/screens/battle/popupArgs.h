#pragma once

#include <string>
#include <typeinfo>

#include "app/NotificationData.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"

// The slot a career popup's opening names (its first argument), or null with a warning: another
// object opens no popup.
template <class Slot> Slot *SlotArg(const NotificationData &n) {
    const auto *box = n.Arg<engine::Component *>(0);
    if (auto *slot = box ? dynamic_cast<Slot *>(*box) : nullptr)
        return slot;
    engine::Log::Warning(n.Name() + ": argument 0 is no slot; the popup stays empty");
    return nullptr;
}

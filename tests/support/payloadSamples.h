#pragma once

#include <string>

#include "app/NotificationData.h"
#include "app/NotificationVocabulary.h"

namespace engine {
class Component;
}

namespace test {

// A payload that fits the entry: one sample value per slot (optional ones included), the object
// slots filled with object.
NotificationArgs GoodPayload(const NotificationEntry &entry, engine::Component *object);

// A payload that does not fit, with the one line it must log: the first value of the wrong
// type, or, for a name without payload, one value too many.
struct BadPayload {
    NotificationArgs args;
    std::string line;
};
BadPayload BadPayloadFor(const NotificationEntry &entry);

} // namespace test

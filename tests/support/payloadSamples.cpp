/*
 * Builds argument lists from an entry's payload slots, one that fits and one that must be refused,
 * with the log line expected for it. The bad list starts as a good one and has its first value
 * replaced, so the report is about argument 0.
 */
#include "support/payloadSamples.h"

#include <functional>
#include <vector>

namespace test {

namespace {

std::any Sample(const PayloadSlot &slot, engine::Component *object) {
    switch (slot.type) {
    case PayloadType::Bool:
        return true;
    case PayloadType::Int:
        return 2;
    case PayloadType::Float:
        return 1.5f;
    case PayloadType::Position:
        return engine::Vector3(1, 2, 0);
    case PayloadType::String:
        // std::any keeps the exact type it is given: a bare literal would be held as const char *
        // and not as std::string.
        return std::string("text");
    case PayloadType::IntList:
        return std::vector<int>{1, 2};
    case PayloadType::StringList:
        return std::vector<std::string>{"a", "b"};
    case PayloadType::StoryItems:
        return std::vector<StoryItem>{StoryItem{false, 100, "line"}};
    case PayloadType::Callback:
        return std::function<void()>([] {});
    case PayloadType::Object:
        return BoxObject(object);
    }
    return {};
}

} // namespace

NotificationArgs GoodPayload(const NotificationEntry &entry, engine::Component *object) {
    NotificationArgs args;
    for (const PayloadSlot &slot : entry.payload)
        args.push_back(Sample(slot, object));
    return args;
}

BadPayload BadPayloadFor(const NotificationEntry &entry) {
    const std::string name(entry.name);
    if (entry.payload.empty())
        return {NotificationArgs{7}, name + ": too many arguments, 1 for a payload of 0"};
    const PayloadSlot &first = entry.payload.front();
    const bool isInt = first.type == PayloadType::Int;
    NotificationArgs args = GoodPayload(entry, nullptr);
    // An int slot gets a string and any other slot gets the int 7, so the type is wrong whatever
    // the slot wants.
    args[0] = isInt ? std::any(std::string("seven")) : std::any(7);
    // Object slots are reported by the class they want, the others by the name of their type.
    const std::string expected(first.type == PayloadType::Object ? first.objectClass : payload::TypeName(first.type));
    return {args, name + ": argument 0 is " + (isInt ? "string" : "int") + ", expected " + expected};
}

} // namespace test

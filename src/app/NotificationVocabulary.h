#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "app/payloadTypes.h"

class NotificationData;

// What a name does to its screen: shows it, hides it, or acts on the view that exists.
enum class NotificationKind { Open, Close, Other };

// One value of a payload, in array order.
struct PayloadSlot {
    PayloadType type = PayloadType::Int;
    // For Object: the class the reference must be ("SlotEntity"), and the test of it; a class
    // that is not built yet has no test, and any object passes.
    std::string_view objectClass;
    bool (*isObjectClass)(const engine::Component &) = nullptr;
    // Optional slots come last; a payload may end before them.
    bool optional = false;
};

// One notification name of the screens: the action that observes it, its kind and its payload.
struct NotificationEntry {
    std::string_view name;
    std::string_view action;
    NotificationKind kind = NotificationKind::Other;
    std::vector<PayloadSlot> payload;
};

// The vocabulary between the screens and the battle code: every observed name with its action,
// kind and payload. The view actions check each payload against it before any handler runs.
class NotificationVocabulary {
public:
    explicit NotificationVocabulary(std::vector<NotificationEntry> entries);

    // The game's 106 observed names, grouped by action.
    static const NotificationVocabulary &Game();

    const std::vector<NotificationEntry> &Entries() const { return _entries; }
    // Null for a name nobody observes.
    const NotificationEntry *Find(std::string_view name) const;
    // The entries of one action, in table order.
    std::vector<const NotificationEntry *> OfAction(std::string_view action) const;

    // True when the payload fits the entry: every required value present, each of its slot's
    // type, nothing beyond the last slot. Otherwise logs one line naming the notification, the
    // index and the expected type, and returns false.
    static bool CheckPayload(const NotificationData &notification, const NotificationEntry &entry);

private:
    std::vector<NotificationEntry> _entries;
    std::map<std::string, size_t, std::less<>> _byName;
};

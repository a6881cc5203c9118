/*
 * Exercises the notification bus, which delivers a named message to the observers registered for
 * that name. Recorder objects stand in for real observers and write to a shared log, so one
 * comparison shows who was called and in what order. A recorder can also react from inside a
 * dispatch, which is how nested sends and changes to the observer list are tested. The remaining
 * tests cover names that have no observer, empty names and the text form of a notification.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/GlobalUIVariables.h"
#include "app/IBaseEventAction.h"
#include "app/NotificationManager.h"
#include "engine/core/Log.h"

namespace {

// Rebuilds the bus's error text around the name that was sent. Callers compare complete messages
// with it, so its wording and spelling have to match the logged line character for character.
std::string MissingLine(const std::string &name) {
    return "GlobalUIVariable : '" + name +
           "' is not exist in GlobalUIVariable or ListNotificationString or you not regiester Action On "
           "UIActionRegister!";
}

// Appends "<id>:<name>" to a shared log, then runs an optional reaction inside the dispatch.
class Recorder : public IBaseEventAction {
public:
    // The log is held by reference, so it must be declared before the recorders and outlive them.
    Recorder(std::string id, std::vector<std::string> &log) : _id(std::move(id)), _log(log) {}
    // Empty unless a test sets it, in which case the recorder runs it after noting the call.
    std::function<void(const NotificationData &)> react;

    void HandleNotification(const NotificationData &n) override {
        // The entry is written before the reaction runs, so a nested send appears after the
        // message that caused it.
        _log.push_back(_id + ":" + n.Name());
        if (react)
            react(n);
    }
    // The tests register names by hand, so a recorder has none to announce.
    std::vector<std::string> ListNotificationString() override { return {}; }

private:
    std::string _id;
    std::vector<std::string> &_log;
};

using Log = std::vector<std::string>;

TEST(NotificationManagerTest, DeliversOnceToEachObserverInRegistrationOrder) {
    NotificationManager bus;
    Log log;
    Recorder a("A", log), b("B", log);
    bus.RegisterObserver("Ping", &a);
    bus.RegisterObserver("Ping", &b);
    // A is already registered for "Ping". The repeat must neither call it twice nor move it behind
    // B.
    bus.RegisterObserver("Ping", &a);
    bus.RegisterObserver("Other", &b);

    // Keeps the notification after its dispatch has ended so its payload can be examined from
    // outside.
    std::optional<NotificationData> copy;
    a.react = [&](const NotificationData &n) { copy = n; };
    bus.SendNotification("Ping", NotificationArgs{7, std::string("x")});
    EXPECT_EQ(log, (Log{"A:Ping", "B:Ping"}));
    ASSERT_TRUE(copy);
    ASSERT_NE(copy->Arg<int>(0), nullptr);
    EXPECT_EQ(*copy->Arg<int>(0), 7);
    EXPECT_EQ(copy->Arg<int>(1), nullptr) << "a payload of another type reads as missing";
    // Two arguments were sent, so index 2 lies past the end and reads as null, just like a
    // mismatched type.
    EXPECT_EQ(copy->Arg<int>(2), nullptr);
    EXPECT_FALSE(copy->IsDataNullOrEmpty());

    // A's reaction is still in place, so each further send replaces the copy. Leaving the
    // arguments out and passing nullopt must both read as an empty payload.
    bus.SendNotification("Ping");
    EXPECT_FALSE(copy->Data().has_value());
    EXPECT_TRUE(copy->IsDataNullOrEmpty());
    bus.SendNotification("Ping", std::nullopt);
    EXPECT_TRUE(copy->IsDataNullOrEmpty());
}

TEST(NotificationManagerTest, NameWithoutObserverLogsTheExactLineAndDeliversNothing) {
    NotificationManager bus;
    Log log;
    Recorder tutorial("T", log);
    // The constant's value is "ClostSwitchCareerSniperNewTeachView", which is not its identifier.
    // Sending the identifier as text therefore finds no observer, as the second case shows.
    bus.RegisterObserver(GlobalUIVariables::CloseSwitchCareerSniperNewTeachView, &tutorial);

    struct Case {
        const char *name;
        std::string sent;
    };
    const Case cases[] = {
        {"a constant nobody observes", std::string(GlobalUIVariables::SetJoystickActiveState)},
        {"the constant's name instead of its value", "CloseSwitchCareerSniperNewTeachView"},
        {"a name never registered", "NoSuchName"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case allows the check for exactly one line.
        engine::LogCapture capture;
        bus.SendNotification(c.sent, NotificationArgs{true});
        ASSERT_EQ(capture.Entries().size(), 1u) << capture.Dump();
        EXPECT_EQ(capture.Entries()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(capture.Entries()[0].message, MissingLine(c.sent));
    }
    EXPECT_TRUE(log.empty());

    // Sending the constant itself does reach the observer, which shows that the misses above came
    // from the names and not from the registration.
    bus.SendNotification(GlobalUIVariables::CloseSwitchCareerSniperNewTeachView);
    EXPECT_EQ(log, (Log{"T:ClostSwitchCareerSniperNewTeachView"}));
}

// A handles "Outer" and sends "Inner" from within. C must receive that before B gets its turn, so
// sends run at once on the call stack and are not queued.
TEST(NotificationManagerTest, NestedSendIsDispatchedCompletelyBeforeTheOuterOneGoesOn) {
    NotificationManager bus;
    Log log;
    Recorder a("A", log), b("B", log), c("C", log);
    bus.RegisterObserver("Outer", &a);
    bus.RegisterObserver("Outer", &b);
    bus.RegisterObserver("Inner", &c);
    a.react = [&](const NotificationData &) { bus.SendNotification("Inner"); };
    bus.SendNotification("Outer");
    EXPECT_EQ(log, (Log{"A:Outer", "C:Inner", "B:Outer"}));
}

// The observer list is walked in place, by position, not from a snapshot. The expected logs follow
// from that, and a dispatch over a copy of the list would break the first four cases.
TEST(NotificationManagerTest, ObserversChangedDuringADispatch) {
    struct Case {
        const char *name;
        // What observer A (first) or B (second) does when it handles "N".
        std::function<void(NotificationManager &, Recorder &a, Recorder &b, Recorder &c, Recorder &d)> setUp;
        // A is registered in every case. D is not registered up front, so it can be called only if
        // a reaction adds it.
        bool registerBAndC;
        Log expected;
    };
    const Case cases[] = {
        {"an observer added for the name is called in the same dispatch",
         [](NotificationManager &bus, Recorder &a, Recorder &, Recorder &, Recorder &d) {
             // D is appended while A, at position 0, is being called. The walk goes by the current
             // length, so it reaches D at position 3.
             a.react = [&bus, &d](const NotificationData &) { bus.RegisterObserver("N", &d); };
         },
         true, {"A:N", "B:N", "C:N", "D:N"}},
        {"removing an earlier entry skips the observer that moves into its place",
         [](NotificationManager &bus, Recorder &a, Recorder &b, Recorder &, Recorder &) {
             // B runs at position 1 and removes A, which turns A, B, C into B, C. The walk goes on
             // to position 2, now past the end, and C is not called.
             b.react = [&bus, &a](const NotificationData &) { bus.RemoveObserver("N", &a); };
         },
         true, {"A:N", "B:N"}},
        {"an observer removing itself skips the next one",
         [](NotificationManager &bus, Recorder &, Recorder &b, Recorder &, Recorder &) {
             // B leaves position 1 and C slides into it, but the walk moves on to position 2, so C
             // is passed over.
             b.react = [&bus, &b](const NotificationData &) { bus.RemoveObserver("N", &b); };
         },
         true, {"A:N", "B:N"}},
        {"removing a later entry means it is not reached",
         [](NotificationManager &bus, Recorder &a, Recorder &, Recorder &c, Recorder &) {
             a.react = [&bus, &c](const NotificationData &) { bus.RemoveObserver("N", &c); };
         },
         true, {"A:N", "B:N"}},
        {"removing the last observer drops the name while its list is walked",
         [](NotificationManager &bus, Recorder &a, Recorder &, Recorder &, Recorder &) {
             // A is the sole observer here, so removing it also drops the entry for the name in
             // mid-walk. The dispatch has to end after A.
             a.react = [&bus, &a](const NotificationData &) { bus.RemoveObserver("N", &a); };
         },
         false, {"A:N"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        NotificationManager bus;
        Log log;
        Recorder a("A", log), b("B", log), cc("C", log), d("D", log);
        bus.RegisterObserver("N", &a);
        if (c.registerBAndC) {
            bus.RegisterObserver("N", &b);
            bus.RegisterObserver("N", &cc);
        }
        // This merely installs the reaction. The list changes once SendNotification calls the
        // recorder.
        c.setUp(bus, a, b, cc, d);
        bus.SendNotification("N");
        EXPECT_EQ(log, c.expected);
    }
}

TEST(NotificationManagerTest, LastObserverRemovedMeansTheNameIsUnknownAgain) {
    NotificationManager bus;
    Log log;
    Recorder a("A", log);
    bus.RegisterObserver("N", &a);
    bus.RemoveObserver("N", &a);
    // Removing an observer that is already gone must do nothing.
    bus.RemoveObserver("N", &a);
    engine::LogCapture capture;
    bus.SendNotification("N");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, MissingLine("N")));
    EXPECT_TRUE(log.empty());
}

// Registering or removing under an empty name logs an information line and changes nothing.
// Sending one takes the ordinary route for an unknown name and logs an error.
TEST(NotificationManagerTest, EmptyNamesAreRefusedWithAnInformationLine) {
    NotificationManager bus;
    Log log;
    Recorder a("A", log);
    engine::LogCapture capture;
    bus.RegisterObserver("", &a);
    bus.RemoveObserver("", &a);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Null name specified for notification in AddObserver."));
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Info, "Null name specified for notification in RemoveObserver."));
    bus.SendNotification("");
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, MissingLine("")));
    EXPECT_TRUE(log.empty());
}

// Absent data and an absent sender print as "null". Arguments are joined inside brackets, with
// booleans written as "True" and 1.5f as "1.5".
TEST(NotificationDataTest, TextFormNamesArgumentsAndSender) {
    EXPECT_EQ(NotificationData("A").ToString(), "Notification Name: A\nData:null\nSender:null");
    NotificationData full("B", NotificationArgs{3, true, std::string("s"), 1.5f}, std::any(std::string("me")));
    EXPECT_EQ(full.ToString(), "Notification Name: B\nData:[3, True, s, 1.5]\nSender:me");
}

}  // namespace

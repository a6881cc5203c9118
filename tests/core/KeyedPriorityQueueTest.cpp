/*
 * Checks a priority queue whose entries can also be removed by key: the order of removal, the
 * head-change events and the search by priority. Lower numbers come out first, and reads or
 * removals that find nothing give an empty string. The expected event lists pin down exactly which
 * operations report a new head, so a change in when the queue notifies its listeners fails here
 * even if the order stays right.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KeyedPriorityQueue.h"

namespace {

using Queue = Lattice::KeyedPriorityQueue<int, std::string, int>;

// Empties the queue through Dequeue, so the result is the full priority order and the queue cannot
// be reused for further checks on its content.
std::vector<std::string> Drain(Queue &q) {
    std::vector<std::string> out;
    while (q.Count() > 0)
        out.push_back(q.Dequeue());
    return out;
}

TEST(KeyedPriorityQueueTest, OrderAndRemovalByKey) {
    struct Case {
        const char *name;
        std::vector<std::pair<std::string, int>> enqueued;
        std::vector<int> removedKeys;
        std::vector<std::string> expected;
    };
    // Keys are the positions in the enqueued list, so removing 3 and 1 from a to g takes out d and
    // b.
    const Case cases[] = {
        {"lowest priority first", {{"c", 30}, {"a", 10}, {"d", 40}, {"b", 20}}, {}, {"a", "b", "c", "d"}},
        {"of two equal priorities the later comes out first", {{"first", 5}, {"second", 5}}, {}, {"second", "first"}},
        {"removing from the middle keeps the order",
         {{"a", 1}, {"b", 2}, {"c", 3}, {"d", 4}, {"e", 5}, {"f", 6}, {"g", 7}}, {3, 1}, {"a", "c", "e", "f", "g"}},
        {"removing the head and the last", {{"a", 1}, {"b", 2}, {"c", 3}}, {0, 2}, {"b"}},
        {"removing an absent key changes nothing", {{"a", 1}, {"b", 2}}, {9}, {"a", "b"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Queue q;
        for (size_t i = 0; i < c.enqueued.size(); ++i)
            q.Enqueue(static_cast<int>(i), c.enqueued[i].first, c.enqueued[i].second);
        for (int key : c.removedKeys) {
            std::string removed = q.Remove(key);
            // A key beyond the list was never enqueued, as with 9 in the last row, and must give
            // an empty string.
            if (key < static_cast<int>(c.enqueued.size()))
                EXPECT_EQ(removed, c.enqueued[static_cast<size_t>(key)].first);
            else
                EXPECT_EQ(removed, "");
        }
        EXPECT_EQ(Drain(q), c.expected);
    }
}

TEST(KeyedPriorityQueueTest, HeadChangeEvents) {
    Queue q;
    std::vector<std::string> events;
    using Args = Lattice::KeyedPriorityQueueHeadChangedEventArgs<std::string>;
    // Each event is written as old head, ">", new head. A side without an element is empty, so
    // ">b" means that b became the head with no old one reported.
    q.FirstElementChanged.push_back(
        [&](Queue &, const Args &e) { events.push_back(e.OldFirstElement + ">" + e.NewFirstElement); });
    // None of these calls on an empty queue may raise an event.
    EXPECT_EQ(q.Dequeue(), "");
    EXPECT_EQ(q.Peek(), "");
    EXPECT_EQ(q.Remove(1), "");
    EXPECT_TRUE(events.empty());

    q.Enqueue(1, "b", 2);
    q.Enqueue(2, "c", 3);
    q.Enqueue(3, "a", 1);
    // Three enqueues give two events: b becomes the first head, c with priority 3 goes behind it,
    // and a with priority 1 takes over.
    EXPECT_EQ(events, (std::vector<std::string>{">b", "b>a"}));
    events.clear();
    EXPECT_EQ(q.Dequeue(), "a");
    EXPECT_EQ(events, (std::vector<std::string>{">b"})) << "a dequeue reports no old head";
    events.clear();
    q.Remove(2);
    EXPECT_TRUE(events.empty()) << "the head did not change";
    q.Remove(1);
    // Removing the last entry by key does report the change to an empty head, unlike the dequeue
    // below that empties the queue.
    EXPECT_EQ(events, (std::vector<std::string>{"b>"}));
    events.clear();
    q.Enqueue(4, "x", 9);
    q.Dequeue();
    // The one event comes from the enqueue of x, not from the dequeue after it.
    EXPECT_EQ(events, (std::vector<std::string>{">x"})) << "a dequeue that empties the queue reports nothing";
}

TEST(KeyedPriorityQueueTest, SearchSnapshotsAndClear) {
    Queue q;
    for (int i = 1; i <= 6; ++i)
        q.Enqueue(i, "v" + std::to_string(i), i * 10);
    // Tests the last digit, so v2, v4 and v6 match. It needs a non-empty value, since back() has
    // no meaning on an empty string.
    auto even = [](const std::string &v) { return (v.back() - '0') % 2 == 0; };
    // Priorities up to 35 cover v1, v2 and v3, of which only v2 is even. With a limit of 15 only
    // v1 is left, and it is odd.
    EXPECT_EQ(q.FindByPriority(35, even), "v2");
    EXPECT_EQ(q.FindByPriority(15, even), "") << "only priorities up to the given one are searched";
    EXPECT_EQ(q.Keys().size(), 6u);
    EXPECT_EQ(q.Values().front(), "v1");

    q.Clear();
    EXPECT_EQ(q.Count(), 0);
    EXPECT_EQ(q.FindByPriority(100, even), "");
    // A cleared queue must accept new entries and count them from zero again.
    q.Enqueue(7, "after", 70);
    EXPECT_EQ(q.Peek(), "after");
    EXPECT_EQ(q.Count(), 1);
}

}  // namespace

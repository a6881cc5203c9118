/*
 * Checks the element order, the reads on empty containers and the size limits of the stack, the
 * queue and the circular buffer. Every test builds its own containers, so none depends on another
 * having run. Log output is part of the contract: a refused read or a refused size must leave an
 * error line, which a LogCapture in the same scope picks up. The table-driven tests name the
 * current row in a trace, so a failure tells which case broke.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/CircularBuffer.h"
#include "core/Queue.h"
#include "core/Stack.h"
#include "engine/core/Log.h"

namespace {

using Lattice::Collections::CircularBuffer;

TEST(CollectionsTest, StackAndQueueOrder) {
    Lattice::Collections::Stack<std::string> stack;
    stack.Push("A");
    stack.Push("B");
    EXPECT_EQ(stack.Peek(), "B");
    EXPECT_EQ(stack.Pop(), "B");
    EXPECT_EQ(stack.size(), 1u);

    Lattice::Collections::Queue<std::string> queue(8);
    queue.Enqueue("A");
    queue.Enqueue("B");
    EXPECT_EQ(queue.Peek(), "A");
    EXPECT_EQ(queue.Dequeue(), "A");
    // Indexing counts from the current head: with "A" dequeued, index 0 gives "B".
    EXPECT_EQ(queue[0], "B");
}

// A release build has no assert: reading an empty collection must fail safely, with a line.
TEST(CollectionsTest, ReadingAnEmptyStackOrQueueLogsAndGivesTheDefault) {
    Lattice::Collections::Stack<std::string> stack;
    Lattice::Collections::Queue<std::string> queue;
    // The reads capture the two containers by reference, so all four rows work on the same pair
    // and a row that changed one would show up in the next.
    struct Case {
        const char *name;
        std::function<std::string()> read;
        const char *line;
    } cases[] = {
        {"stack peek", [&] { return stack.Peek(); }, "Stack: Peek on an empty stack"},
        {"stack pop", [&] { return stack.Pop(); }, "Stack: Pop on an empty stack"},
        {"queue peek", [&] { return queue.Peek(); }, "Queue: Peek on an empty queue"},
        {"queue dequeue", [&] { return queue.Dequeue(); }, "Queue: Dequeue on an empty queue"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each row, so the count of 1 below belongs to this read alone.
        engine::LogCapture log;
        EXPECT_EQ(c.read(), "");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.line)) << log.Dump();
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(stack.empty());
        EXPECT_TRUE(queue.empty());
    }
    // Still usable afterwards.
    stack.Push("A");
    queue.Enqueue("B");
    EXPECT_EQ(stack.Pop(), "A");
    EXPECT_EQ(queue.Dequeue(), "B");
}

TEST(CollectionsTest, CircularBufferKeepsTheLatestSizeMinusOne) {
    struct Case {
        const char *name;
        int size;
        std::vector<std::string> pushed;
        std::vector<std::string> expected;
    };
    // A size of 4 has room for three elements: pushing A to E drops A and B and leaves C, D, E,
    // oldest first. A size of 1 therefore has room for none.
    const Case cases[] = {
        {"size 4 after five pushes", 4, {"A", "B", "C", "D", "E"}, {"C", "D", "E"}},
        {"size 1 never holds an element", 1, {"A", "B"}, {}},
        {"size 2 holds the last one", 2, {"A", "B", "C"}, {"C"}},
        {"not yet full", 4, {"A", "B"}, {"A", "B"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto ring = CircularBuffer<std::string>::Create(c.size);
        // Create can return an empty result, so this must hold before the ring is used.
        ASSERT_TRUE(ring);
        for (const std::string &s : c.pushed)
            ring->Push(s);
        EXPECT_EQ(ring->Count(), static_cast<int>(c.expected.size()));
        EXPECT_EQ(ring->ToArray(), c.expected);
        // Walking the iterators must give the same elements in the same order as ToArray.
        std::vector<std::string> walked(ring->begin(), ring->end());
        EXPECT_EQ(walked, c.expected);
        ring->Clear();
        EXPECT_EQ(ring->Count(), 0);
    }
}

TEST(CollectionsTest, CircularBufferBelowSizeOneIsRefused) {
    for (int size : {0, -3}) {
        SCOPED_TRACE(size);
        engine::LogCapture log;
        // A bad size is reported through an empty result and an error line, so callers have to
        // test what Create returns.
        EXPECT_FALSE(CircularBuffer<int>::Create(size));
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CircularBuffer size must be at least 1"));
    }
}

}  // namespace

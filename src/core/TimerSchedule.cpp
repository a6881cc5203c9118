/*
 * Runs timers against a millisecond clock that moves forward only in Advance. AddTimer stamps a
 * record with its id and due tick and queues it; Advance takes due records out one at a time,
 * requeues the repeating ones and calls each function with the lock released.
 */
#include "core/TimerSchedule.h"

namespace Lattice {

uint32_t TimerSchedule::AddTimer(std::shared_ptr<AbsTimerData> timer, uint32_t start, int interval) {
    std::lock_guard<std::mutex> lock(m_queueLock);
    timer->SetNInterval(interval);
    timer->SetNTimerId(++m_nNextTimerId);
    // Start 100 at clock 500 is due at 601. The sum is 64-bit because m_unTick is, so a large
    // start cannot wrap.
    timer->SetUnNextTick(start + m_unTick + 1);
    uint32_t id = timer->NTimerId();
    uint64_t tick = timer->UnNextTick();
    m_queue.Enqueue(id, std::move(timer), tick);
    return id;
}

void TimerSchedule::DelTimer(uint32_t timerId) {
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_queue.Remove(timerId);
}

void TimerSchedule::Advance(uint64_t milliseconds) {
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        m_unTick += milliseconds;
    }
    while (true) {
        std::shared_ptr<AbsTimerData> due;
        {
            // The count test and the peek share the lock with the dequeue, so another thread's
            // DelTimer cannot empty the queue between them.
            std::lock_guard<std::mutex> lock(m_queueLock);
            if (m_queue.Count() == 0)
                return;
            std::shared_ptr<AbsTimerData> head = m_queue.Peek();
            if (head->UnNextTick() > m_unTick)
                return;
            m_queue.Dequeue();
            if (head->NInterval() > 0) {
                // Counts from the due tick, not the clock: interval 10, due at 601 with the clock
                // at 625, fires for 601, 611 and 621, then waits for 631.
                head->SetUnNextTick(head->UnNextTick() + static_cast<uint64_t>(head->NInterval()));
                // Requeued before the call, so that a function can delete its own timer.
                m_queue.Enqueue(head->NTimerId(), head, head->UnNextTick());
            }
            due = std::move(head);
        }
        due->DoAction();
    }
}

void TimerSchedule::Reset() {
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_unTick = 0;
    m_nNextTimerId = 0;
    while (m_queue.Count() != 0)
        m_queue.Dequeue();
}

uint64_t TimerSchedule::Tick() const {
    std::lock_guard<std::mutex> lock(m_queueLock);
    return m_unTick;
}

int TimerSchedule::Count() const {
    std::lock_guard<std::mutex> lock(m_queueLock);
    return m_queue.Count();
}

}  // namespace Lattice

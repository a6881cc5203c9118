#pragma once

#include <any>
#include <cstdint>

namespace Lattice {

// Base of the timer records of the timer heaps: the id, the repeat interval and the next tick,
// and the function the record calls when it fires.
class AbsTimerData {
public:
    virtual ~AbsTimerData() = default;

    uint32_t NTimerId() const { return m_nTimerId; }
    void SetNTimerId(uint32_t id) { m_nTimerId = id; }
    // Milliseconds between firings; 0 or less fires once.
    int32_t NInterval() const { return m_nInterval; }
    void SetNInterval(int32_t interval) { m_nInterval = interval; }
    // The heap clock's millisecond at which the record fires next.
    uint64_t UnNextTick() const { return m_unNextTick; }
    void SetUnNextTick(uint64_t tick) { m_unNextTick = tick; }

    // The stored function (an empty box when none is stored).
    virtual std::any Action() const = 0;
    // Stores the function only when it has exactly the record's kind; anything else stores none.
    virtual void SetAction(std::any action) = 0;
    // Calls the stored function with the stored arguments; a record without one logs and skips.
    virtual void DoAction() = 0;

private:
    uint32_t m_nTimerId = 0;
    int32_t m_nInterval = 0;
    uint64_t m_unNextTick = 0;
};

}  // namespace Lattice

#pragma once

// Counts the global operator new calls of the bench binary while counting is on.
namespace bench {

void SetCountingAllocations(bool on);
// Calls counted so far.
long AllocationCount();

} // namespace bench

#pragma once

// Counts the global operator new calls of the bench binary while counting is on.
namespace benchalloc {

void SetCounting(bool on);
// Calls counted so far.
long Count();

} // namespace benchalloc

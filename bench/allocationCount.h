#pragma once

#include <cstdint>

// Heap allocations made by this process so far (the benchmark binary counts every operator new).
uint64_t AllocationCount();

/*
 * Sends the global new operators through one malloc helper that raises a counter while a flag is
 * set, and the matching deletes through free. Turning the flag on does not reset the counter, so a
 * caller measures a stretch of code by the difference between two reads.
 */
#include "allocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Both are atomic because any thread may allocate, and constant-initialized, so allocations made
// during static initialization find them ready.
std::atomic<bool> gCounting{false};
std::atomic<long> gAllocations{0};

} // namespace

// Replaces every unaligned global allocation function of the bench binary (a sanitizer's own
// would pair with free() otherwise); only counts while asked to.
namespace {

void *Allocate(std::size_t size) noexcept {
    if (gCounting.load(std::memory_order_relaxed))
        gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which the callers would take for a failed allocation.
    return std::malloc(size ? size : 1);
}

} // namespace

void *operator new(std::size_t size) {
    if (void *p = Allocate(size))
        return p;
    throw std::bad_alloc();
}

void *operator new[](std::size_t size) {
    if (void *p = Allocate(size))
        return p;
    throw std::bad_alloc();
}

void *operator new(std::size_t size, const std::nothrow_t &) noexcept {
    return Allocate(size);
}

void *operator new[](std::size_t size, const std::nothrow_t &) noexcept {
    return Allocate(size);
}

void operator delete(void *p) noexcept {
    std::free(p);
}

void operator delete[](void *p) noexcept {
    std::free(p);
}

void operator delete(void *p, std::size_t) noexcept {
    std::free(p);
}

void operator delete[](void *p, std::size_t) noexcept {
    std::free(p);
}

void operator delete(void *p, const std::nothrow_t &) noexcept {
    std::free(p);
}

void operator delete[](void *p, const std::nothrow_t &) noexcept {
    std::free(p);
}

namespace bench {

void SetCountingAllocations(bool on) {
    gCounting = on;
}

long AllocationCount() {
    return gAllocations.load();
}

} // namespace bench

/*
 * Replaces global new and delete with malloc and free while keeping two atomic totals of heap
 * bytes: those live now and the highest reached. Allocation goes through take and release through
 * give_back, which both count a block's usable size.
 */
#include "allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<std::size_t> live{0};
std::atomic<std::size_t> peak{0};

void* take(std::size_t size) {
    // malloc(0) may return null, which would pass for a failure below.
    void* memory = std::malloc(size == 0 ? 1 : size);
    if (memory == nullptr)
        throw std::bad_alloc();
    // The block's real size, so that delete without a size gives back the same.
    const std::size_t now = live += malloc_usable_size(memory);
    std::size_t seen = peak.load(std::memory_order_relaxed);
    // A failed exchange reloads seen, so the loop ends once this total is stored or another thread
    // has recorded one at least as high.
    while (now > seen && !peak.compare_exchange_weak(seen, now, std::memory_order_relaxed)) {
    }
    return memory;
}

void give_back(void* memory) noexcept {
    if (memory == nullptr)
        return;
    // Must come before free, after which the block can't be asked its size.
    live -= malloc_usable_size(memory);
    std::free(memory);
}

} // namespace

namespace allocation_counter {

std::size_t live_bytes() noexcept {
    return live;
}
std::size_t peak_bytes() noexcept {
    return peak;
}
void reset_peak() noexcept {
    peak = live.load();
}

} // namespace allocation_counter

void* operator new(std::size_t size) {
    return take(size);
}
void* operator new[](std::size_t size) {
    return take(size);
}
void operator delete(void* memory) noexcept {
    give_back(memory);
}
void operator delete[](void* memory) noexcept {
    give_back(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    give_back(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    give_back(memory);
}

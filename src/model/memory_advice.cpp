/*
 * Passes the hint to madvise and ignores the result, since failure costs only speed.
 */
#include "model/memory_advice.h"

#include <sys/mman.h>

void advise_large_pages([[maybe_unused]] void* block, [[maybe_unused]] std::size_t size) noexcept {
#ifdef MADV_HUGEPAGE
    madvise(block, size, MADV_HUGEPAGE);
#endif
}

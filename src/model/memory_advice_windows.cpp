#include "model/memory_advice.h"

// Large pages on Windows need a privilege that users do not hold.
void advise_large_pages(void*, std::size_t) noexcept {}

#pragma once

#include <cstddef>

// Tells the system that a large block will be filled whole and soon, so it
// may back it with large pages. Only a hint: nothing changes where the
// system offers none.
void advise_large_pages(void* block, std::size_t size) noexcept;

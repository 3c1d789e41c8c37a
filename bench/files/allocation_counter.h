#pragma once

#include <cstddef>

// Bytes asked of operator new and not yet given back, counted by this
// executable's replacement of the global operators.
namespace allocation_counter {

std::size_t live_bytes() noexcept;
// The most live bytes since the last reset_peak().
std::size_t peak_bytes() noexcept;
void reset_peak() noexcept;

} // namespace allocation_counter

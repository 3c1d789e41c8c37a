#pragma once

#include <cstdint>

// This program's process id, as file names carry it.
std::uint32_t own_process_id() noexcept;

// Whether the process with this id is still running (this one included), so
// that what a killed writer left behind can be told from what a running one
// is still writing. A process of another user counts as running.
bool process_running(std::uint32_t id) noexcept;

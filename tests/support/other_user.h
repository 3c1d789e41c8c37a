#pragma once

#include <sys/types.h>

// The system's account of nobody: as root, the tests make files another
// user owns by giving them to it.
inline constexpr uid_t nobody = 65534;

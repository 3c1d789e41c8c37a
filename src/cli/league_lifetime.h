#pragma once

#include "model/model_pointers.h"

// Freeing a big league node by node costs about as much as reading it, and a
// process that is about to end gains nothing from it: the system takes the
// pages back at once. grelt-stats' main therefore asks for its leagues to be
// kept until the process ends; commands run inside a longer-lived process
// (the tests) do not ask, and free theirs as usual.
void keep_leagues_until_exit();

// A new, empty league for one command. Once keep_leagues_until_exit() was
// called it stays reachable from a holder that is never destroyed, so leak
// checkers see it as still in use rather than lost.
grelt_statistics_ptr new_league();

#pragma once

// Ctrl+C and SIGTERM (on Windows: Ctrl+C, Ctrl+Break, closing the console)
// ask a long-running command to stop at its next safe point instead of
// ending the process where it stands, so no save is cut short.
void catch_stop_requests();
bool stop_requested() noexcept;

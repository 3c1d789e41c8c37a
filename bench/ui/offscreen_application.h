#pragma once

// Makes the one QApplication of the benchmarks, on the offscreen platform
// unless another is asked for, the first time it is called.
void ensure_application();

#pragma once

// The round numbers a career figure is celebrated at: 50, 100, 250, 500,
// 1,000, 2,500, 5,000, 10,000, 25,000. The highest of them that a figure
// passed in going from before to now (before < mark <= now); 0 when none.
int milestone_passed(int before, int now) noexcept;

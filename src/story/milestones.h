#pragma once

// The round numbers a career figure may be celebrated at: 10, 25, 50, 100,
// 250, 500, 1,000, 2,500, 5,000, 10,000, 25,000 (the story tells only the
// first few of the league to pass each, so a low mark of a common figure,
// which many pass together, is never told). The highest of them that a
// figure passed in going from before to now (before < mark <= now); 0 when
// none.
int milestone_passed(int before, int now) noexcept;

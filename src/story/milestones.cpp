#include "story/milestones.h"

#include <iterator>

namespace {

constexpr int marks[] = {25000, 10000, 5000, 2500, 1000, 500, 250, 100, 50, 25, 10};

} // namespace

int milestone_passed(int before, int now) noexcept {
    if (now <= before || now < marks[std::size(marks) - 1])
        return 0; // as nearly every figure of nearly every week
    for (const int mark : marks)
        if (before < mark && mark <= now)
            return mark;
    return 0;
}

/*
 * Orders two texts by their first differing folded byte, or by length when one runs out first.
 */
#include "model/folded_compare.h"

#include <algorithm>

namespace {

constexpr unsigned char fold(char c) noexcept {
    // Unsigned, so bytes above 0x7F sort after the letters even where char is signed.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 'a' && byte <= 'z' ? static_cast<unsigned char>(byte - ('a' - 'A')) : byte;
}

} // namespace

int compare_folded(std::string_view a, std::string_view b) noexcept {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        const unsigned char x = fold(a[i]);
        const unsigned char y = fold(b[i]);
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

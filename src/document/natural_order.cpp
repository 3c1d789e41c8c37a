/*
 * Orders names by walking two strings side by side, taking a whole digit run as one unit where
 * both have a digit and single bytes elsewhere. The first difference decides. The sort applies
 * this to file names alone, so folders have no say.
 */
#include "document/natural_order.h"

#include "files/file_path.h"

#include <algorithm>
#include <filesystem>

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

char folded(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view digit_run(std::string_view text, std::size_t from) {
    std::size_t end = from;
    while (end < text.size() && is_digit(text[end]))
        ++end;
    return text.substr(from, end - from);
}

} // namespace

bool natural_less(std::string_view a, std::string_view b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (is_digit(a[i]) && is_digit(b[j])) {
            std::string_view run_a = digit_run(a, i);
            std::string_view run_b = digit_run(b, j);
            i += run_a.size();
            j += run_b.size();
            // Leading zeros do not count; then the longer run is the larger number.
            while (run_a.size() > 1 && run_a.front() == '0')
                run_a.remove_prefix(1);
            // One digit is always left, so "000" becomes "0" and still counts as a number.
            while (run_b.size() > 1 && run_b.front() == '0')
                run_b.remove_prefix(1);
            // "10" has two digits and "9" one, so 9 comes first. No run is converted to an
            // integer, so a long one cannot overflow.
            if (run_a.size() != run_b.size())
                return run_a.size() < run_b.size();
            if (const int order = run_a.compare(run_b); order != 0)
                return order < 0;
            // Equal numbers such as "007" and "7" decide nothing; both indexes are already past
            // their runs.
            continue;
        }
        // Bytes as unsigned, so a UTF-8 name sorts by its characters' numbers.
        const auto left = static_cast<unsigned char>(folded(a[i]));
        const auto right = static_cast<unsigned char>(folded(b[j]));
        if (left != right)
            return left < right;
        ++i;
        ++j;
    }
    // The name with less left comes first. When both are used up this is false, as a sort needs
    // for equal names.
    return a.size() - i < b.size() - j;
}

void sort_by_natural_file_name(std::vector<std::string>& paths) {
    const auto name = [](const std::string& path) {
        return file_path_text(file_path(path).filename());
    };
    std::stable_sort(paths.begin(), paths.end(), [&](const std::string& a, const std::string& b) {
        return natural_less(name(a), name(b));
    });
}

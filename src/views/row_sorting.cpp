/*
 * Orders table rows by one column, reading its cells as whole numbers, decimals or text. The sort
 * extracts a key per row once, sorts row indices by those keys and only then moves the rows.
 * Comparing two rows directly uses the same cell readers and comparisons, so both routes agree on
 * which rows are equal. The direction is a factor on the result: 1 sorts upwards and -1 downwards.
 */
#include "views/row_sorting.h"

#include "model/folded_compare.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <numeric>
#include <string_view>

namespace {

// Two decimal cells this close are the same figure.
constexpr double decimal_tolerance = 0.0001;

// Column 0 is the caption and column n is sub-item n - 1. With two sub-items, column 2 is the last
// valid one; column 3 or a negative column reads as empty text.
std::string_view cell_text(const table_row& row, int column) noexcept {
    if (column == 0)
        return row.caption.text;
    if (column < 0 || static_cast<std::size_t>(column) > row.sub_items.size())
        return {};
    return row.sub_items[static_cast<std::size_t>(column - 1)].text;
}

// A cell that is not a number counts as 0.
std::int64_t whole_number(std::string_view text) noexcept {
    std::int64_t value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // std::from_chars does not accept a leading plus sign, so "+5" would otherwise read as 0.
    if (first != last && *first == '+')
        ++first;
    // The result is not checked: on failure or overflow the value stays 0, and "12 x" gives 12.
    std::from_chars(first, last, value);
    return value;
}

// Reads the cell as the list shows it, with either '.' or ',' as the decimal
// separator (the desktop writes the user's), narrowed to single precision.
float decimal_number(std::string_view text) noexcept {
    // The text is copied because a view cannot be altered; characters past the 64th are ignored.
    char buffer[64];
    const std::size_t length = std::min(text.size(), sizeof buffer);
    std::transform(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(length), buffer,
                   [](char c) { return c == ',' ? '.' : c; });
    double value = 0;
    std::from_chars(buffer, buffer + length, value);
    return static_cast<float>(value);
}

// Cuts a comparison result down to -1, 0 or 1, so that multiplying by the direction cannot
// overflow on a large value.
int sign(int value) noexcept {
    return (value > 0) - (value < 0);
}

int compare_decimals(float a, float b) noexcept {
    const double x = a;
    const double y = b;
    // Equality here is not transitive: 1.00000 ties with 1.00008 and that with 1.00016, yet the
    // first and last differ by more than the tolerance.
    if (y - decimal_tolerance < x && x < y + decimal_tolerance)
        return 0;
    return x > y ? 1 : -1;
}

// The comparison receives row indices, not keys, and returns true only when the first must come
// before the second.
template <class Compare> std::vector<std::size_t> stable_order(std::size_t count, Compare before) {
    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), std::size_t{0});
    // A merge sort needs no strict weak ordering to stay within bounds, which
    // the tolerant decimal test is not; stability keeps equal rows in place.
    std::stable_sort(order.begin(), order.end(), before);
    return order;
}

} // namespace

int compare_rows(const table_row& row1, const table_row& row2, const sort_request& request,
                 sort_kind kind) {
    const std::string_view text1 = cell_text(row1, request.column);
    const std::string_view text2 = cell_text(row2, request.column);
    switch (kind) {
    case sort_kind::whole_number: {
        const std::int64_t a = whole_number(text1);
        const std::int64_t b = whole_number(text2);
        return a == b ? 0 : (a > b ? request.direction : -request.direction);
    }
    case sort_kind::decimal_number:
        return compare_decimals(decimal_number(text1), decimal_number(text2)) * request.direction;
    case sort_kind::text:
        break;
    }
    return sign(compare_folded(text1, text2)) * request.direction;
}

// Element i of the result is the present index of the row that belongs at place i; the rows
// themselves stay untouched.
std::vector<std::size_t> sorted_order(const std::vector<table_row>& rows,
                                      const sort_request& request, sort_kind kind) {
    const std::size_t count = rows.size();
    const int direction = request.direction;
    switch (kind) {
    case sort_kind::whole_number: {
        std::vector<std::int64_t> keys(count);
        for (std::size_t i = 0; i < count; ++i)
            keys[i] = whole_number(cell_text(rows[i], request.column));
        return stable_order(count, [&](std::size_t a, std::size_t b) {
            // Both directions use a strict comparison, so ties keep their order downwards as well;
            // reversing an upward sort would turn them round.
            return direction > 0 ? keys[a] < keys[b] : keys[a] > keys[b];
        });
    }
    case sort_kind::decimal_number: {
        std::vector<float> keys(count);
        for (std::size_t i = 0; i < count; ++i)
            keys[i] = decimal_number(cell_text(rows[i], request.column));
        return stable_order(count, [&](std::size_t a, std::size_t b) {
            return compare_decimals(keys[a], keys[b]) * direction < 0;
        });
    }
    case sort_kind::text:
        break;
    }
    // These keys are views into the rows, so the rows must stay unchanged until the order is
    // complete.
    std::vector<std::string_view> keys(count);
    for (std::size_t i = 0; i < count; ++i)
        keys[i] = cell_text(rows[i], request.column);
    return stable_order(count, [&](std::size_t a, std::size_t b) {
        return sign(compare_folded(keys[a], keys[b])) * direction < 0;
    });
}

void sort_rows(std::vector<table_row>& rows, const sort_request& request, sort_kind kind) {
    // The order has to be finished before the first move, since moving a row empties the cells it
    // is computed from.
    const std::vector<std::size_t> order = sorted_order(rows, request, kind);
    std::vector<table_row> sorted;
    sorted.reserve(rows.size());
    // Each index occurs once, so no row is moved from twice. An order of 2, 0, 1 puts the third
    // row first, then the first and the second.
    for (std::size_t index : order)
        sorted.push_back(std::move(rows[index]));
    rows.swap(sorted);
}

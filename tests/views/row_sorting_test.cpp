/*
 * Checks the order of table rows, first for pairs of cells through compare_rows, then for whole
 * tables through sorted_order and sort_rows. Rows are built with their sorted cell in column 1,
 * which leaves the caption in column 0 free to record where a row started. That record shows
 * whether equal rows kept their places and whether a long sort lost or doubled a row. A direction
 * of 1 sorts upwards and -1 downwards.
 */
#include "views/row_sorting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// A row whose caption is "row" and whose one sub-item is the given cell.
table_row row_with(const std::string& cell) {
    table_row row;
    row.caption.text = "row";
    row.sub_items.push_back({cell, -1});
    return row;
}

int compare(const std::string& a, const std::string& b, sort_kind kind, int direction) {
    return compare_rows(row_with(a), row_with(b), sort_request{direction, 1}, kind);
}

// Reduces a result to -1, 0 or 1, so the cases depend on which row comes first and not on the size
// of the number returned.
int sign(int value) {
    return (value > 0) - (value < 0);
}

TEST(CompareRows, CellsOfEachKind) {
    struct compare_case {
        const char* a;
        const char* b;
        sort_kind kind;
        int direction;
        int expected_sign;
    };
    // Decimal cells count as equal when they are close: 1.50004 and 1.5 differ by 0.00004 and tie,
    // while 1.5002 differs by 0.0002 and does not. Direction -1 swaps the sign of unequal cells
    // and leaves ties at 0. Text ignores the case of ASCII letters, and "Ab" comes before "abc"
    // because it ends first.
    const compare_case cases[] = {
        {"1.50004", "1.5", sort_kind::decimal_number, 1, 0},
        {"1.50004", "1.5", sort_kind::decimal_number, -1, 0},
        {"1.5002", "1.5", sort_kind::decimal_number, -1, -1}, // above under -1
        {"1.5002", "1.5", sort_kind::decimal_number, 1, 1},
        {"1,5002", "1,5", sort_kind::decimal_number, -1, -1}, // the user's separator
        {"5E-5", "0.0002", sort_kind::decimal_number, 1, -1},
        {"0", "5E-5", sort_kind::decimal_number, 1, 0},
        {"abc", "ABC", sort_kind::text, 1, 0},
        {"Ab", "abc", sort_kind::text, 1, -1},
        {"Ab", "abc", sort_kind::text, -1, 1},
        {"b", "A", sort_kind::text, 1, 1},
        {"\xE9", "\xC9", sort_kind::text, 1, 1}, // no folding above 0x7F
        {"_", "a", sort_kind::text, 1, 1},       // '_' (0x5F) after 'A' (0x41)
        {"", "a", sort_kind::text, 1, -1},
        {"10", "9", sort_kind::whole_number, 1, 1},
        {"10", "9", sort_kind::whole_number, -1, -1},
        {"-3", "2", sort_kind::whole_number, 1, -1},
        {"40000", "40000", sort_kind::whole_number, -1, 0},
        {"10", "9", sort_kind::text, 1, -1}, // as text "1" < "9"
    };
    for (const auto& c : cases)
        EXPECT_EQ(sign(compare(c.a, c.b, c.kind, c.direction)), c.expected_sign)
            << c.a << " vs " << c.b << " kind " << int(c.kind) << " dir " << c.direction;
}

TEST(CompareRows, ColumnZeroIsTheCaptionAndMissingCellsAreEmpty) {
    table_row a = row_with("x");
    table_row b = row_with("x");
    a.caption.text = "bug";
    b.caption.text = "bot";
    // Both rows hold "x" in column 1, so the result can come from the captions alone: 'u' is above
    // 'o'. Column 7 lies past the one sub-item of each row, and two absent cells tie as text and
    // as numbers.
    EXPECT_GT(compare_rows(a, b, {1, 0}, sort_kind::text), 0);
    EXPECT_EQ(compare_rows(b, a, {1, 7}, sort_kind::text), 0);
    EXPECT_EQ(compare_rows(a, b, {1, 7}, sort_kind::whole_number), 0);
}

std::vector<std::string> column(const std::vector<table_row>& rows, std::size_t index) {
    std::vector<std::string> texts;
    for (const auto& row : rows)
        texts.push_back(row.text(index));
    return texts;
}

std::vector<table_row> rows_of(const std::vector<std::string>& cells) {
    std::vector<table_row> rows;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        rows.push_back(row_with(cells[i]));
        rows.back().caption.text = std::to_string(i); // remembers the first order
    }
    return rows;
}

TEST(SortRows, EachKindInBothDirectionsKeepingEqualRowsInPlace) {
    // Downwards, 12 comes from place 2, the two 3s from places 0 and 3 in that order, then 0 from
    // place 4 and -1 from place 1.
    auto rows = rows_of({"3", "-1", "12", "3", "0"});
    // The order names where each row came from, without moving the rows.
    EXPECT_EQ(sorted_order(rows, {-1, 1}, sort_kind::whole_number),
              (std::vector<std::size_t>{2, 0, 3, 4, 1}));
    sort_rows(rows, {-1, 1}, sort_kind::whole_number);
    EXPECT_EQ(column(rows, 1), (std::vector<std::string>{"12", "3", "3", "0", "-1"}));
    EXPECT_EQ(column(rows, 0), (std::vector<std::string>{"2", "0", "3", "4", "1"}));

    rows = rows_of({"b", "B", "a", "C"});
    sort_rows(rows, {1, 1}, sort_kind::text);
    EXPECT_EQ(column(rows, 1), (std::vector<std::string>{"a", "b", "B", "C"}));
    // This sort starts from the upward result, where "b" stands before "B". They tie, so they must
    // stay that way round; simply reversing the rows would swap them.
    sort_rows(rows, {-1, 1}, sort_kind::text);
    EXPECT_EQ(column(rows, 1), (std::vector<std::string>{"C", "b", "B", "a"}));

    // 1.5 stays ahead of 1.50004, and 0 ahead of 5E-5, even downwards, because each pair ties
    // within the tolerance.
    rows = rows_of({"1.5", "2.3333", "1.50004", "0", "5E-5"});
    sort_rows(rows, {-1, 1}, sort_kind::decimal_number);
    EXPECT_EQ(column(rows, 1), (std::vector<std::string>{"2.3333", "1.5", "1.50004", "0", "5E-5"}));
}

// Chains of values each within the tolerance of the next make the tolerant
// test inconsistent; the sort must still end, keep every row exactly once
// and leave clearly different values in order.
TEST(SortRows, SurvivesTheTolerantDecimalTestOnManyRows) {
    // A fixed seed gives the same cells on every run, so a failure can be repeated.
    std::mt19937 random(5);
    std::vector<std::string> cells;
    for (int i = 0; i < 20000; ++i)
        cells.push_back(std::to_string(1.0 + static_cast<double>(random() % 400) * 0.00003));
    // The cells run from 1.0 to 1.01197 in steps of 0.00003, so neighbouring values tie though the
    // ends of the range clearly differ.
    auto rows = rows_of(cells);
    sort_rows(rows, {1, 1}, sort_kind::decimal_number);
    ASSERT_EQ(rows.size(), cells.size());
    // With the row count unchanged, finding every starting place marked means that no row was lost
    // or doubled.
    std::vector<bool> seen(cells.size());
    for (const auto& row : rows)
        seen[std::stoul(row.caption.text)] = true;
    EXPECT_EQ(std::count(seen.begin(), seen.end(), false), 0);
    // Neighbours may stand in the wrong order by up to 0.00011: three steps (0.00009) pass and
    // four (0.00012) fail.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        EXPECT_LE(std::stod(rows[i].text(1)), std::stod(rows[i + 1].text(1)) + 0.00011) << i;
}

} // namespace

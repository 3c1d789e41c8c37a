#pragma once

#include "views/table_types.h"

#include <cstddef>
#include <vector>

struct sort_request {
    int direction; // +1 or -1
    int column;    // zero-based column index
};

// Negative when row1 belongs before row2, 0 when equal, positive after,
// comparing the cell texts of request.column as the column's kind says.
int compare_rows(const table_row& row1, const table_row& row2, const sort_request& request,
                 sort_kind kind);

// The order compare_rows gives the rows: element i is the index of the row
// that comes i-th. Stable, and safe for the tolerant decimal test.
std::vector<std::size_t> sorted_order(const std::vector<table_row>& rows,
                                      const sort_request& request, sort_kind kind);

// Sorts rows into sorted_order.
void sort_rows(std::vector<table_row>& rows, const sort_request& request, sort_kind kind);

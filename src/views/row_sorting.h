#pragma once

#include "views/table_types.h"

#include <vector>

struct sort_request {
    int direction; // +1 or -1
    int column;    // zero-based column index
};

// Negative when row1 belongs before row2, 0 when equal, positive after,
// comparing the cell texts of request.column as the column's kind says.
int compare_rows(const table_row& row1, const table_row& row2, const sort_request& request,
                 sort_kind kind);

// Sorts rows by compare_rows; stable and safe for its tolerant decimal test.
void sort_rows(std::vector<table_row>& rows, const sort_request& request, sort_kind kind);

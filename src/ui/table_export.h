#pragma once

#include "files/file_result.h"
#include "views/table_types.h"

#include <QString>

#include <string_view>
#include <vector>

// The clipboard's text of a table: tab-separated, the caption line first,
// then the given rows (indexes into t.rows, in the order given).
QString table_copy_text(const table& t, const std::vector<std::size_t>& rows);

// The save dialog's filter: the forms a table is saved in, with their suffixes
// ("CSV (*.csv);;HTML (*.html *.htm);;...").
QString table_export_filter();

// Writes the table to path in the form its suffix names (csv for a suffix
// no form claims), the same bytes as grelt-stats table writes in that form;
// the table is to be made in the shared forms' number format. title names an
// html page. Fails, with the reason, when the file cannot be written; it is
// then left as it was.
file_result export_table(const table& t, std::string_view title, const QString& path);

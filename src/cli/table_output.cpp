#include "cli/table_output.h"

void write_table(const table& t, output_format format, std::string_view title, std::ostream& out) {
    switch (format) {
    case output_format::csv:
        write_table_csv(t, out);
        return;
    case output_format::json:
        write_table_json(t, out);
        return;
    case output_format::markdown:
        write_table_markdown(t, out);
        return;
    case output_format::html:
        write_table_html(t, title, out);
        return;
    case output_format::text:
        break;
    }
    write_table_text(t, out);
}

#include "ui/table_export.h"

#include "files/atomic_file.h"
#include "ui/file_names.h"
#include "views/table_writers.h"

#include <QFileInfo>

#include <cstdint>
#include <span>

#include <sstream>

QString table_copy_text(const table& t, const std::vector<std::size_t>& rows) {
    std::ostringstream text;
    write_table_tsv(t, rows, text);
    return QString::fromStdString(text.str());
}

file_result export_table(const table& t, std::string_view title, const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    std::ostringstream bytes;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        write_table_html(t, title, bytes);
    else if (suffix == QLatin1String("md") || suffix == QLatin1String("markdown"))
        write_table_markdown(t, bytes);
    else
        write_table_csv(t, bytes);
    const std::string text = bytes.str();
    return replace_file(file_system_path(path),
                        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

/*
 * Turns a table into clipboard text or a saved file, and lists the savable forms for the dialog
 * from the same table of formats. Each text is first written in full to memory, so a file is
 * replaced in one call with finished bytes.
 */
#include "ui/table_export.h"

#include "files/atomic_file.h"
#include "ui/file_names.h"
#include "views/output_formats.h"
#include "views/table_writers.h"

#include <QFileInfo>
#include <QStringList>

#include <cstdint>
#include <span>
#include <sstream>

QString table_copy_text(const table& t, const std::vector<std::size_t>& rows) {
    std::ostringstream text;
    write_table_tsv(t, rows, text);
    return QString::fromStdString(text.str());
}

QString table_export_filter() {
    QStringList kinds;
    for (const output_format_entry& entry : output_formats()) {
        // A format without a file kind is not offered for saving.
        if (entry.file_kind.empty())
            continue;
        QStringList patterns;
        for (std::string_view suffix : entry.suffixes)
            if (!suffix.empty())
                patterns << QStringLiteral("*.") + QLatin1String(suffix);
        kinds << QLatin1String(entry.file_kind) + QStringLiteral(" (") +
                     patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return kinds.join(QStringLiteral(";;"));
}

file_result export_table(const table& t, std::string_view title, const QString& path) {
    const output_format_entry& form =
        output_format_of_file(QFileInfo(path).fileName().toStdString());
    std::ostringstream bytes;
    write_table(t, form.format, title, bytes);
    const std::string text = bytes.str();
    // The span only views the storage of text, which therefore has to stay alive and unchanged
    // during the call.
    return replace_file(file_system_path(path),
                        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

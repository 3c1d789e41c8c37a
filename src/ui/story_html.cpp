/*
 * Walks the blocks of a document in order and appends the markup of each to one string, which is
 * returned whole. Text from the document passes through escaped() on its way in, so a "<" in a
 * name shows as a character and cannot open a tag. A block kind without a case in the switch adds
 * nothing.
 */
#include "ui/story_html.h"

#include "ui/display_text.h"
#include "views/story_document.h"

namespace {

QString escaped(const std::string& windows1252) {
    return from_windows1252(windows1252).toHtmlEscaped();
}

void append_table(QString& html, const table& rows) {
    html += QStringLiteral("<table cellspacing=\"0\" cellpadding=\"3\" border=\"1\"><tr>");
    for (const table_column& column : rows.columns)
        html += QStringLiteral("<th>") + escaped(column.caption) + QStringLiteral("</th>");
    html += QStringLiteral("</tr>");
    for (const table_row& row : rows.rows) {
        html += QStringLiteral("<tr>");
        // The columns set the count, so each row gets as many cells as the header line has
        // captions.
        for (std::size_t c = 0; c < rows.columns.size(); ++c) {
            const bool number = rows.columns[c].kind != sort_kind::text;
            html += number ? QStringLiteral("<td align=\"right\">") : QStringLiteral("<td>");
            html += escaped(row.text(c)) + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
}

} // namespace

QString story_html(const story_document& document) {
    QString html;
    for (const story_block& block : document.blocks) {
        switch (block.what) {
        case story_block::kind::heading: {
            // Level 2 gives "h2", used for both the opening and the closing tag.
            const QString tag = QStringLiteral("h%1").arg(block.level);
            html += QLatin1Char('<') + tag + QLatin1Char('>') + escaped(block.text) +
                    QStringLiteral("</") + tag + QLatin1Char('>');
            break;
        }
        case story_block::kind::paragraph:
            html += QStringLiteral("<p>") + escaped(block.text) + QStringLiteral("</p>");
            break;
        case story_block::kind::table:
            append_table(html, block.rows);
            break;
        }
    }
    return html;
}

/*
 * Converts between Windows-1252 bytes and Qt's UTF-16 one unit at a time, so the length stays the
 * same in both directions, and picks the separator for decimals.
 */
#include "display_text.h"

#include <QLocale>

#include "views/windows1252.h"

QString from_windows1252(std::string_view text) {
    // Left uninitialised because the loop writes exactly one QChar for each byte.
    QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = result.data();
    // Every code point of the code page lies in the Basic Multilingual Plane.
    for (char byte : text)
        *out++ =
            QChar(static_cast<char16_t>(windows1252_code_point(static_cast<unsigned char>(byte))));
    return result;
}

QStringList from_windows1252(std::span<const std::string_view> texts) {
    QStringList result;
    result.reserve(static_cast<qsizetype>(texts.size()));
    for (std::string_view text : texts)
        result << from_windows1252(text);
    return result;
}

std::string to_windows1252(const QString& text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (const QChar c : text) {
        // ASCII and 0xA0 to 0xFF keep their value; others are searched among bytes 0x80 to 0x9F,
        // so the euro sign U+20AC gives 0x80. A character stored as two surrogates becomes two
        // question marks.
        char byte = '?';
        if (c.unicode() < 0x80 || (c.unicode() >= 0xA0 && c.unicode() <= 0xFF))
            byte = static_cast<char>(c.unicode());
        else
            for (int b = 0x80; b < 0xA0; ++b)
                if (windows1252_code_point(static_cast<unsigned char>(b)) == c.unicode())
                    byte = static_cast<char>(b);
        bytes += byte;
    }
    return bytes;
}

char table_decimal_separator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point.at(0).unicode() < 0x80 ? point.at(0).toLatin1() : '.';
}

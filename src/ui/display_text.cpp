#include "display_text.h"

#include <QLocale>

#include "views/windows1252.h"

QString from_windows1252(std::string_view text) {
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

char table_decimal_separator() {
    const QString point = QLocale().decimalPoint();
    return point.size() == 1 && point.at(0).unicode() < 0x80 ? point.at(0).toLatin1() : '.';
}

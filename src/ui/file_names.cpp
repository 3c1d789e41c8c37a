#include "file_names.h"

#include "document/dropped_files.h"

#include <QFileInfo>

#include <QFile>

#include <algorithm>
#include <filesystem>

#ifdef Q_OS_WIN

// Windows names files in UTF-16, which UTF-8 holds whole: the file layer
// takes its paths so there.
std::string file_system_path(const QString& name) {
    return name.toStdString();
}

QString qt_file_name(std::string_view path) {
    return QString::fromUtf8(path.data(), static_cast<qsizetype>(path.size()));
}

#else

// Qt's own conversion (QFile::encodeName and decodeName) turns bytes that
// are not valid in the system's encoding (UTF-8) into U+FFFD, and such a name
// can then be neither opened nor saved. Those bytes travel here as the lone
// surrogates U+DC80..U+DCFF instead, which no valid name holds, and come
// back as the same bytes.

namespace {

constexpr char16_t escaped_first = 0xDC80;
constexpr char16_t escaped_last = 0xDCFF;

bool is_escaped_byte(QChar c) {
    return c.unicode() >= escaped_first && c.unicode() <= escaped_last;
}

// The length of the valid UTF-8 sequence at the start of bytes, 0 if none.
std::size_t utf8_sequence(std::string_view bytes) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;  // no overlong forms
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF; // nothing past U+10FFFF
    } else
        return 0;
    if (bytes.size() < length || byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(i) < 0x80 || byte(i) > 0xBF)
            return 0;
    return length;
}

QString decode_escaping(std::string_view bytes) {
    QString name;
    while (!bytes.empty()) {
        const std::size_t length = utf8_sequence(bytes);
        if (length == 0) {
            name += QChar(char16_t(0xDC00 | static_cast<unsigned char>(bytes.front())));
            bytes.remove_prefix(1);
            continue;
        }
        name += QString::fromUtf8(bytes.data(), static_cast<qsizetype>(length));
        bytes.remove_prefix(length);
    }
    return name;
}

std::string encode_escaped(const QString& name) {
    std::string bytes;
    qsizetype run = 0; // start of the characters not yet converted
    for (qsizetype i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !is_escaped_byte(name[i]))
            continue;
        bytes += QFile::encodeName(name.mid(run, i - run)).toStdString();
        if (i < name.size())
            bytes += static_cast<char>(name[i].unicode() & 0xFF);
        run = i + 1;
    }
    return bytes;
}

// A file dialog of Qt's own lists a name it cannot spell with U+FFFD in
// place of each such byte: when no file has that name, the one file in its
// folder that Qt shows so is meant.
std::string spelled_by_a_dialog(const QString& name, std::string path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!name.contains(QChar::ReplacementCharacter) ||
        fs::symlink_status(path, error).type() != fs::file_type::not_found)
        return path;
    const fs::path wanted(path);
    const QString shown = QFile::decodeName(QByteArray::fromStdString(wanted.filename().native()));
    std::string found;
    for (fs::directory_iterator
             entry(wanted.parent_path().empty() ? "." : wanted.parent_path(), error),
         end;
         !error && entry != end; entry.increment(error)) {
        const std::string candidate = entry->path().filename().native();
        if (QFile::decodeName(QByteArray::fromStdString(candidate)) != shown)
            continue;
        if (!found.empty())
            return path; // two files look the same: neither is guessed
        found = candidate;
    }
    return found.empty() ? path : (wanted.parent_path() / found).string();
}

} // namespace

std::string file_system_path(const QString& name) {
    const bool escaped = std::any_of(name.begin(), name.end(), is_escaped_byte);
    std::string path = escaped ? encode_escaped(name) : QFile::encodeName(name).toStdString();
    return spelled_by_a_dialog(name, std::move(path));
}

QString qt_file_name(std::string_view path) {
    const QByteArray bytes(path.data(), static_cast<qsizetype>(path.size()));
    QString name = QFile::decodeName(bytes);
    if (QFile::encodeName(name) == bytes)
        return name;
    return decode_escaping(path);
}

#endif

bool names_league_file(const QString& name) {
    return names_league_file(file_system_path(name));
}

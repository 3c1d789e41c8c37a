#include "remembered_settings.h"

#include "file_names.h"

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <utility>

#ifndef Q_OS_WIN
#include "files/atomic_file.h"
#include "files/file_bytes.h"
#include "files/settings_place.h"
#include "files/shown_path.h"

#include <cstdlib>
#include <filesystem>
#include <span>
#include <vector>
#endif

namespace {

// Named here, not taken from the application, so every program and test that
// shows the windows reads and writes the same file.
const QString program_name = QStringLiteral("grelt-stats-manager");

struct trouble_shown {
    std::function<void(const QString&)> show;
    bool shown = false;
    QString waiting; // met while nobody showed it
};

trouble_shown& trouble() {
    static trouble_shown state;
    return state;
}

[[maybe_unused]] void report_trouble(const std::string& reason) {
    trouble_shown& state = trouble();
    const QString text = QStringLiteral("Settings are not saved: %1.")
                             .arg(QString::fromStdString(reason));
    if (state.show && !state.shown) {
        state.shown = true;
        state.show(text);
    } else if (!state.show && state.waiting.isEmpty())
        state.waiting = text;
}

#ifndef Q_OS_WIN

// Settings files are a few kilobytes; anything near this is no settings file.
constexpr std::size_t largest_settings = std::size_t(1) << 22;

// The settings kept for the run where they cannot go to a file.
QByteArray& run_settings() {
    static QByteArray bytes;
    return bytes;
}

settings_place place_now() {
    const std::string program = program_name.toStdString();
    return find_settings_place(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"), program);
}

// The settings file's bytes, or why they are not to be taken from it (and
// not to be written to it).
file_result read_settings(const settings_place& place, QByteArray& bytes) {
    if (!place.found())
        return file_result::failure(file_problem::cannot_open, place.reason);
    const std::string target = replaced_file_path(place.file);
    std::vector<std::uint8_t> read;
    file_result result = read_file_bytes(place.file, read, largest_settings + 1);
    if (!result) {
        // A file not there yet is no trouble: it is made at the first save.
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(target, error)) &&
            result.problem == file_problem::cannot_open) {
            bytes.clear();
            return file_result::ok();
        }
        result.reason = shown_path(target) + " " + result.reason;
        return result;
    }
    if (read.size() > largest_settings)
        return file_result::failure(file_problem::too_large,
                                    shown_path(target) + " is too large for a settings file");
    bytes = QByteArray(reinterpret_cast<const char*>(read.data()),
                       static_cast<qsizetype>(read.size()));
    return file_result::ok();
}

file_result write_settings(const settings_place& place, const QByteArray& bytes) {
    if (const file_result made = make_settings_folder(place); !made)
        return made;
    const file_result written = replace_file(
        place.file, std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                              static_cast<std::size_t>(bytes.size())));
    if (written)
        return written;
    return file_result::failure(written.problem,
                                shown_path(replaced_file_path(place.file)) + " " + written.reason);
}

QString copy_of(const QTemporaryDir& folder) {
    return folder.filePath(QStringLiteral("settings.conf"));
}

QByteArray bytes_of(const QString& file) {
    QFile copy(file);
    return copy.open(QIODevice::ReadOnly) ? copy.readAll() : QByteArray();
}

#endif

} // namespace

#ifdef Q_OS_WIN

remembered_store::remembered_store()
    : m_settings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                             program_name, program_name)) {}

remembered_store::~remembered_store() = default;

#else

remembered_store::remembered_store() : m_copy_folder(std::make_unique<QTemporaryDir>()) {
    if (const file_result read = read_settings(place_now(), m_read); !read) {
        report_trouble(read.reason);
        m_read = run_settings();
    }
    {
        QFile copy(copy_of(*m_copy_folder));
        if (copy.open(QIODevice::WriteOnly))
            copy.write(m_read);
    } // closed, so all of it is there for Qt to read
    m_settings = std::make_unique<QSettings>(copy_of(*m_copy_folder), QSettings::IniFormat);
}

remembered_store::~remembered_store() {
    m_settings->sync();
    m_settings.reset();
    const QByteArray now = bytes_of(copy_of(*m_copy_folder));
    if (now == m_read)
        return;
    run_settings() = now;
    // Written only where it was read from: a file that could not be read
    // whole, or is no regular file, is left as it is.
    const settings_place place = place_now();
    QByteArray on_disk;
    if (const file_result read = read_settings(place, on_disk); !read) {
        report_trouble(read.reason);
        return;
    }
    if (const file_result written = write_settings(place, now); !written)
        report_trouble(written.reason);
}

#endif

remembered_store remembered_settings() {
    return remembered_store();
}

void show_settings_trouble_with(std::function<void(const QString&)> show) {
    trouble_shown& state = trouble();
    state.show = std::move(show);
    state.shown = false;
    if (state.show && !state.waiting.isEmpty()) {
        state.shown = true;
        state.show(std::exchange(state.waiting, QString()));
    }
}

QVariant stored_path(const QString& path) {
    return QByteArray::fromStdString(file_system_path(path));
}

QString path_from_store(const QVariant& stored) {
    const QByteArray bytes = stored.toByteArray();
    return qt_file_name(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

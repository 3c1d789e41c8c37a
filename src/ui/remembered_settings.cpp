#include "remembered_settings.h"

#include "file_names.h"

#include <QByteArray>
#include <QSettings>

namespace {

// Named here, not taken from the application, so every program and test that
// shows the windows reads and writes the same file.
const QString program_name = QStringLiteral("grelt-stats-manager");

} // namespace

std::unique_ptr<QSettings> remembered_settings() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, program_name,
                                       program_name);
}

QVariant stored_path(const QString& path) {
    return QByteArray::fromStdString(file_system_path(path));
}

QString path_from_store(const QVariant& stored) {
    const QByteArray bytes = stored.toByteArray();
    return qt_file_name(
        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

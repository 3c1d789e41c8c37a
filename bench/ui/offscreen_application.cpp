#include "offscreen_application.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

void ensure_application() {
    static int argc = 1;
    static char name[] = "bench_ui";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance() == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // The windows measured start from their defaults, whatever the user
        // keeps in the settings, and write nothing there.
        static const QTemporaryDir settings;
        setenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()).constData(), 1);
        new QApplication(argc, argv);
    }
}

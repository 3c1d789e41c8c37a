#include "application_forms.h"
#include "dialog_prompts.h"
#include "file_names.h"
#include "document/league_preload.h"
#include "paint_timing.h"

#include "model/grelt_statistics.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#ifdef _WIN32
#include <windows.h>
#endif

namespace {

void describe_arguments(QCommandLineParser& arguments) {
    arguments.setApplicationDescription(
        QStringLiteral("Keeps the statistics of one Grelt Deluxe league."));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addPositionalArgument(
        QStringLiteral("files"),
        QStringLiteral("A league file (*.sta) to open, or team files (*.tms) to add as weeks "
                       "in this order."),
        QStringLiteral("[files...]"));
}

// --version and --help only print, so they are answered without a display:
// a QApplication would need one (and stop the program without it). Options
// meant for the display, such as -platform, are passed over here.
void answer_text_only_requests(int& argc, char** argv) {
    QStringList raw;
    for (int i = 0; i < argc; ++i)
        raw << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser probe;
    describe_arguments(probe);
    probe.parse(raw);
    const bool version = probe.isSet(QStringLiteral("version"));
    if (!version && !probe.isSet(QStringLiteral("help")))
        return;
    const QCoreApplication core(argc, argv); // names the program in the help
#ifdef _WIN32
    // A window program has no console of its own, and Qt would answer in a
    // message box, which needs a desktop: the text goes where the program's
    // output is sent, else to the console it was started from.
    const QByteArray text = (version ? QCoreApplication::applicationName() + QLatin1Char(' ') +
                                           QCoreApplication::applicationVersion() +
                                           QLatin1Char('\n')
                                     : probe.helpText())
                                .toUtf8();
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    if ((out == nullptr || out == INVALID_HANDLE_VALUE) && AttachConsole(ATTACH_PARENT_PROCESS))
        out = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                          nullptr);
    DWORD written = 0;
    if (out != nullptr && out != INVALID_HANDLE_VALUE)
        WriteFile(out, text.constData(), static_cast<DWORD>(text.size()), &written, nullptr);
    std::exit(0);
#else
    if (version)
        probe.showVersion();
    probe.showHelp();
#endif
}

// The open league at exit, never freed on purpose (see main). Volatile so the
// store stays and leak checkers find it still held, not lost.
grelt_statistics_ptr* volatile kept_league = nullptr;

// The first argument naming a league file, which the window will most likely
// read first: read it while Qt starts. A guess is enough, as the window takes
// what was read only for the very file it asks for.
void start_preload(std::optional<league_preload>& preload, int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument.size() > 4 && argument.front() != '-' &&
            names_league_file(qt_file_name(argument))) {
            preload.emplace(std::string(argument));
            return;
        }
    }
}

int run(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("grelt-stats-manager"));
    QCoreApplication::setApplicationVersion(QStringLiteral(GRELT_VERSION));
    answer_text_only_requests(argc, argv);
    std::optional<league_preload> preload;
    start_preload(preload, argc, argv);

    QApplication application(argc, argv);
    // No display name: Qt would append it to every title the window manager shows.
    // Lets the desktop match the window with the installed desktop file and icon.
    QApplication::setDesktopFileName(QStringLiteral("org.grelt.StatsManager"));

    QCommandLineParser arguments;
    describe_arguments(arguments);
#ifdef Q_OS_WIN
    // Windows gives main() the names in its ANSI code page, which cannot
    // spell every name; Qt reads the command line as the system keeps it.
    const QStringList given = QCoreApplication::arguments();
#else
    // Qt's own arguments() would spell file names that are not UTF-8 wrongly.
    QStringList given;
    for (int i = 0; i < argc; ++i)
        given << qt_file_name(argv[i]);
#endif
    arguments.process(given);

    dialog_prompts prompts;
    application_forms forms(prompts);
    paint_timing::install_if_asked(forms.frm_stats_manager);
    forms.frm_stats_manager.show();
    if (preload)
        forms.frm_stats_manager.use_preload(*preload);
    forms.frm_stats_manager.open_at_start(arguments.positionalArguments());
    const int code = QApplication::exec();
    // The process ends with the window: the system takes a big league's pages
    // back at once, where freeing it node by node would keep the user waiting.
    if (grelt_statistics* league = forms.frm_stats_manager.current_league())
        kept_league = new grelt_statistics_ptr(league);
    return code;
}

} // namespace

int main(int argc, char* argv[]) {
    // Whatever escapes the window ends the program with its reason, rather
    // than with the bare abort of an uncaught exception.
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "grelt-stats-manager: %s\n", error.what());
    } catch (...) {
        std::fprintf(stderr, "grelt-stats-manager: stopped by an unknown error\n");
    }
    return 1;
}

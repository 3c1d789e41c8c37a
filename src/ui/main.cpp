#include "application_forms.h"
#include "dialog_prompts.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("grelt-stats-manager"));
    QApplication::setApplicationDisplayName(QStringLiteral("Grelt Stats Manager"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));

    QCommandLineParser arguments;
    arguments.setApplicationDescription(
        QStringLiteral("Keeps the statistics of one Grelt Deluxe league."));
    arguments.addHelpOption();
    arguments.addVersionOption();
    arguments.addPositionalArgument(
        QStringLiteral("files"),
        QStringLiteral("A league file (*.sta) to open, or team files (*.tms) to add as weeks "
                       "in this order."),
        QStringLiteral("[files...]"));
    arguments.process(application);

    dialog_prompts prompts;
    application_forms forms(prompts);
    forms.frm_stats_manager.show();
    forms.frm_stats_manager.open_start_files(arguments.positionalArguments());
    return QApplication::exec();
}

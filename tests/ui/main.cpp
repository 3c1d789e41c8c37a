#include <QApplication>
#include <QFont>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the windows remember goes to a folder of the run's own, never into
    // the user's settings, and no setting of the user's changes a test.
    const QTemporaryDir settings;
    if (!settings.isValid())
        return 1;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
#ifdef _WIN32
    // Qt's offscreen platform reads its fonts from one folder, and Wine hands
    // a Windows program no variable whose name starts with QT_: the folder
    // comes as GRELT_TEST_FONTS (under Wine, Liberation).
    if (qEnvironmentVariableIsSet("GRELT_TEST_FONTS"))
        qputenv("QT_QPA_FONTDIR", qgetenv("GRELT_TEST_FONTS"));
#endif
    QApplication application(argc, argv);
#ifdef _WIN32
    // Liberation Sans has the metrics of Arial, which the windows draw in,
    // as fontconfig gives it for Arial on Linux.
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
#endif
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

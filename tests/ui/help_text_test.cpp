#include "window_fixture.h"

#include "cli/command_table.h"
#include "views/display_options.h"
#include "views/output_formats.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QRegularExpression>
#include <QSet>

using HelpText = window_fixture;

namespace {

// The guide as F1 shows it.
QString guide() {
    QFile file(QStringLiteral(":/help/help.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Whether the guide names a key on its own: "F4" is not found in "Shift+F4".
bool names_key(const QString& guide, const QString& key) {
    const QRegularExpression alone(QStringLiteral("(^|[^+\\w])") + QRegularExpression::escape(key) +
                                   QStringLiteral("($|[^+\\w])"));
    return alone.match(guide).hasMatch();
}

QString text_of(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

// The guide tells every key of the window, every option of its options
// dialog, and every command, option and form of grelt-stats: a new one left
// out of it fails here.
TEST_F(HelpText, TheGuideNamesEveryKeyOptionAndCommand) {
    const QString help = guide();
    ASSERT_FALSE(help.isEmpty());

    // The desktop's further keys for a standard command (Ctrl+Insert for
    // Copy) are its own and need no word.
    QSet<QString> desktop_keys;
    for (int standard = QKeySequence::HelpContents; standard <= QKeySequence::Cancel; ++standard) {
        const QList<QKeySequence> keys =
            QKeySequence::keyBindings(static_cast<QKeySequence::StandardKey>(standard));
        for (qsizetype k = 1; k < keys.size(); ++k)
            desktop_keys.insert(keys[k].toString(QKeySequence::PortableText));
    }
    int keys_seen = 0;
    for (const QAction* action : window().findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts()) {
            QString text = key.toString(QKeySequence::PortableText);
            if (desktop_keys.contains(text))
                continue;
            if (text == QLatin1String("Return")) // the same key to a keeper
                text = QStringLiteral("Enter");
            ++keys_seen;
            EXPECT_TRUE(names_key(help, text))
                << action->objectName().toStdString() << ": " << text.toStdString();
        }
    EXPECT_GE(keys_seen, 20);

    for (const display_option& option : display_option_list)
        EXPECT_TRUE(help.contains(text_of(option.caption))) << option.caption;

    for (const command& row : command_table()) {
        EXPECT_TRUE(
            help.contains(QStringLiteral("grelt-stats ") + text_of(row.name) + QLatin1Char(' ')))
            << row.name;
        for (const command_option& option : row.options)
            EXPECT_TRUE(help.contains(text_of(option.name))) << row.name << ' ' << option.name;
    }
    for (const output_format_entry& form : output_formats())
        EXPECT_TRUE(names_key(help, text_of(form.name))) << form.name;
}

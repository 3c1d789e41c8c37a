/*
 * Shows the guide from the program's resources in a read-only text window; if the resource cannot
 * be opened, the text is empty.
 */
#include "help_window.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

// Resources in a static library are not registered by themselves.
static void register_help_resource() {
    // Q_INIT_RESOURCE must be used outside any namespace, hence a static function at file level.
    Q_INIT_RESOURCE(help);
}

QString help_text() {
    // The comma expression registers the resource once, on the first call and before the file is
    // opened.
    static const bool registered = (register_help_resource(), true);
    (void)registered;
    QFile file(QStringLiteral(":/help/help.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

help_window::help_window(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("help_window"));
    setWindowTitle(QStringLiteral("Grelt Stats Manager Help"));
    auto* layout = new QVBoxLayout(this);
    text_view = new QPlainTextEdit(help_text(), this);
    text_view->setReadOnly(true);
    // The guide lines up its columns with spaces.
    text_view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text_view->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(text_view);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so pressing it emits rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
    resize(700, 600);
}

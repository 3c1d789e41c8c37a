#include "dialog_prompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon box_icon(user_prompts::icon kind) {
    switch (kind) {
    case user_prompts::icon::error:
        return QMessageBox::Critical;
    case user_prompts::icon::warning:
        return QMessageBox::Warning;
    case user_prompts::icon::none:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

QString dialog_prompts::choose_file(QWidget* parent, bool save, const QString& title,
                                    const QString& filter, const QString& default_suffix,
                                    const QString& initial_name) {
    const QString caption =
        title.isEmpty() ? (save ? QFileDialog::tr("Save As") : QFileDialog::tr("Open")) : title;
    QFileDialog dialog(parent, caption, m_folder, filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(default_suffix);
    // A name like "*.sta" is the filter again, not a file to suggest.
    if (!initial_name.contains(QLatin1Char('*')))
        dialog.selectFile(initial_name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    m_folder = QFileInfo(path).absolutePath();
    return path;
}

QString dialog_prompts::open_file(QWidget* parent, const QString& title, const QString& filter,
                                  const QString& default_suffix, const QString& initial_name) {
    return choose_file(parent, false, title, filter, default_suffix, initial_name);
}

QString dialog_prompts::save_file(QWidget* parent, const QString& title, const QString& filter,
                                  const QString& default_suffix, const QString& initial_name) {
    return choose_file(parent, true, title, filter, default_suffix, initial_name);
}

void dialog_prompts::message(QWidget* parent, const QString& text, icon kind) {
    QMessageBox box(box_icon(kind), QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

bool dialog_prompts::ask_yes_no(QWidget* parent, const QString& text, icon kind) {
    QMessageBox box(box_icon(kind), QGuiApplication::applicationDisplayName(), text,
                    QMessageBox::Yes | QMessageBox::No, parent);
    // Enter must not throw away the open league by accident.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

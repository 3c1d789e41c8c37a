/*
 * Asks the user for files, folders and decisions through modal Qt dialogs and turns each outcome
 * into a plain value: a path, a list, a bool or a save_answer. The single-file questions share
 * choose_file, while the folder and multi-file ones run a dialog of their own. The file and folder
 * dialogs start in m_folder and move it only when something was chosen, so a cancelled one leaves
 * it alone and returns an empty result.
 */
#include "dialog_prompts.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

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
    // Also reached by a value outside the enumeration, so each path returns an icon.
    return QMessageBox::NoIcon;
}

// The application's own title, as every message box of the program shows it.
const QString message_title = QStringLiteral("Grelt Stats Manager");

} // namespace

// Runs the dialog for both open_file and save_file; save picks the accept mode, the file mode and
// the caption used when title is empty.
QString dialog_prompts::choose_file(QWidget* parent, bool save, const QString& title,
                                    const QString& filter, const QString& default_suffix,
                                    const QString& initial_name) {
    const QString caption =
        title.isEmpty() ? (save ? QFileDialog::tr("Save As") : QFileDialog::tr("Open")) : title;
    QFileDialog dialog(parent, caption, m_folder, filter);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile accepts a name that does not exist yet, which a new save needs; ExistingFile refuses
    // one.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt appends this to a typed name that has no suffix of its own.
    dialog.setDefaultSuffix(default_suffix);
    dialog.selectFile(initial_name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString path = dialog.selectedFiles().constFirst();
    // Keeps the folder without the name: after /data/a/week.txt the next dialog starts in /data/a.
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
    QMessageBox box(box_icon(kind), message_title, text, QMessageBox::Ok, parent);
    box.exec();
}

bool dialog_prompts::ask_yes_no(QWidget* parent, const QString& text, icon kind) {
    QMessageBox box(box_icon(kind), message_title, text, QMessageBox::Yes | QMessageBox::No,
                    parent);
    // Enter must not throw away the open league by accident.
    box.setDefaultButton(QMessageBox::No);
    // Qt takes the only button with the No role for Escape, so closing the box also answers false.
    return box.exec() == QMessageBox::Yes;
}

bool dialog_prompts::ask_add_anyway(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, message_title, text, QMessageBox::NoButton, parent);
    // The box owns the button; the pointer is kept to recognise it after exec.
    QPushButton* add = box.addButton(QStringLiteral("Add anyway"), QMessageBox::AcceptRole);
    // Enter must not add a wrong week by accident.
    box.setDefaultButton(box.addButton(QMessageBox::Cancel));
    box.exec();
    // A button added by text has no StandardButton value for exec to return, so the clicked button
    // itself is compared. Cancel, Escape and closing the box give false.
    return box.clickedButton() == add;
}

QString dialog_prompts::open_folder(QWidget* parent, const QString& title) {
    // An empty string means the user cancelled; storing it would lose the remembered folder.
    const QString folder = QFileDialog::getExistingDirectory(parent, title, m_folder);
    if (!folder.isEmpty())
        m_folder = folder;
    return folder;
}

QStringList dialog_prompts::open_files(QWidget* parent, const QString& title, const QString& filter,
                                       const QString& initial_name) {
    QFileDialog dialog(parent, title.isEmpty() ? QFileDialog::tr("Open") : title, m_folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.selectFile(initial_name);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QStringList paths = dialog.selectedFiles();
    // The first path alone sets the next starting folder; the check above guarantees there is one.
    m_folder = QFileInfo(paths.constFirst()).absolutePath();
    return paths;
}

user_prompts::save_answer dialog_prompts::ask_save_discard_cancel(QWidget* parent,
                                                                  const QString& text) {
    QMessageBox box(QMessageBox::Warning, message_title, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return save_answer::save;
    case QMessageBox::Discard:
        return save_answer::discard;
    // Cancel, Escape and closing the box end here, so save or discard needs an explicit press.
    default:
        return save_answer::cancel;
    }
}

// Maps three buttons onto save_answer: Yes means go on without saving and returns discard, No
// means stay and returns cancel.
user_prompts::save_answer dialog_prompts::ask_yes_no_save(QWidget* parent, const QString& text,
                                                          icon kind) {
    QMessageBox box(box_icon(kind), message_title, text,
                    QMessageBox::Save | QMessageBox::Yes | QMessageBox::No, parent);
    // As the plain question: Enter and Escape change nothing.
    box.setDefaultButton(QMessageBox::No);
    // Named outright so that closing the box counts as No and returns cancel.
    box.setEscapeButton(QMessageBox::No);
    switch (box.exec()) {
    case QMessageBox::Save:
        return save_answer::save;
    case QMessageBox::Yes:
        return save_answer::discard;
    default:
        return save_answer::cancel;
    }
}

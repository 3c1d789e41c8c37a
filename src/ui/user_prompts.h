#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Every file dialog and message box of the windows goes through this, so the
// tests can answer them and read what was asked.
class user_prompts {
public:
    enum class icon { none, error, warning };

    virtual ~user_prompts() = default;

    // The folder the next file dialog starts in; prompts that show no dialog
    // may pass it over.
    virtual void set_folder(const QString& /*folder*/) {}
    // Open and save dialogs; an empty result means the user cancelled.
    virtual QString open_file(QWidget* parent, const QString& title, const QString& filter,
                              const QString& default_suffix, const QString& initial_name) = 0;
    virtual QString save_file(QWidget* parent, const QString& title, const QString& filter,
                              const QString& default_suffix, const QString& initial_name) = 0;
    // Several files to open at once, in the order chosen; empty when cancelled.
    virtual QStringList open_files(QWidget* parent, const QString& title, const QString& filter,
                                   const QString& initial_name) = 0;
    // A message with an OK button.
    virtual void message(QWidget* parent, const QString& text, icon kind = icon::none) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool ask_yes_no(QWidget* parent, const QString& text, icon kind = icon::none) = 0;
    // A question with Save, Discard and Cancel.
    enum class save_answer { save, discard, cancel };
    virtual save_answer ask_save_discard_cancel(QWidget* parent, const QString& text) = 0;
    // Why a file is refused, with "Add anyway" and Cancel (the default);
    // true for Add anyway. Prompts without such a box ask Yes or No.
    virtual bool ask_add_anyway(QWidget* parent, const QString& text) {
        return ask_yes_no(parent, text, icon::warning);
    }
    // A folder to open; empty when cancelled. Prompts without a folder
    // dialog answer as for a file.
    virtual QString open_folder(QWidget* parent, const QString& title) {
        return open_file(parent, title, QString(), QString(), QString());
    }
    // A Yes and No question with Save as a third answer, for saving first:
    // save, discard for Yes, cancel for No. Prompts without such a box ask
    // Yes or No.
    virtual save_answer ask_yes_no_save(QWidget* parent, const QString& text, icon kind) {
        return ask_yes_no(parent, text, kind) ? save_answer::discard : save_answer::cancel;
    }
};

#pragma once

#include <QString>

class QWidget;

// Every file dialog and message box of the windows goes through this, so the
// tests can answer them and read what was asked.
class user_prompts {
public:
    enum class icon { none, error, warning };

    virtual ~user_prompts() = default;

    // Open and save dialogs; an empty result means the user cancelled.
    virtual QString open_file(QWidget* parent, const QString& title, const QString& filter,
                              const QString& default_suffix, const QString& initial_name) = 0;
    virtual QString save_file(QWidget* parent, const QString& title, const QString& filter,
                              const QString& default_suffix, const QString& initial_name) = 0;
    // A message with an OK button.
    virtual void message(QWidget* parent, const QString& text, icon kind = icon::none) = 0;
    // A question with Yes and No; true for Yes.
    virtual bool ask_yes_no(QWidget* parent, const QString& text, icon kind = icon::none) = 0;
};

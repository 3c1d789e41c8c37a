#pragma once

#include "user_prompts.h"

// The prompts of the running application: Qt's file dialogs and message
// boxes. The file dialogs start in the folder of the last file chosen.
class dialog_prompts : public user_prompts {
public:
    QString open_file(QWidget* parent, const QString& title, const QString& filter,
                      const QString& default_suffix, const QString& initial_name) override;
    QString save_file(QWidget* parent, const QString& title, const QString& filter,
                      const QString& default_suffix, const QString& initial_name) override;
    QStringList open_files(QWidget* parent, const QString& title, const QString& filter,
                           const QString& initial_name) override;
    void message(QWidget* parent, const QString& text, icon kind) override;
    bool ask_yes_no(QWidget* parent, const QString& text, icon kind) override;
    save_answer ask_save_discard_cancel(QWidget* parent, const QString& text) override;
    save_answer ask_yes_no_save(QWidget* parent, const QString& text, icon kind) override;
    bool ask_add_anyway(QWidget* parent, const QString& text) override;
    QString open_folder(QWidget* parent, const QString& title) override;

    // The folder the file dialogs start in; the window sets the one it
    // remembered for each dialog.
    QString folder() const { return m_folder; }
    void set_folder(const QString& folder) override { m_folder = folder; }

private:
    QString choose_file(QWidget* parent, bool save, const QString& title, const QString& filter,
                        const QString& default_suffix, const QString& initial_name);

    QString m_folder;
};

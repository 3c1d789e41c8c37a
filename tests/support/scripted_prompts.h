#pragma once

#include "support/next_answer.h"
#include "ui/user_prompts.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

// Answers the windows' dialogs from a script and records what was asked.
// An unscripted file dialog is cancelled; an unscripted question is No, an
// unscripted save question Cancel.
class scripted_prompts : public user_prompts {
public:
    struct request {
        QString kind; // "open", "save", "message" or "question"
        QString text; // the title of a file dialog, the text of a message
        QString filter;
        QString default_suffix;
        QString initial_name;
        QString folder; // the folder a file dialog started in
    };

    void set_folder(const QString& folder) override { folder_now = folder; }
    QString open_file(QWidget*, const QString& title, const QString& filter,
                      const QString& default_suffix, const QString& initial_name) override {
        asked.push_back({"open", title, filter, default_suffix, initial_name, folder_now});
        return next_answer(file_answers);
    }
    QString save_file(QWidget*, const QString& title, const QString& filter,
                      const QString& default_suffix, const QString& initial_name) override {
        asked.push_back({"save", title, filter, default_suffix, initial_name, folder_now});
        return next_answer(file_answers);
    }
    // The next scripted list, else the next single file answer.
    QStringList open_files(QWidget*, const QString& title, const QString& filter,
                           const QString& initial_name) override {
        asked.push_back({"open files", title, filter, {}, initial_name, folder_now});
        if (!files_answers.empty())
            return next_answer(files_answers);
        const QString one = next_answer(file_answers);
        return one.isEmpty() ? QStringList() : QStringList{one};
    }
    save_answer ask_save_discard_cancel(QWidget*, const QString& text) override {
        asked.push_back({"save question", text, {}, {}, {}, {}});
        return next_answer(save_answers, save_answer::cancel);
    }
    // Save, discard for Yes, cancel for No; unscripted: No.
    save_answer ask_yes_no_save(QWidget*, const QString& text, icon) override {
        asked.push_back({"question with save", text, {}, {}, {}, {}});
        return next_answer(yes_no_save_answers, save_answer::cancel);
    }
    void message(QWidget*, const QString& text, icon) override {
        asked.push_back({"message", text, {}, {}, {}, {}});
    }
    bool ask_yes_no(QWidget*, const QString& text, icon) override {
        asked.push_back({"question", text, {}, {}, {}, {}});
        if (when_asked)
            when_asked();
        return next_answer(yes_no_answers, false);
    }

    // "kind: first line of the text" of everything asked, in order; the
    // lines below a message's first name the file and the reason.
    QStringList log() const {
        QStringList lines;
        for (const request& r : asked)
            lines << r.kind + ": " + r.text.section(QLatin1Char('\n'), 0, 0);
        return lines;
    }

    std::deque<QString> file_answers; // an empty string cancels
    std::deque<bool> yes_no_answers;
    std::deque<QStringList> files_answers;
    std::deque<save_answer> save_answers; // unscripted: cancel
    std::deque<save_answer> yes_no_save_answers; // unscripted: cancel (No)
    std::vector<request> asked;
    std::function<void()> when_asked; // runs as a Yes/No question is asked
    QString folder_now; // as the window last set it
};

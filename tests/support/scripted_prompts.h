#pragma once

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
        return next(file_answers);
    }
    QString save_file(QWidget*, const QString& title, const QString& filter,
                      const QString& default_suffix, const QString& initial_name) override {
        asked.push_back({"save", title, filter, default_suffix, initial_name, folder_now});
        return next(file_answers);
    }
    // The next scripted list, else the next single file answer.
    QStringList open_files(QWidget*, const QString& title, const QString& filter,
                           const QString& initial_name) override {
        asked.push_back({"open files", title, filter, {}, initial_name, folder_now});
        if (!files_answers.empty()) {
            QStringList answer = files_answers.front();
            files_answers.pop_front();
            return answer;
        }
        const QString one = next(file_answers);
        return one.isEmpty() ? QStringList() : QStringList{one};
    }
    save_answer ask_save_discard_cancel(QWidget*, const QString& text) override {
        asked.push_back({"save question", text, {}, {}, {}, {}});
        if (save_answers.empty())
            return save_answer::cancel;
        const save_answer answer = save_answers.front();
        save_answers.pop_front();
        return answer;
    }
    // Save, discard for Yes, cancel for No; unscripted: No.
    save_answer ask_yes_no_save(QWidget*, const QString& text, icon) override {
        asked.push_back({"question with save", text, {}, {}, {}, {}});
        if (yes_no_save_answers.empty())
            return save_answer::cancel;
        const save_answer answer = yes_no_save_answers.front();
        yes_no_save_answers.pop_front();
        return answer;
    }
    void message(QWidget*, const QString& text, icon) override {
        asked.push_back({"message", text, {}, {}, {}, {}});
    }
    bool ask_yes_no(QWidget*, const QString& text, icon) override {
        asked.push_back({"question", text, {}, {}, {}, {}});
        if (when_asked)
            when_asked();
        if (yes_no_answers.empty())
            return false;
        const bool answer = yes_no_answers.front();
        yes_no_answers.pop_front();
        return answer;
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

private:
    static QString next(std::deque<QString>& answers) {
        if (answers.empty())
            return {};
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

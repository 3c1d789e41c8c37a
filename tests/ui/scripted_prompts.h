#pragma once

#include "ui/user_prompts.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

// Answers the windows' dialogs from a script and records what was asked.
// An unscripted file dialog is cancelled; an unscripted question is No.
class scripted_prompts : public user_prompts {
public:
    struct request {
        QString kind; // "open", "save", "message" or "question"
        QString text; // the title of a file dialog, the text of a message
        QString filter;
        QString default_suffix;
        QString initial_name;
    };

    QString open_file(QWidget*, const QString& title, const QString& filter,
                      const QString& default_suffix, const QString& initial_name) override {
        asked.push_back({"open", title, filter, default_suffix, initial_name});
        return next(file_answers);
    }
    QString save_file(QWidget*, const QString& title, const QString& filter,
                      const QString& default_suffix, const QString& initial_name) override {
        asked.push_back({"save", title, filter, default_suffix, initial_name});
        return next(file_answers);
    }
    void message(QWidget*, const QString& text, icon) override {
        asked.push_back({"message", text, {}, {}, {}});
    }
    bool ask_yes_no(QWidget*, const QString& text, icon) override {
        asked.push_back({"question", text, {}, {}, {}});
        if (yes_no_answers.empty())
            return false;
        const bool answer = yes_no_answers.front();
        yes_no_answers.pop_front();
        return answer;
    }

    // "kind: text" of everything asked, in order.
    QStringList log() const {
        QStringList lines;
        for (const request& r : asked)
            lines << r.kind + ": " + r.text;
        return lines;
    }

    std::deque<QString> file_answers; // an empty string cancels
    std::deque<bool> yes_no_answers;
    std::vector<request> asked;

private:
    static QString next(std::deque<QString>& answers) {
        if (answers.empty())
            return {};
        QString answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

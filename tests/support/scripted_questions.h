#pragma once

#include "document/document_questions.h"
#include "support/next_answer.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

// Answers the league document's questions from a script and records them:
// "in use: PATH" and "changed: PATH". An unscripted question is No.
class scripted_questions : public document_questions {
public:
    bool try_again_while_in_use(const std::string& path) override {
        return answer("in use: " + path);
    }
    bool overwrite_changed_file(const std::string& path) override {
        return answer("changed: " + path);
    }

    std::deque<bool> answers;
    std::vector<std::string> asked;
    std::function<void()> when_asked; // runs as each question is asked

private:
    bool answer(std::string question) {
        asked.push_back(std::move(question));
        if (when_asked)
            when_asked();
        return next_answer(answers, false);
    }
};

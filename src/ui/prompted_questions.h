#pragma once

#include "document/document_questions.h"

class QWidget;
class user_prompts;

// The league document's questions, asked in message boxes over a window.
class prompted_questions : public document_questions {
public:
    prompted_questions(user_prompts& prompts, QWidget* parent) : m_prompts(prompts), m_parent(parent) {}

    bool try_again_while_in_use(const std::string& path) override;
    bool overwrite_changed_file(const std::string& path) override;

private:
    user_prompts& m_prompts;
    QWidget* m_parent;
};

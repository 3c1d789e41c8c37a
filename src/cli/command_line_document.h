#pragma once

#include "document/document_questions.h"
#include "document/league_document.h"

// The league document as the command line drives it: nobody is asked, the
// lock waits its while and then gives up, and a command ends after one save,
// so no steps back are kept.
class command_line_document {
public:
    command_line_document();

    league_document& operator*() noexcept { return m_document; }
    league_document* operator->() noexcept { return &m_document; }

private:
    // The lock a command holds from its read to its write keeps out every
    // program that takes it, so the file it saves over is the one it read.
    class answers : public document_questions {
    public:
        bool try_again_while_in_use(const std::string&) override { return false; }
        bool overwrite_changed_file(const std::string&) override { return true; }
    };

    answers m_answers;
    league_document m_document;
};

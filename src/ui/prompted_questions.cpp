/*
 * Turns each question of the league document into a yes/no warning box over the parent window and
 * returns the user's answer unchanged.
 */
#include "prompted_questions.h"

#include "file_names.h"
#include "user_prompts.h"

#include <QFileInfo>

namespace {

const QString changed_question =
    QStringLiteral("The stats file was changed by another program since it was opened or saved.  "
                   "Overwrite ?");
const QString in_use_question =
    QStringLiteral("%1 is in use by another program, which may be saving it.  Try again ?");

} // namespace

bool prompted_questions::try_again_while_in_use(const std::string& path) {
    // Only the last part of the path goes into the text: for /home/a/cup.dat the user reads
    // cup.dat.
    return m_prompts.ask_yes_no(m_parent,
                                in_use_question.arg(QFileInfo(qt_file_name(path)).fileName()),
                                user_prompts::icon::warning);
}

bool prompted_questions::overwrite_changed_file(const std::string&) {
    return m_prompts.ask_yes_no(m_parent, changed_question, user_prompts::icon::warning);
}

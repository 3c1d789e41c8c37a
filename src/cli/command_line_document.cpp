/*
 * Ties a league document to new_league and to m_answers, which is declared first and so outlives
 * it.
 */
#include "cli/command_line_document.h"

#include "cli/league_lifetime.h"
#include "files/league_lock.h"
#include "model/grelt_statistics.h"

command_line_document::command_line_document() : m_document(m_answers, new_league) {
    m_document.keep_no_steps_back();
    m_document.save_over_changes();
    m_document.set_lock_wait(league_lock_wait);
}

/*
 * Words the complaints of the commands as single lines on the stream the caller passes in; only
 * the check of the first argument also returns a verdict.
 */
#include "cli/add_checks.h"

#include "cli/league_loading.h"
#include "files/team_file_week.h"

bool league_comes_first(const std::string& league_path, const std::string& usage,
                        std::ostream& err) {
    // True means only "not recognised as a team file"; whether the path holds a readable league is
    // not checked here.
    if (!is_team_file(league_path))
        return true;
    err << "grelt-stats: " << shown_path(league_path)
        << " is a team file: the league file comes first (" << usage << ")\n";
    return false;
}

void report_outcome(std::ostream& err, const document_outcome& outcome) {
    err << "grelt-stats: " << outcome_text(outcome, shown_path(outcome.file)) << '\n';
}

void report_warning(std::ostream& err, const std::string& warning) {
    err << "grelt-stats: warning: " << warning << '\n';
}

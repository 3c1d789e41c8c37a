/*
 * Turns the outcome of a document operation into lines for the user, where an empty text means
 * there is nothing to report.
 */
#include "document/document_outcome.h"

#include "views/week_refusal.h"

std::string outcome_text(const document_outcome& outcome, const std::string& shown_file) {
    switch (outcome.state) {
    case document_outcome::status::done:
        return {};
    case document_outcome::status::refused:
        return week_refusal(outcome.week, shown_file);
    case document_outcome::status::declined:
        // A lock given up on says why; a cancel says nothing.
        if (outcome.result.reason.empty())
            return {};
        break;
    case document_outcome::status::failed:
        break;
    }
    // Without a reason this gives "FILE: failed"; a declined outcome gets here only with a reason.
    return shown_file + ": " + (outcome.result.reason.empty() ? "failed" : outcome.result.reason);
}

std::string missing_week_text(const std::string& shown_file) {
    return "a week may be missing before " + shown_file;
}

// Gives one line for each added week flagged as following a gap, in the order of outcome.added;
// shown turns the stored path into the name displayed.
std::vector<std::string> warning_lines(const document_outcome& outcome,
                                       const std::function<std::string(const std::string&)>& shown) {
    std::vector<std::string> lines;
    for (const added_week& week : outcome.added)
        if (week.week_missing_before)
            lines.push_back(missing_week_text(shown(week.file)));
    return lines;
}

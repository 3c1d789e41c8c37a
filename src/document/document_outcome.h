#pragma once

#include "files/file_result.h"
#include "model/week_order.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

// A week a command of the league document added: the team file, where the
// league stood after it (the week as the title counts it), and whether a
// week may be missing before it (see week_may_be_missing): it is added all
// the same, with a warning.
struct added_week {
    std::string file;
    int season = 0;
    int season_week = 0;
    bool week_missing_before = false;
};

// How a command of the league document ended: done, declined by an answer
// (or a cancel) with nothing changed, refused because a team file is not
// the league's next week, or failed on one file for a reason.
struct document_outcome {
    enum class status { done, declined, refused, failed };

    status state = status::done;
    std::string file;      // the file that was refused or failed; "" otherwise
    file_result result;    // why it failed
    week_comparison week;  // why it was refused
    std::vector<added_week> added; // done: the weeks added, in order

    explicit operator bool() const noexcept { return state == status::done; }
    bool declined() const noexcept { return state == status::declined; }
    bool refused() const noexcept { return state == status::refused; }

    static document_outcome done() { return {}; }
    static document_outcome declined_by_user() { return {status::declined, {}, {}, {}, {}}; }
    static document_outcome failure(std::string file, file_result result) {
        return {status::failed, std::move(file), std::move(result), {}, {}};
    }
    static document_outcome not_next(std::string file, week_comparison week) {
        return {status::refused, std::move(file), {}, std::move(week), {}};
    }
};

// What a refused, failed or declined outcome says, the file named as
// shown_file (a name, or a path as the caller shows it): "FILE: REASON",
// or why the week is not the next one. "" for done, and for a plain cancel.
std::string outcome_text(const document_outcome& outcome, const std::string& shown_file);

// The warning for an added week after which one may be missing, the file
// named as shown_file: "a week may be missing before FILE".
std::string missing_week_text(const std::string& shown_file);

// The warnings of a done outcome, one line per week after which one may be
// missing, each file named as shown names it.
std::vector<std::string> warning_lines(const document_outcome& outcome,
                                       const std::function<std::string(const std::string&)>& shown);

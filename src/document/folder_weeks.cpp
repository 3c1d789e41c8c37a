/*
 * Finds the team files in some folders that are new weeks of a league, adds them as one batch and,
 * for a league file, saves the result. A search gives new_weeks, add_found_weeks turns that into
 * folder_weeks, and sync_league_file wraps both in opening, locking and saving. The search needs
 * no lock; the lock is taken only once there are weeks to write. The text functions at the end
 * word the skipped files and warnings for the callers.
 */
#include "document/folder_weeks.h"

#include "document/add_plan.h"
#include "files/file_stamp.h"
#include "model/grelt_statistics.h"
#include "views/week_refusal.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The outcome's status is failed rather than refused: the file could not be read, whereas refused
// is for a week that does not come next.
document_outcome refusal_of(const new_weeks& found) {
    return document_outcome::failure(found.refused_file, found.read_failure);
}

// The league file at path, which stands as stamp, open in the document.
document_outcome open_league_file(league_document& document, const std::string& path,
                                  const file_stamp& stamp) {
    // The open league stands in for the file only with the same path, no unsaved change and an
    // equal stamp. Should one of these differ, the file is read again, so weeks are not added to
    // an outdated league.
    if (document.league() != nullptr && document.path() == path && !document.changed() &&
        document.stamp() == stamp)
        return document_outcome::done();
    if (stamp.exists)
        return document.import(path);
    document.start_new_league();
    return document_outcome::done();
}

// Lets go of the league file's lock however the sync ends.
struct lock_release {
    league_document& document;
    ~lock_release() { document.release_lock(); }
};

} // namespace

new_weeks find_new_weeks(const league_document& document, const std::vector<std::string>& folders,
                         week_games_memory* memory) {
    const grelt_statistics* league = document.league();
    const week_games games = league != nullptr ? games_of(*league) : week_games();
    // A file of another league in the folder is skipped and named, as a
    // damaged one is: refusing the batch for it would hold back the league's
    // own weeks for as long as it lies there. Its games must not order the
    // others, so the folder is read again without it.
    week_games_memory this_round;
    // A memory is needed even when the caller gives none: it is what keeps a file of another
    // league out of the next pass.
    week_games_memory& seen = memory != nullptr ? *memory : this_round;
    std::vector<skipped_file> skipped;
    for (;;) {
        new_weeks found = find_new_weeks(games, folders, &seen);
        skipped.insert(skipped.end(), std::make_move_iterator(found.skipped.begin()),
                       std::make_move_iterator(found.skipped.end()));
        // A refused search has no weeks worth comparing; the empty list finds no stranger, so the
        // refusal is returned by the same way out as a good result.
        const std::vector<week_comparison> compared =
            found.refused() ? std::vector<week_comparison>() : compare_players(league, found.weeks);
        const auto stranger = std::find_if(compared.begin(), compared.end(), [](const auto& week) {
            return week.order == week_order::another_league;
        });
        if (stranger == compared.end()) {
            found.skipped = std::move(skipped);
            return found;
        }
        // compared holds one entry per week in the same order, so the stranger's position is also
        // its index in found.weeks. With 4 weeks and the stranger at index 2, the third file is
        // left out and the search runs again.
        const std::string& path = found.weeks[stranger - compared.begin()].path;
        // Worded without a file name, and cleared of leading blanks, because skipped_text puts the
        // name in front later.
        std::string reason = week_refusal(*stranger, "");
        reason.erase(0, reason.find_first_not_of(' '));
        seen.remember_skipped(path);
        skipped.push_back(
            {path, file_result::failure(file_problem::wrong_kind, std::move(reason)), *stranger});
    }
}

folder_weeks add_found_weeks(league_document& document, const new_weeks& found,
                             const league_document::add_progress& progress) {
    folder_weeks outcome;
    outcome.already_in_league = found.already_in_league;
    outcome.skipped = found.skipped;
    if (found.refused()) {
        outcome.outcome = refusal_of(found);
        return outcome;
    }
    // The batch's weeks are in the order of their games; one of another
    // league among them refuses it, as a foreign file does.
    const std::vector<week_comparison> strangers = compare_players(document.league(), found.weeks);
    // The first week that is not next refuses the whole batch before anything is merged, whether
    // it is of another league or merely out of order.
    for (std::size_t i = 0; i < strangers.size(); ++i)
        if (strangers[i].order != week_order::next) {
            outcome.outcome = document_outcome::not_next(found.weeks[i].path, strangers[i]);
            return outcome;
        }
    // With no weeks the outcome stays done, which nothing_new() relies on; league_document::add
    // would answer an empty list with declined.
    if (!found.weeks.empty())
        outcome.outcome = document.add(found.weeks, progress);
    return outcome;
}

std::string skipped_text(const std::string& shown_file, const file_result& why) {
    std::string reason = why.problem == file_problem::too_short ? "not a whole team file"
                                                                : why.reason;
    // Said of the file: "is damaged (...)" becomes "damaged (...)".
    if (reason.starts_with("is "))
        reason.erase(0, 3);
    return "skipped " + shown_file + ": " + reason;
}

std::string skipped_text(const std::string& shown_file, const skipped_file& file) {
    // The order is looked at first: a team gone back is explained from its games, and the reason
    // in why is used for the other files.
    if (file.order.order == week_order::older)
        return "skipped " + shown_file + ": " + team_gone_back_text(file.order);
    return skipped_text(shown_file, file.why);
}

std::vector<std::string> note_lines(const folder_weeks& weeks,
                                    const std::function<std::string(const std::string&)>& shown) {
    std::vector<std::string> lines;
    for (const skipped_file& file : weeks.skipped)
        lines.push_back(skipped_text(shown(file.path), file));
    for (std::string& warning : warning_lines(weeks.outcome, shown))
        lines.push_back(std::move(warning));
    return lines;
}

folder_weeks add_new_weeks(league_document& document, const std::vector<std::string>& folders,
                           const league_document::add_progress& progress,
                           week_games_memory* memory) {
    return add_found_weeks(document, find_new_weeks(document, folders, memory), progress);
}

folder_weeks sync_league_file(league_document& document, const std::string& league_path,
                              const std::vector<std::string>& folders, week_games_memory* memory) {
    folder_weeks outcome;
    // Stamped before the file is read, so that a save by another program during the reading or the
    // search shows as a difference once the lock is held.
    file_stamp read_stamp = stamp_file(league_path);
    if (outcome.outcome = open_league_file(document, league_path, read_stamp); !outcome.outcome)
        return outcome;
    new_weeks found = find_new_weeks(document, folders, memory);
    // Without weeks to add this changes nothing and only puts the search's findings into a
    // folder_weeks, so the league file is neither locked nor written.
    if (found.refused() || found.weeks.empty())
        return add_found_weeks(document, found);

    const lock_release release{document};
    // Filled in early so that the returns below, on a lock or a reading that fails, still carry
    // the skipped files.
    outcome.skipped = found.skipped;
    if (outcome.outcome = document.hold_lock(league_path); !outcome.outcome)
        return outcome;
    // From here on the lock is held. An equal stamp means the weeks found still follow the league
    // on disk; otherwise both the league and the weeks are out of date and are fetched again.
    if (file_stamp now = stamp_file(league_path, &read_stamp); now != read_stamp) {
        if (outcome.outcome = open_league_file(document, league_path, now); !outcome.outcome)
            return outcome;
        // With memory, the files skipped are named only the first time.
        std::vector<skipped_file> skipped = std::move(found.skipped);
        found = find_new_weeks(document, folders, memory);
        found.skipped.insert(found.skipped.begin(), std::make_move_iterator(skipped.begin()),
                             std::make_move_iterator(skipped.end()));
        if (found.refused() || found.weeks.empty())
            return add_found_weeks(document, found);
    }
    outcome = add_found_weeks(document, found);
    // Saved only after a complete add. save_as sees that the lock for this path is held and takes
    // no second one. When the save fails, its outcome replaces the add's, so no week is reported
    // as added.
    if (outcome.outcome)
        if (document_outcome saved = document.save_as(league_path); !saved)
            outcome.outcome = std::move(saved);
    return outcome;
}

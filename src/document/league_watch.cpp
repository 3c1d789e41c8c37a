/*
 * Turns what the folder watch reports into weeks of the document's league. A file written whole
 * sets off a search of the whole folder, not an add of that file alone. check and catch_up both go
 * through add, and they share m_known so that files settled in one round are passed over in later
 * ones.
 */
#include "document/league_watch.h"

#include "document/league_document.h"
#include "model/grelt_statistics.h"

#include <algorithm>
#include <iterator>
#include <utility>

league_watch::league_watch(league_document& document, std::string folder, std::string league_file)
    : m_document(document), m_files(std::move(folder)), m_league_file(std::move(league_file)) {}

league_watch::round league_watch::check(clock::time_point now) {
    team_file_watch::news news = m_files.check(now);
    // Named here with the reason they are no week, and remembered, so the
    // search for new weeks passes them over without a word.
    std::vector<skipped_file> given_up;
    // A given-up file that does read as a week is not remembered, so a search can still add it.
    for (const std::string& path : news.given_up) {
        team_file_week week;
        if (file_result read = load_team_week(path, week); !read) {
            m_known.remember_skipped(path);
            given_up.push_back({path, std::move(read), {}});
        }
    }
    round result;
    if (!news.whole.empty())
        result = add(std::move(news.whole));
    result.given_up = std::move(news.given_up);
    std::vector<skipped_file>& skipped = result.weeks.skipped;
    // Comes after add, whose round replaces result whole; the given-up files then stand ahead of
    // those the search skipped.
    skipped.insert(skipped.begin(), std::make_move_iterator(given_up.begin()),
                   std::make_move_iterator(given_up.end()));
    return result;
}

league_watch::round league_watch::catch_up() {
    return add({});
}

void league_watch::wait(std::chrono::milliseconds most) {
    m_files.wait(most);
}

// written only serves to explain what was not added: with a and b written and only a added, b goes
// into already_in_league unless m_known has it as skipped or told.
league_watch::round league_watch::add(std::vector<std::string> written) {
    round result;
    result.looked = true;
    const std::vector<std::string> folders{folder()};
    result.weeks = m_league_file.empty()
                       ? add_new_weeks(m_document, folders, {}, &m_known)
                       : sync_league_file(m_document, m_league_file, folders, &m_known);
    const document_outcome& outcome = result.weeks.outcome;
    // After a failed outcome, nothing is reported as already held and the site is not published
    // again.
    if (!outcome)
        return result;
    // A file written but not added is one the league holds, unless it was
    // skipped (named then, or once before).
    for (std::string& path : written)
        if (std::none_of(outcome.added.begin(), outcome.added.end(),
                         [&](const added_week& week) { return week.file == path; }) &&
            !m_known.skipped(path) && !m_known.told(path))
            result.already_in_league.push_back(std::move(path));
    if (!outcome.added.empty() && !m_document.published_folder().empty())
        result.published = m_document.publish_again();
    return result;
}

std::string not_whole_text(const std::string& shown_file) {
    // The file is not read here; the reason is fixed.
    return skipped_text(shown_file, file_result::failure(file_problem::too_short, {}));
}

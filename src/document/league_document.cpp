/*
 * Holds the open league and carries out the commands that change, save and publish it. Changes are
 * entered in m_history, as a serialized snapshot where stepping back is possible, and the
 * listeners are told once the new state is in place. m_path and m_stamp tie the league to the file
 * it was read from or saved to, and m_blank marks a new league that still counts as none. Adding
 * works on a copy or in place, depending on m_steps_back. Saving runs under a lock, either one
 * taken for that save or one held beforehand through hold_lock.
 */
#include "document/league_document.h"

#include "document/document_questions.h"
#include "files/league_file.h"
#include "files/team_file_reader.h"
#include "files/team_file_week.h"
#include "document/league_preload.h"
#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "model/week_order.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The week just merged from file into league, whose teams stood at before.
added_week merged_week(const std::string& file, const grelt_statistics& league,
                       const week_games& before) {
    // before has to be taken ahead of the merge: a missing week shows only in comparing the teams'
    // games before and after it.
    return {file, league.season, league.season_week, week_may_be_missing(before, league)};
}

} // namespace

league_document::league_document(document_questions& questions, league_maker make)
    : m_questions(questions), m_make(std::move(make)) {}

grelt_statistics_ptr league_document::new_league() const {
    return m_make ? m_make() : grelt_statistics_ptr(new grelt_statistics);
}

grelt_statistics& league_document::start_league() {
    if (!m_league) {
        m_league = new_league();
        // snapshot_now treats a blank league as no league, so undoing the first weeks added leads
        // back to having none open.
        m_blank = true;
    }
    return *m_league;
}

void league_document::start_new_league() {
    // Has to come before m_league is replaced, since it takes its snapshot from the league still
    // open.
    record_change();
    m_league = new_league();
    m_blank = true;
    // With the path cleared, save() refuses until save_as has given the new league a file.
    m_path.clear();
    m_stamp = file_stamp();
    tell(change::league_replaced);
}

void league_document::tell(change what) const {
    for (const listener& told : m_listeners)
        told(what);
}

add_plan league_document::plan_add(const std::vector<std::string>& team_files) const {
    add_plan plan = read_team_files(team_files);
    // Weeks are compared only when every file was read; after a failure the plan carries just that
    // failure in read.
    if (plan.readable())
        plan.not_next = weeks_not_next(m_league.get(), plan.weeks);
    return plan;
}

document_outcome league_document::add(const add_plan& plan, week_check check,
                                      const add_progress& progress) {
    if (!plan.readable())
        return plan.read;
    // The league may have moved on since the plan was made.
    if (check == week_check::next_only)
        if (std::vector<document_outcome> refused = weeks_not_next(m_league.get(), plan.weeks);
            !refused.empty())
            return std::move(refused.front());
    return add(plan.weeks, progress);
}

// Returns false only when the league cannot be serialized. An empty snapshot with true is a valid
// state, meaning no league, and step turns it back into a null m_league.
bool league_document::snapshot_now(undo_history::snapshot& state) const {
    if (!m_league || m_blank) {
        state.reset();
        return true;
    }
    std::vector<std::uint8_t> bytes;
    if (!serialize_league(*m_league, bytes))
        return false;
    state = std::move(bytes);
    return true;
}

void league_document::record_change() {
    // Without steps back the league is not serialized at all; the history just notes that a change
    // was made which cannot be undone.
    if (!m_steps_back) {
        m_history.record_without_way_back();
        return;
    }
    undo_history::snapshot before;
    // A league whose texts cannot be written has nothing to go back to.
    if (snapshot_now(before))
        m_history.record(std::move(before));
    else
        m_history.record_without_way_back();
}

// Reads each file at the moment it is merged, while the overload below takes weeks read
// beforehand. Neither checks the order of the weeks; that is left to the plan's check or to the
// caller.
document_outcome league_document::add(const std::vector<std::string>& team_files,
                                      const add_progress& progress) {
    return add_each(
        team_files.size(), [&](std::size_t i) { return team_files[i]; },
        [&](grelt_statistics& league, std::size_t i) { return add_team_file(league, team_files[i]); },
        progress);
}

document_outcome league_document::add(const std::vector<team_file_week>& weeks,
                                      const add_progress& progress) {
    return add_each(
        weeks.size(), [&](std::size_t i) { return weeks[i].path; },
        [&](grelt_statistics& league, std::size_t i) { return merge_team_week(league, weeks[i]); },
        progress);
}

document_outcome league_document::add_each(
    std::size_t total, const std::function<std::string(std::size_t)>& file,
    const std::function<file_result(grelt_statistics&, std::size_t)>& merge,
    const add_progress& progress) {
    // Returns before start_league, so an empty list does not open a blank league.
    if (total == 0)
        return document_outcome::declined_by_user();
    start_league();
    if (!m_steps_back)
        return add_in_place(total, file, merge, progress);
    // The weeks go into a copy of the league, which replaces it only when
    // every file was added: a failure or a cancel leaves it as it was.
    std::vector<std::uint8_t> bytes;
    // The copy is made by writing the league to bytes and parsing them into a second one. The same
    // bytes serve below as the undo snapshot, which saves serializing the league twice.
    grelt_statistics_ptr batch = new_league();
    file_result copied = serialize_league(*m_league, bytes);
    if (copied)
        copied = parse_league(bytes, *batch);
    if (!copied)
        return document_outcome::failure(file(0), copied);
    document_outcome outcome = document_outcome::done();
    for (std::size_t i = 0; i < total; ++i) {
        // progress is called before each file and once more after the last, and false cancels. For
        // 3 files it gets 0, 1 and 2 with a name, then 3 of 3 with an empty one, the last chance
        // to cancel before the league is replaced.
        if (progress && !progress(i, total, file(i)))
            return document_outcome::declined_by_user();
        const week_games before = games_of(*batch);
        if (const file_result added = merge(*batch, i); !added)
            return document_outcome::failure(file(i), added);
        outcome.added.push_back(merged_week(file(i), *batch, before));
    }
    if (progress && !progress(total, total, std::string()))
        return document_outcome::declined_by_user();
    undo_history::snapshot before;
    // bytes still describes the league before the batch, because the merges went into the copy.
    // For a blank league the snapshot stays empty, so an undo closes the league.
    if (!m_blank)
        before = std::move(bytes);
    m_history.record(std::move(before));
    m_league = batch;
    m_blank = false;
    tell(change::weeks_added);
    return outcome;
}

// Merges straight into the open league, sparing the copy and the snapshot. The price is that a
// failure or cancel partway cannot be taken back, so the league is then dropped altogether.
document_outcome league_document::add_in_place(
    std::size_t total, const std::function<std::string(std::size_t)>& file,
    const std::function<file_result(grelt_statistics&, std::size_t)>& merge,
    const add_progress& progress) {
    document_outcome outcome = document_outcome::done();
    for (std::size_t i = 0; i < total && outcome; ++i) {
        const week_games before = games_of(*m_league);
        if (progress && !progress(i, total, file(i)))
            outcome = document_outcome::declined_by_user();
        else if (const file_result added = merge(*m_league, i); !added)
            outcome = document_outcome::failure(file(i), added);
        else
            outcome.added.push_back(merged_week(file(i), *m_league, before));
    }
    if (outcome && progress && !progress(total, total, std::string()))
        outcome = document_outcome::declined_by_user();
    if (!outcome) {
        // A league holding only part of the batch must not stay open, or a later save could write
        // it. With none open, the next sync_league_file reads its file afresh.
        m_league = grelt_statistics_ptr();
        m_blank = false;
        tell(change::league_replaced);
        return outcome;
    }
    m_history.record_without_way_back();
    m_blank = false;
    tell(change::weeks_added);
    return outcome;
}

document_outcome league_document::import(const std::string& path) {
    // The file is read into a league of its own: the open league is replaced
    // only by a file read whole, never lost to a damaged file.
    grelt_statistics_ptr imported;
    file_stamp read;
    // A league already read ahead for this path is used with the stamp that came with it. A
    // failure met while reading ahead is returned as it is, without a second try.
    if (std::optional<league_preload::read_league> early =
            m_read_ahead != nullptr ? m_read_ahead->take(path) : std::nullopt) {
        if (!early->result)
            return document_outcome::failure(path, early->result);
        imported = early->league;
        read = early->stamp;
    } else {
        imported = new_league();
        if (const file_result read_whole =
                import_league(*imported, path, m_stamps ? &read : nullptr);
            !read_whole)
            return document_outcome::failure(path, read_whole);
    }
    adopt(imported, path, read);
    return document_outcome::done();
}

void league_document::adopt(grelt_statistics_ptr league, const std::string& path,
                            const file_stamp& stamp) {
    // The order matters: the old league is recorded while it is still open, and mark_saved comes
    // after that, so the state marked as saved is the imported one.
    record_change();
    m_league = std::move(league);
    m_blank = false;
    m_stamp = stamp;
    m_path = path;
    m_history.mark_saved();
    tell(change::league_replaced);
}

document_outcome league_document::save() {
    if (m_path.empty())
        return document_outcome::failure(m_path, file_result::failure(file_problem::cannot_write,
                                                                      "no league file yet"));
    return save_as(m_path);
}

document_outcome league_document::save_as(const std::string& path) {
    if (!m_league)
        return document_outcome::failure(path, file_result::failure(file_problem::cannot_write,
                                                                    "no league to save"));
    // A lock held through hold_lock serves only the path it was taken for; a save to another path
    // takes a lock of its own below.
    if (m_lock.held() && m_locked_path == path)
        return write_under_lock(path);
    // Held from the check to the save, so no other program saves in between.
    league_lock lock;
    if (document_outcome taken = take_lock(lock, path); !taken)
        return taken;
    return write_under_lock(path);
}

document_outcome league_document::take_lock(league_lock& lock, const std::string& path) {
    // While another program holds the league, the questions say whether to
    // try again; the window waits for nobody, so it never stands still.
    for (file_result locked = lock.take(path, m_lock_wait); !locked;
         locked = lock.take(path, m_lock_wait)) {
        if (locked.problem != file_problem::in_use)
            return document_outcome::failure(path, locked);
        // Declined, with the reason for those who report it.
        if (!m_questions.try_again_while_in_use(path))
            return {document_outcome::status::declined, path, locked, {}, {}};
    }
    return document_outcome::done();
}

// The caller must hold the lock for path and have a league open; save_as sees to both. Path, stamp
// and saved mark change only after a successful export, so a failed save leaves the document tied
// to its former file.
document_outcome league_document::write_under_lock(const std::string& path) {
    if (m_look_before_saving && file_changed_since(path, m_stamp) &&
        !m_questions.overwrite_changed_file(path))
        return document_outcome::declined_by_user();
    file_stamp saved_stamp;
    if (const file_result saved =
            export_league(*m_league, path, m_stamps ? &saved_stamp : nullptr);
        !saved)
        return document_outcome::failure(path, saved);
    // Takes the stamp of the file just written, so that with m_stamps on, the next save does not
    // mistake this one for a change by another program.
    m_stamp = saved_stamp;
    m_path = path;
    m_history.mark_saved();
    tell(change::saved);
    return document_outcome::done();
}

document_outcome league_document::hold_lock(const std::string& path) {
    // The document holds one lock at most, so the former goes first. As this also clears
    // m_locked_path, a failed attempt leaves no path that save_as could match.
    release_lock();
    if (document_outcome taken = take_lock(m_lock, path); !taken)
        return taken;
    m_locked_path = path;
    return document_outcome::done();
}

void league_document::release_lock() noexcept {
    m_lock.release();
    m_locked_path.clear();
}

document_outcome league_document::remove_player(const grelt_player_ptr& player) {
    // A null player, or a dead one not in this league, ends as declined with nothing changed and
    // no undo step. A living player gets a reason instead, because that refusal is worth showing.
    if (!player)
        return document_outcome::declined_by_user();
    if (!player->dead)
        return document_outcome::failure(
            player->name, file_result::failure(file_problem::cannot_write, "is not dead"));
    if (!m_league || std::find(m_league->players.begin(), m_league->players.end(), player) ==
                         m_league->players.end())
        return document_outcome::declined_by_user();
    record_change();
    m_league->remove_player(player);
    m_blank = false;
    tell(change::player_removed);
    return document_outcome::done();
}

published_site league_document::publish(const std::string& folder, const table_options& tables,
                                        std::string_view name) {
    if (!m_league)
        return {file_result::failure(file_problem::cannot_write, "no league to publish"), {}};
    published_site published = publish_league_site(*m_league, tables, name, folder, m_path);
    // Remembered only after a success, so a failed attempt elsewhere does not redirect
    // publish_again from the folder that last worked.
    if (published.result)
        publish_into(folder, tables);
    return published;
}

void league_document::publish_into(const std::string& folder, const table_options& tables) {
    m_published_folder = folder;
    m_published_tables = tables;
}

published_site league_document::publish_again() {
    if (m_published_folder.empty())
        return {file_result::failure(file_problem::cannot_write, "no report published yet"), {}};
    // The site keeps the name it was first given.
    return publish(m_published_folder, m_published_tables);
}

// Shared by undo and redo: it opens the target state and hands the present one to the other side
// of the history. Everything that can fail comes first, so a false return leaves league and
// history as they were. Path and stamp stay, since stepping changes the league but not its file.
bool league_document::step(const undo_history::snapshot* target, bool back) {
    if (target == nullptr)
        return false;
    grelt_statistics_ptr restored;
    // An empty target stands for no league, so restored stays null. Undoing the first weeks of a
    // new league ends here, and the snapshot of now is what lets redo bring them back.
    if (*target) {
        restored = new_league();
        if (!parse_league(**target, *restored))
            return false;
    }
    undo_history::snapshot now;
    if (!snapshot_now(now))
        return false;
    // target comes from m_history, so it is parsed in full above before these calls alter the
    // history.
    if (back)
        m_history.undone(std::move(now));
    else
        m_history.redone(std::move(now));
    m_league = restored;
    m_blank = false;
    tell(change::stepped);
    return true;
}

bool league_document::undo() {
    return step(m_history.next_undo(), true);
}

bool league_document::redo() {
    return step(m_history.next_redo(), false);
}

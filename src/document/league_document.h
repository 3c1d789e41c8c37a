#pragma once

#include "document/add_plan.h"
#include "document/document_outcome.h"
#include "document/undo_history.h"
#include "files/file_stamp.h"
#include "files/league_lock.h"
#include "model/model_pointers.h"
#include "views/league_report.h"
#include "views/table_types.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class document_questions;
class league_preload;
struct team_file_week;

// The open league and what belongs to it: the league file it was last read
// from or saved to and how that file stood then, whether it has changed
// since, and the steps back. Adding weeks, importing, saving (under the
// league's lock) and undoing go through here, for the window and the command
// line alike. Paths are as the file system spells them (see file_path.h).
// Listeners are told after each change, so no caller refreshes by hand.
class league_document {
public:
    // What changed; a listener is told once per change.
    enum class change {
        weeks_added,     // one add, of one week or several
        league_replaced, // another league (an import, or none left)
        stepped,         // undo or redo
        player_removed,
        saved, // only the saved state: the league is the same
    };
    using listener = std::function<void(change)>;

    // Makes each new league the document holds; by default a plain new one.
    using league_maker = std::function<grelt_statistics_ptr()>;
    // Called before each team file of an add (done files of total, next
    // names it) and once after the last (done == total, next ""); false
    // cancels the whole add.
    using add_progress =
        std::function<bool(std::size_t done, std::size_t total, const std::string& next)>;

    explicit league_document(document_questions& questions, league_maker make = {});

    // The open league; null when there is none.
    grelt_statistics* league() const noexcept { return m_league.get(); }
    const grelt_statistics_ptr& league_pointer() const noexcept { return m_league; }
    // The league file last read or saved, where save() writes; "" for none.
    const std::string& path() const noexcept { return m_path; }
    // Whether the league differs from what was last read or saved; no
    // league, or one just started, holds nothing to lose.
    // That file as it stood when last read or saved.
    const file_stamp& stamp() const noexcept { return m_stamp; }
    bool changed() const noexcept { return m_league && !m_blank && !m_history.at_saved(); }

    // Told after each change from now on, in the order they were added.
    void listen(listener told) { m_listeners.push_back(std::move(told)); }

    // An empty league when none is open, as the add command makes one before
    // it asks for files; it is no change of its own.
    grelt_statistics& start_league();
    // A new empty league in place of the open one, with no file yet: the
    // league file it was of is gone.
    void start_new_league();

    // Reads the team files and checks each against the open league (see
    // add_plan); nothing is changed.
    add_plan plan_add(const std::vector<std::string>& team_files) const;
    // Whether an add takes only the league's next weeks, or any week as it
    // is ("Add anyway", --force): the merge is the same.
    enum class week_check { next_only, any };
    // Adds the planned weeks in their order, checked again against the
    // league as it is now: with next_only, a week that is not the next
    // refuses the whole add, and nothing changes.
    document_outcome add(const add_plan& plan, week_check check, const add_progress& progress = {});

    // Adds the team files as the league's next weeks, in the order given,
    // starting a league when none is open. All or nothing: a file that fails,
    // or a cancel through progress, leaves the league as it was.
    document_outcome add(const std::vector<std::string>& team_files,
                         const add_progress& progress = {});
    // The same for team files already read, so a caller can check them
    // first; they are merged in the order given.
    document_outcome add(const std::vector<team_file_week>& weeks,
                         const add_progress& progress = {});
    // Reads the league file in place of the open league, which stays when the
    // file does not read whole. The league read is the saved state.
    document_outcome import(const std::string& path);
    // The same for a league already read from the file at path, which stood
    // as stamp then: a watch keeps its league from one round to the next
    // rather than read a big file again right after its own save.
    void adopt(grelt_statistics_ptr league, const std::string& path, const file_stamp& stamp);
    // Saves to path(): under the league's lock, asking before writing over a
    // file another program saved since. Fails when there is no such file.
    document_outcome save();
    // The same to another file, which becomes path().
    document_outcome save_as(const std::string& path);

    // Holds the lock of the league file at path until the document ends or
    // release_lock(), so that a read, a merge and the save form one step no
    // other program comes between.
    document_outcome hold_lock(const std::string& path);
    void release_lock() noexcept;
    // How long taking the lock waits for another program before the
    // questions are asked; the window does not wait at all.
    void set_lock_wait(std::chrono::milliseconds wait) noexcept { m_lock_wait = wait; }

    // Deletes a dead player from the league, one step to undo; a living
    // one is refused, and a player the league does not hold is no change.
    document_outcome remove_player(const grelt_player_ptr& player);
    // Back to the state before the last change, and forward again; false when
    // there is no such step. Stepping back to the saved state leaves nothing
    // changed; back to before the first week, no league at all.
    bool undo();
    bool redo();

    // A league file being read ahead at start; import() takes its result for
    // that very file instead of reading it again. It must outlive its use.
    void use_read_ahead(league_preload* read_ahead) noexcept { m_read_ahead = read_ahead; }

    // A document that ends after one save (the command line's) keeps no
    // steps back: an add then merges into the league itself instead of a
    // copy, which costs a big league twice its memory and time, and a failed
    // or cancelled add leaves no league rather than a half-merged one.
    void keep_no_steps_back() noexcept { m_steps_back = false; }
    // A document that writes over a changed league file all the same (the
    // command line's, which holds the lock from its read to its save) does
    // not look whether it changed: on a league read or saved seconds ago the
    // look reads the whole file again.
    void save_over_changes() noexcept { m_look_before_saving = false; }
    // The same for a command that ends with its one save (add): no stamp of
    // the file as read or written is taken, which hashes a big league's
    // bytes where the file's times are recent.
    void take_no_stamps() noexcept {
        m_look_before_saving = false;
        m_stamps = false;
    }

    // Writes the league's site into folder (see publish_league_site; name
    // "" keeps the site's name), which becomes the folder it is published to.
    published_site publish(const std::string& folder, const table_options& tables,
                           std::string_view name = {});
    // Where the site is to be published again from now on, without writing
    // it yet (a watch that publishes once it has added a week).
    void publish_into(const std::string& folder, const table_options& tables);
    // The folder the site was last published to, or is to be; "" for none.
    const std::string& published_folder() const noexcept { return m_published_folder; }
    // Writes the site again where it was published, as it was then.
    published_site publish_again();

private:
    grelt_statistics_ptr new_league() const;
    // The state now, for undo; false when the league cannot be written.
    bool snapshot_now(undo_history::snapshot& state) const;
    // A change is about to be made: the state now is kept for undo.
    void record_change();
    void tell(change what) const;
    bool step(const undo_history::snapshot* target, bool back);
    // The frame of both adds: merge(league, i) merges the i-th of total
    // files, named by file(i), into a copy that replaces the league at the end.
    document_outcome add_each(std::size_t total, const std::function<std::string(std::size_t)>& file,
                              const std::function<file_result(grelt_statistics&, std::size_t)>& merge,
                              const add_progress& progress);
    // The same straight into the league, for a document without steps back.
    document_outcome add_in_place(std::size_t total,
                                  const std::function<std::string(std::size_t)>& file,
                                  const std::function<file_result(grelt_statistics&, std::size_t)>& merge,
                                  const add_progress& progress);
    document_outcome write_under_lock(const std::string& path);
    document_outcome take_lock(league_lock& lock, const std::string& path);

    document_questions& m_questions;
    league_maker m_make;
    grelt_statistics_ptr m_league;
    // An empty league made by start_league and not changed since: undo
    // takes it for no league.
    bool m_blank = false;
    std::string m_path;
    file_stamp m_stamp; // the league file as it stood when last read or saved
    undo_history m_history;
    league_lock m_lock;
    std::string m_locked_path;
    std::chrono::milliseconds m_lock_wait{0};
    league_preload* m_read_ahead = nullptr;
    bool m_steps_back = true;
    bool m_look_before_saving = true;
    bool m_stamps = true;
    std::vector<listener> m_listeners;
    std::string m_published_folder;
    table_options m_published_tables;
};

#pragma once

#include "document/folder_weeks.h"
#include "files/new_weeks.h"
#include "files/team_file_watch.h"
#include "views/league_report.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

class league_document;

// The league's watch on the folder the game writes its team files into:
// once a file is written whole, the folder's new weeks are added to the
// document, the league file saved where the watch keeps one, and the site
// published again where the document published it. The window asks it from
// a timer, the command line from a loop that waits on it; neither adds or
// publishes itself.
class league_watch {
public:
    using clock = team_file_watch::clock;

    // league_file "": the weeks go into the open league, to be saved by the
    // keeper (the window); else the league file is kept in step (sync).
    league_watch(league_document& document, std::string folder, std::string league_file = {});

    const std::string& folder() const noexcept { return m_files.folder(); }
    // False when the system gives no word of changes: the folder is looked
    // at every poll interval.
    bool notified() const noexcept { return m_files.notified(); }

    // What one round came to.
    struct round {
        // Changed, but never whole in the time the game takes to write one.
        std::vector<std::string> given_up;
        // Whether the folder's new weeks were looked for: a file was written
        // whole, or this is the round at start.
        bool looked = false;
        // The weeks added, and the team files skipped as no week, each named
        // once while it stays as it is: those given up (also when nothing
        // was looked for), and those found so when the new weeks were.
        folder_weeks weeks;
        // Written whole since the last round, yet not added: the league
        // holds that week already (when the weeks were not refused).
        std::vector<std::string> already_in_league;
        // When weeks were added and the site has a folder: how publishing
        // it again went.
        std::optional<published_site> published;
    };
    // What the game wrote, as seen at now; never waits.
    round check(clock::time_point now);
    // The new weeks as they stand, whatever was written: what the game wrote
    // while no one was watching.
    round catch_up();
    // Waits at most `most` for something in the folder to change, less when
    // a file will be whole sooner. A signal ends the wait early.
    void wait(std::chrono::milliseconds most);

private:
    round add(std::vector<std::string> written);

    league_document& m_document;
    team_file_watch m_files;
    std::string m_league_file;
    week_games_memory m_known;
};

// The line for a team file never written whole, the file named as shown:
// "skipped FILE: not a whole team file".
std::string not_whole_text(const std::string& shown_file);

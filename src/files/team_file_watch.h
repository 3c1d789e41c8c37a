#pragma once

#include "files/folder_watcher.h"
#include "files/team_file_arrivals.h"

#include <string>
#include <vector>

// A watch on the folder the game writes its team files into that never
// waits: the caller asks at its own pace, a window from a timer, and each
// question is answered at once. The files in the folder when the watch
// starts are not news.
class team_file_watch {
public:
    using clock = team_file_arrivals::clock;

    explicit team_file_watch(std::string folder);

    const std::string& folder() const noexcept { return m_folder; }
    // False when the system gives no word of changes (see folder_watcher).
    bool notified() const noexcept { return m_watcher.notified(); }

    struct news {
        // Written whole since the last news: the time to add what is new.
        std::vector<std::string> whole;
        // Changed, but never whole (short, or damaged: see
        // check_written_whole) in the time the game takes to write one.
        std::vector<std::string> given_up;
    };
    // What the game wrote, as seen at now. The folder is looked at only when
    // the system said it changed, or every poll interval without the
    // system's notifications.
    news check(clock::time_point now);
    // For a caller that has nothing else to do: waits at most `most` for a
    // change, less when a changed file may be whole sooner; the next check
    // looks at what changed.
    void wait(std::chrono::milliseconds most);

private:
    std::string m_folder;
    folder_watcher m_watcher;
    team_file_arrivals m_arrivals;
    clock::time_point m_last_look;
    bool m_changed = false; // a wait saw a change that no check has looked at
};

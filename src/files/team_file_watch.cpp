/*
 * Joins a folder watcher to the arrivals' bookkeeping. The caller alternates wait() and check():
 * wait() sleeps until something may have changed, and check() lists the folder when needed and
 * returns the files given up and those ready to take.
 */
#include "files/team_file_watch.h"

#include "files/team_file_week.h"

#include <algorithm>
#include <utility>

team_file_watch::team_file_watch(std::string folder)
    : m_folder(std::move(folder)), m_watcher(m_folder), m_arrivals(is_team_file),
      m_last_look(clock::now()) {
    m_arrivals.start(look_at_team_files(m_folder));
}

team_file_watch::news team_file_watch::check(clock::time_point now) {
    // m_changed keeps a notification that wait() has already used up, which the watcher may not
    // report a second time.
    const bool changed = m_changed || (m_watcher.notified()
                                           ? m_watcher.wait(std::chrono::milliseconds(0))
                                           : now - m_last_look >= folder_watcher::poll_interval);
    if (changed) {
        m_changed = false;
        m_arrivals.look(look_at_team_files(m_folder), now);
        m_last_look = now;
    }
    news found;
    // Before ready(), since a file given up is no longer news and so stops holding back the whole
    // ones.
    found.given_up = m_arrivals.given_up(now);
    if (m_arrivals.ready(now))
        found.whole = m_arrivals.take();
    return found;
}

void team_file_watch::wait(std::chrono::milliseconds most) {
    const std::chrono::milliseconds span = std::min(m_arrivals.until_ready(clock::now()), most);
    // Without notifications the wait is a nap: the check's own clock says
    // when to look.
    if (m_watcher.wait(span) && m_watcher.notified())
        m_changed = true;
}

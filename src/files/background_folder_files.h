#pragma once

#include "files/file_result.h"
#include "files/folder_replacement.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>

// Adds files to a folder replacement on a thread of its own, so that a file
// is written while the next is made: a site of tens of thousands of pages is
// made in about the time of the slower of the two rather than of both. The
// files reach the folder whole and in order; no more than room bytes of them
// wait at a time (and always one file, however large).
class background_folder_files {
public:
    explicit background_folder_files(folder_replacement& folder,
                                     std::size_t room = std::size_t{1} << 20);
    // Waits for what was handed on.
    ~background_folder_files();
    background_folder_files(const background_folder_files&) = delete;
    background_folder_files& operator=(const background_folder_files&) = delete;

    // Hands the file on to be added; once an add has failed, drops it and
    // gives that failure.
    file_result add(folder_file file);
    // Waits until every file handed on is added: the first failure, if any.
    // The folder is the caller's again after it.
    file_result finish();

private:
    void run();

    folder_replacement& m_folder;
    std::size_t m_room;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<folder_file> m_waiting;
    std::size_t m_waiting_bytes = 0;
    bool m_adding = false; // a file taken from m_waiting is being added
    bool m_stop = false;
    file_result m_state; // ok until an add fails, then that failure
    std::thread m_thread; // last: started once the rest is there
};

/*
 * Queues files for one worker thread, which adds them to the folder in the order they came. add
 * fills the queue, run empties it and writes with the mutex released, and finish waits until
 * nothing is queued or being written. Both sides wait on one condition variable, each with its own
 * condition.
 */
#include "files/background_folder_files.h"

#include <exception>
#include <utility>

background_folder_files::background_folder_files(folder_replacement& folder, std::size_t room)
    : m_folder(folder), m_room(room), m_thread([this] { run(); }) {}

background_folder_files::~background_folder_files() {
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return m_waiting.empty() && !m_adding; });
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

file_result background_folder_files::add(folder_file file) {
    std::unique_lock lock(m_mutex);
    // An empty queue lets in a file of any size: with room 100, a 300-byte file still being added
    // does not hold back the next. A failure ends the wait too.
    m_changed.wait(lock, [this] {
        return m_waiting.empty() || m_waiting_bytes < m_room || !m_state;
    });
    if (!m_state)
        return m_state;
    m_waiting_bytes += file.bytes.size();
    m_waiting.push_back(std::move(file));
    lock.unlock();
    m_changed.notify_all();
    return file_result::ok();
}

file_result background_folder_files::finish() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_waiting.empty() && !m_adding; });
    return m_state;
}

void background_folder_files::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return !m_waiting.empty() || m_stop; });
        // Tested instead of m_stop, so files still queued are added before the thread ends.
        if (m_waiting.empty())
            return;
        folder_file file = std::move(m_waiting.front());
        m_waiting.pop_front();
        m_adding = true;
        lock.unlock();
        file_result added;
        try {
            added = m_folder.add(file.path, file.bytes);
        } catch (const std::exception& error) {
            added = file_result::failure(file_problem::cannot_write,
                                         file.path + " cannot be written (" + error.what() + ")");
        }
        lock.lock();
        // Taken off only now: the bytes being written still count towards m_room.
        m_waiting_bytes -= file.bytes.size();
        m_adding = false;
        if (m_state && !added)
            m_state = std::move(added);
        // After a failure what waits is dropped: the folder takes no more.
        if (!m_state) {
            m_waiting.clear();
            m_waiting_bytes = 0;
        }
        m_changed.notify_all();
    }
}

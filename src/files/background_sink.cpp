/*
 * Passes one chunk at a time to a worker thread by swapping buffers, so no bytes are copied on the
 * way. m_busy, set by hand_on and cleared by run, says whose turn it is; hand_on and finish wait
 * until it is clear.
 */
#include "files/background_sink.h"

#include <utility>

background_sink::background_sink(byte_sink sink)
    : m_sink(std::move(sink)), m_thread([this] { run(); }) {}

background_sink::~background_sink() {
    finish();
    {
        const std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

bool background_sink::hand_on(std::vector<std::uint8_t>& buffer, std::size_t used) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_busy; });
    if (m_refused)
        return false;
    std::swap(buffer, m_chunk);
    m_used = used;
    m_busy = true;
    lock.unlock();
    m_changed.notify_all();
    return true;
}

bool background_sink::finish() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return !m_busy; });
    return !m_refused;
}

void background_sink::run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_busy || m_stop; });
        if (!m_busy)
            return;
        // m_chunk can be read without the lock: hand_on does not swap it while m_busy is set.
        lock.unlock();
        // A sink that throws refuses: the chunk is not written.
        bool taken = false;
        try {
            taken = m_sink({m_chunk.data(), m_used});
        } catch (...) {
            taken = false;
        }
        lock.lock();
        // A refusal sticks, so hand_on accepts no further chunk.
        m_refused = m_refused || !taken;
        m_busy = false;
        m_changed.notify_all();
    }
}

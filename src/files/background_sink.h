#pragma once

#include "files/atomic_file.h"

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

// Runs a sink on a thread of its own, so that a chunk is written while the
// next one is made: a big league saves in about the time of the slower of
// the two rather than of both. The chunks reach the sink whole and in order.
class background_sink {
public:
    explicit background_sink(byte_sink sink);
    // Waits for what was handed on.
    ~background_sink();
    background_sink(const background_sink&) = delete;
    background_sink& operator=(const background_sink&) = delete;

    // Hands on the first used bytes of buffer, which the sink takes from
    // there, and gives back the buffer the sink had before (empty the first
    // time) to fill next. False once the sink has refused a chunk.
    bool hand_on(std::vector<std::uint8_t>& buffer, std::size_t used);
    // Waits until the sink has taken every chunk; false if it refused one.
    bool finish();

private:
    void run();

    byte_sink m_sink;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::uint8_t> m_chunk; // the sink's, while m_busy
    std::size_t m_used = 0;
    bool m_busy = false;
    bool m_refused = false;
    bool m_stop = false;
    std::thread m_thread; // last: started once the rest is there
};

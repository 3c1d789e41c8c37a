/*
 * Runs import_league on a thread of its own and passes the outcome on through a future, which the
 * constructor fills and take() empties.
 */
#include "document/league_preload.h"

#include "files/league_file.h"
#include "model/grelt_statistics.h"

#include <utility>

league_preload::league_preload(std::string file) : m_file(std::move(file)) {
    m_read = std::async(std::launch::async, [file = m_file] {
        read_league read{new grelt_statistics, file_result::ok(), {}};
        read.result = import_league(*read.league, file, &read.stamp);
        return read;
    });
}

league_preload::~league_preload() {
    // A read not taken still ends before the program does.
    if (m_read.valid())
        m_read.wait();
}

std::optional<league_preload::read_league> league_preload::take(const std::string& file) {
    if (!m_read.valid() || file != m_file)
        return std::nullopt;
    // get() leaves the future invalid, so a second take() returns nothing.
    return m_read.get();
}

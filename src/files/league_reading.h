#pragma once

#include "files/file_result.h"
#include "files/league_records.h"
#include "model/model_pointers.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

class grelt_statistics;

// Reads a league file's records as its bytes arrive: each record as soon as
// it is there whole, the rest at the next call. A large league is then read
// while its bytes are still in the processor's cache, rather than in a pass
// of its own over tens of megabytes after the file is in memory.
class league_reading {
public:
    // Where the records go: each, once read whole, to its keeper, a new one
    // for each so that a keeper may hold on to it; drop_all lets go of every
    // record handed on so far, as the reading starts again.
    struct keepers {
        std::function<void(grelt_player_ptr)> player;
        std::function<void(grelt_team_ptr)> team;
        std::function<void()> drop_all;
    };

    // The league's counters go to counters. The histories keep their bytes
    // through sources.
    league_reading(history_sources sources, grelt_statistics& counters, keepers keep);

    // Reads on through bytes: the file's bytes from its start, as many as
    // are there so far. A record not yet whole waits for the next call
    // unless complete says no byte follows; then it fails as damaged. Bytes
    // that moved since the last call (a buffer grown) are read again from
    // the start, as the records handed on may hold on to the old ones. Bytes
    // after the last team record are ignored.
    void read_on(std::span<const std::uint8_t> bytes, bool complete);

    // Whether every record is read or one has failed; result tells which
    // (wrong_kind for another kind of file, damaged for records that end
    // early or hold bad text lengths).
    bool finished() const noexcept { return m_stage == stage::finished; }
    const file_result& result() const noexcept { return m_result; }

private:
    enum class stage { header, players, teams, finished };
    void finish(file_result result);
    // Reads the stage's records from the next on, count in all, while they
    // are whole: true once all are read; false while it waits for bytes or
    // once it has failed.
    template <class Record, class Read, class Keep>
    bool read_stage(std::span<const std::uint8_t> bytes, bool complete, std::size_t count,
                    const char* kind, Read read, const Keep& keep);

    history_sources m_sources;
    grelt_statistics& m_counters;
    keepers m_keep;
    const std::uint8_t* m_bytes = nullptr; // where the bytes were at the last call
    stage m_stage = stage::header;
    file_result m_result;
    std::uint32_t m_magic = 0;
    std::size_t m_players = 0;
    std::size_t m_teams = 0;
    std::size_t m_next = 0;     // the next record of its stage
    std::size_t m_position = 0; // where that record begins
};

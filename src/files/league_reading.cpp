/*
 * Turns the bytes of a league file into player and team records, in stages: header, players,
 * teams, finished. Each call to read_on takes up the work at the stage and position the last one
 * reached and goes on through the following stages as far as the bytes allow. read_stage runs the
 * same loop for both kinds of record and hands each whole one to its keeper, while finish sets the
 * result that ends the reading. The fields carried between calls hold only for bytes that stay in
 * place, so a new address starts everything over.
 */
#include "files/league_reading.h"

#include "files/byte_reader.h"
#include "files/league_file.h"
#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"

#include <string>
#include <utility>

namespace {

// Records are counted from 1 in reasons, as a person counts them.
std::string record_failure(const byte_reader& in, const char* kind, std::size_t index) {
    const std::string number = std::to_string(index + 1);
    // Index 0 of kind "player" gives "ends inside player record 1"; only a bad text length names a
    // field and its limit.
    if (in.why() != byte_reader::failure::bad_text_length)
        return std::string("ends inside ") + kind + " record " + number;
    const std::string text =
        std::string("the ") + in.bad_text_field() + " of " + kind + " " + number;
    if (in.bad_text_length() < 0)
        return text + " has a negative length (" + std::to_string(in.bad_text_length()) + ")";
    return text + " is " + std::to_string(in.bad_text_length()) + " bytes long (at most " +
           std::to_string(in.bad_text_limit()) + ")";
}

// Counts of 0 or below read no records.
std::size_t record_count(std::int32_t count) {
    return count > 0 ? static_cast<std::size_t>(count) : 0;
}

} // namespace

league_reading::league_reading(history_sources sources, grelt_statistics& counters,
                               keepers keep)
    : m_sources(std::move(sources)), m_counters(counters), m_keep(std::move(keep)) {}

void league_reading::finish(file_result result) {
    m_stage = stage::finished;
    m_result = std::move(result);
}

void league_reading::read_on(std::span<const std::uint8_t> bytes, bool complete) {
    // The first call has no earlier address, so it never counts as moved. A longer span at the
    // same address simply reads on.
    const bool moved = m_bytes != nullptr && bytes.data() != m_bytes;
    m_bytes = bytes.data();
    // A failure stays what it was: the bytes that showed it are the same.
    if (moved && m_stage != stage::header && (m_stage != stage::finished || m_result)) {
        // The magic and both counts need no reset, as the header sets them again.
        m_keep.drop_all();
        m_stage = stage::header;
        m_result = file_result::ok();
        m_next = 0;
        m_position = 0;
    }
    if (m_stage == stage::header) {
        // Too few bytes to tell the kind of file yet; when no more will come, the read below fails
        // as wrong_kind.
        if (bytes.size() < 4 && !complete)
            return;
        byte_reader in(bytes);
        if (!begins_as_league_file(bytes) || !in.read_u32(m_magic))
            return finish(file_result::failure(file_problem::wrong_kind, "not a league file"));
        std::int32_t players = 0, teams = 0;
        in.read_i32(m_counters.league_week);
        in.read_i32(m_counters.season_week);
        in.read_i32(m_counters.season);
        in.read_i32(players);
        // The last read answers for the four before it, since it cannot succeed where they ran
        // out. A header still short is read again from byte 0 at the next call.
        if (!in.read_i32(teams)) {
            if (!complete) // the header waits for its last bytes
                return;
            return finish(
                file_result::failure(file_problem::damaged, "ends inside the league header"));
        }
        m_players = record_count(players);
        m_teams = record_count(teams);
        m_position = in.position();
        m_stage = stage::players;
    }
    if (m_stage == stage::players &&
        read_stage<grelt_player>(bytes, complete, m_players, "player",
                                 [this](byte_reader& in, grelt_player& player) {
                                     return read_record(in, player, m_magic, m_sources);
                                 },
                                 m_keep.player)) {
        // Only the index starts over: m_position already stands at the first team record.
        m_stage = stage::teams;
        m_next = 0;
    }
    if (m_stage == stage::teams &&
        read_stage<grelt_team>(bytes, complete, m_teams, "team",
                               [this](byte_reader& in, grelt_team& team) {
                                   return read_record(in, team, m_sources);
                               },
                               m_keep.team))
        finish(file_result::ok());
}

// Nothing is reserved from a count: each record must be there before the
// next is made.
template <class Record, class Read, class Keep>
bool league_reading::read_stage(std::span<const std::uint8_t> bytes, bool complete,
                                std::size_t count, const char* kind, Read read, const Keep& keep) {
    for (; m_next < count; ++m_next) {
        // The reader starts at the record, so its position is the record's length, added to
        // m_position once the record is whole.
        byte_reader in(bytes.subspan(m_position));
        smart_pointer<Record> record = new Record;
        if (!read(in, *record)) {
            // A read that ran out of bytes is made again, from the record's
            // start, once more of them are there.
            if (!complete && in.why() == byte_reader::failure::end_of_data)
                return false;
            // A bad text length fails at once, even with more bytes to come, as they would not
            // change it.
            finish(file_result::failure(file_problem::damaged, record_failure(in, kind, m_next)));
            return false;
        }
        m_position += in.position();
        keep(std::move(record));
    }
    return true;
}

#include "files/league_file.h"

#include "files/atomic_file.h"
#include "files/background_sink.h"
#include "files/byte_writer.h"
#include "files/file_bytes.h"
#include "files/league_reading.h"
#include "files/league_records.h"
#include "files/little_endian.h"
#include "model/grelt_player.h"
#include "model/grelt_player_historical_week.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/grelt_team_historical_week.h"

#include <limits>
#include <memory>
#include <new>
#include <utility>

namespace {

std::string too_long(const char* field, const char* kind, std::size_t index, std::size_t length,
                     std::int32_t limit) {
    return std::string("the ") + field + " of " + kind + " " + std::to_string(index + 1) + " is " +
           std::to_string(length) + " bytes long (at most " + std::to_string(limit) +
           ") and cannot be saved";
}

std::string player_too_long(const grelt_player& p, std::size_t index) {
    if (std::ssize(p.name) > max_league_player_name)
        return too_long("name", "player", index, p.name.size(), max_league_player_name);
    return too_long("team name", "player", index, p.team_name.size(), max_league_team_name);
}

std::string team_too_long(const grelt_team& t, std::size_t index) {
    if (std::ssize(t.coach) > max_league_coach)
        return too_long("coach", "team", index, t.coach.size(), max_league_coach);
    return too_long("name", "team", index, t.name.size(), max_league_team_name);
}

// The bytes a record takes with empty texts and no history, as the writer
// makes it.
template <class Record> std::size_t bare_size() {
    byte_writer out;
    write_record(out, Record());
    return out.bytes().size();
}

// The size of the whole file, so its buffer is allocated once: grown by
// doubling, a large league would be copied and paged in about twice over.
std::size_t league_size(const grelt_statistics& league) {
    static const std::size_t player = bare_size<grelt_player>();
    static const std::size_t player_week = bare_size<grelt_player_historical_week>();
    static const std::size_t team = bare_size<grelt_team>();
    static const std::size_t team_week = bare_size<grelt_team_historical_week>();
    std::size_t size = 6 * 4;
    for (const grelt_player_ptr& p : league.players)
        size += player + p->name.size() + p->team_name.size() + p->history.size() * player_week;
    for (const grelt_team_ptr& t : league.teams)
        size += team + t->name.size() + t->coach.size() + t->history.size() * team_week;
    return size;
}

// The whole file into out, handing it on after every record that leaves at
// least chunk bytes gathered. Fails for a text too long for the file, or once
// the sink has refused (with no reason: the sink's owner gives it).
file_result write_league(const grelt_statistics& league, byte_writer& out, std::size_t chunk) {
    out.write_u32(league_file_magic);
    out.write_i32(league.league_week);
    out.write_i32(league.season_week);
    out.write_i32(league.season);
    out.write_i32(static_cast<std::int32_t>(league.players.size()));
    out.write_i32(static_cast<std::int32_t>(league.teams.size()));
    const file_result refused = file_result::failure(file_problem::cannot_write, "");
    std::size_t index = 0;
    for (const grelt_player_ptr& player : league.players) {
        if (!write_record(out, *player))
            return file_result::failure(file_problem::text_too_long,
                                        player_too_long(*player, index));
        if (!out.pass_on(chunk))
            return refused;
        ++index;
    }
    index = 0;
    for (const grelt_team_ptr& team : league.teams) {
        if (!write_record(out, *team))
            return file_result::failure(file_problem::text_too_long, team_too_long(*team, index));
        if (!out.pass_on(chunk))
            return refused;
        ++index;
    }
    return out.pass_on() ? file_result::ok() : refused;
}

// The league file's bytes, refused as soon as its first bytes show it is
// not one: whatever else the file is, it is not read whole. Its records are
// read as the bytes arrive.
file_result read_league_file(const std::string& path, byte_buffer& bytes,
                             league_reading& reading) {
    const file_start_check magic = {4, [](std::span<const std::uint8_t> first) {
                                        return begins_as_league_file(first)
                                                   ? file_result::ok()
                                                   : file_result::failure(file_problem::wrong_kind,
                                                                          "not a league file");
                                    }};
    const file_result read = read_file_bytes(
        path, bytes, std::numeric_limits<std::size_t>::max(), magic,
        [&reading](std::span<const std::uint8_t> so_far) { reading.read_on(so_far, false); });
    if (!read)
        return read;
    reading.read_on(bytes.bytes(), true);
    return reading.result();
}

// Each player's colour container joins the league that reads the player.
league_reading read_into(const history_sources& sources, grelt_statistics& read) {
    return league_reading(
        sources, read,
        {[&read](grelt_player_ptr player) {
             player->color = read.add_player_color(color_from_code(player->secondary_color_code),
                                                   color_from_code(player->primary_color_code));
             read.players.push_back(std::move(player));
         },
         [&read](grelt_team_ptr team) { read.teams.push_back(std::move(team)); },
         [&read] {
             read.players.clear();
             read.teams.clear();
             read.colors.clear();
         }});
}

// Appends what read holds to league and takes its counters.
void take_league(grelt_statistics& read, grelt_statistics& league) {
    league.league_week = read.league_week;
    league.season_week = read.season_week;
    league.season = read.season;
    league.players.splice(league.players.end(), read.players);
    league.players_changed();
    league.teams.splice(league.teams.end(), read.teams);
    league.colors.splice(league.colors.end(), read.colors);
}

template <class Read> file_result failing_for_memory(Read&& read) {
    try {
        return read();
    } catch (const std::bad_alloc&) {
        return file_result::failure(file_problem::out_of_memory,
                                    "is too large for the memory there is");
    }
}

} // namespace

bool begins_as_league_file(std::span<const std::uint8_t> bytes) noexcept {
    if (bytes.size() < 4)
        return false;
    const std::uint32_t magic = load_u32_le(bytes.data());
    return magic == league_file_magic || magic == league_file_magic_old;
}

file_result serialize_league(const grelt_statistics& league, std::vector<std::uint8_t>& bytes) {
    byte_writer out;
    out.reserve(league_size(league));
    file_result written = write_league(league, out, 0);
    if (written)
        bytes = out.take();
    return written;
}

file_result parse_league(std::span<const std::uint8_t> bytes, grelt_statistics& league) {
    auto copy = std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
    const std::span<const std::uint8_t> kept(*copy);
    return parse_league(std::move(copy), kept, league);
}

file_result parse_league(std::shared_ptr<const void> owner, std::span<const std::uint8_t> bytes,
                         grelt_statistics& league) {
    // Read into a league of its own, so a damaged file changes nothing.
    grelt_statistics read;
    league_reading reading = read_into(keep_histories_encoded(std::move(owner)), read);
    reading.read_on(bytes, true);
    if (reading.result())
        take_league(read, league);
    return reading.result();
}

file_result import_league(grelt_statistics& league, const std::string& path, file_stamp* stamp) {
    // Before the read: a change while reading shows later.
    const file_stamp before = stamp != nullptr ? file_identity(path) : file_stamp();
    auto bytes = std::make_shared<byte_buffer>();
    // Read into a league of its own, so a damaged file changes nothing.
    grelt_statistics read;
    league_reading reading = read_into(keep_histories_encoded(bytes), read);
    const file_result result =
        failing_for_memory([&] { return read_league_file(path, *bytes, reading); });
    if (!result)
        return result;
    take_league(read, league);
    if (stamp != nullptr)
        *stamp = stamp_of_bytes(before, bytes->bytes());
    return result;
}

file_result summarize_league(const std::string& path, league_file_summary& summary) {
    auto bytes = std::make_shared<byte_buffer>();
    grelt_statistics counters;
    league_file_summary read;
    // Each record goes as soon as it is counted: its room is the next one's.
    league_reading reading(keep_histories_encoded(bytes), counters,
                           {[&read](const grelt_player_ptr& player) {
                                ++read.players;
                                if (player->dead)
                                    ++read.dead_players;
                            },
                            [&read](const grelt_team_ptr&) { ++read.teams; },
                            [&read] { read = {}; }});
    const file_result result =
        failing_for_memory([&] { return read_league_file(path, *bytes, reading); });
    if (!result)
        return result;
    read.league_week = counters.league_week;
    read.season_week = counters.season_week;
    read.season = counters.season;
    summary = read;
    return result;
}

file_result export_league(const grelt_statistics& league, const std::string& path,
                          file_stamp* stamp) {
    // Written as it is made, a megabyte at a time: a large league never
    // stands in memory a second time as bytes.
    constexpr std::size_t chunk = std::size_t{1} << 20;
    file_bytes_hash written;
    const file_result saved = replace_file_from(path, [&](const byte_sink& sink) {
        // Each megabyte is hashed and written while the next is made.
        background_sink writing(stamp == nullptr ? sink
                                                 : byte_sink([&](std::span<const std::uint8_t> bytes) {
                                                       written.add(bytes);
                                                       return sink(bytes);
                                                   }));
        byte_writer out(writing);
        out.reserve(chunk + (chunk >> 2));
        file_result made = write_league(league, out, chunk);
        // The last chunks are written only now; a refusal the sink's owner
        // tells, as write_league leaves it.
        if (!writing.finish() && made)
            made = file_result::failure(file_problem::cannot_write, "");
        return made;
    });
    if (saved && stamp != nullptr)
        *stamp = stamp_of_bytes(file_identity(path), written);
    return saved;
}

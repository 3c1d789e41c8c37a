// The player's records in the league file.

#include "files/league_file.h"
#include "files/league_records.h"
#include "files/record_parts.h"
#include "model/grelt_player.h"
#include "model/grelt_player_historical_week.h"

// Reads the fields in the order write_record puts them. The value and the two week numbers take 2
// + 4 + 4 = 10 of player_week_record_bytes' 42, leaving 32 for the two blocks of counters.
// read_history relies on that size, so a changed field needs it changed too.
bool read_record(byte_reader& in, grelt_player_historical_week& week) {
    read_counters(in, week.season_stats);
    read_counters(in, week.career_stats);
    in.read_i16(week.value);
    in.read_i32(week.week);
    in.read_i32(week.season);
    return !in.failed();
}

bool write_record(byte_writer& out, const grelt_player_historical_week& week) {
    write_counters(out, week.season_stats);
    write_counters(out, week.career_stats);
    out.write_i16(week.value);
    out.write_i32(week.week);
    out.write_i32(week.season);
    return true;
}

bool read_record(byte_reader& in, grelt_player& player, std::uint32_t magic,
                 const history_sources& sources) {
    // The older format has no position fields, so both are zeroed and no bytes are consumed;
    // reading them would shift every later field by eight bytes.
    if (magic == league_file_magic_old) {
        player.position = 0;
        player.last_position = 0;
    } else {
        in.read_i32(player.position);
        in.read_i32(player.last_position);
    }
    if (!in.read_text(player.name, max_league_player_name, "name") ||
        !in.read_text(player.team_name, max_league_team_name, "team name"))
        return false;
    in.read_i32(player.last_week_played);
    in.read_i32(player.last_season_played);
    std::uint8_t dead_flag = 0;
    in.read_u8(dead_flag);
    in.skip(3); // the flag's slot is four bytes wide
    // Any nonzero flag counts as dead, and write_record stores it back as 1.
    player.dead = dead_flag != 0;
    in.read_i32(player.first_week_played);
    in.read_i32(player.first_season_played);
    in.read_i8(player.primary_color_code);
    in.read_i8(player.secondary_color_code);
    for (std::uint8_t* attribute :
         {&player.action_points, &player.checking, &player.strength, &player.toughness,
          &player.reflexes, &player.jump, &player.hands, &player.dodge})
        in.read_u8(*attribute);
    in.read_i16(player.value);
    in.read_i16(player.points_to_spend);
    in.read_i8(player.race);
    read_counters(in, player.best_stats);
    read_counters(in, player.season_stats);
    read_counters(in, player.career_stats);
    // The fixed fields above are read unchecked: once in has failed, the count read in
    // read_history fails too and the result is false.
    return read_history(in, player.history, player_week_record_bytes, sources.player_weeks);
}

// Always writes both position fields, so its bytes match what read_record expects for any magic
// but league_file_magic_old. The order must stay that of read_record, as the fields carry no tags.
bool write_record(byte_writer& out, const grelt_player& player) {
    // Refused here rather than written into a file that cannot be read back.
    if (std::ssize(player.name) > max_league_player_name ||
        std::ssize(player.team_name) > max_league_team_name)
        return false;
    out.write_i32(player.position);
    out.write_i32(player.last_position);
    out.write_text(player.name);
    out.write_text(player.team_name);
    out.write_i32(player.last_week_played);
    out.write_i32(player.last_season_played);
    out.write_u8(player.dead ? 1 : 0);
    // Fills the dead flag's slot to four bytes, the three that read_record skips.
    out.write_zeros(3);
    out.write_i32(player.first_week_played);
    out.write_i32(player.first_season_played);
    out.write_i8(player.primary_color_code);
    out.write_i8(player.secondary_color_code);
    for (std::uint8_t attribute :
         {player.action_points, player.checking, player.strength, player.toughness, player.reflexes,
          player.jump, player.hands, player.dodge})
        out.write_u8(attribute);
    out.write_i16(player.value);
    out.write_i16(player.points_to_spend);
    out.write_i8(player.race);
    write_counters(out, player.best_stats);
    write_counters(out, player.season_stats);
    write_counters(out, player.career_stats);
    write_history(out, player.history);
    return true;
}

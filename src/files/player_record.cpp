// The player's records in the league file.

#include "files/league_file.h"
#include "files/record_parts.h"
#include "model/grelt_player.h"
#include "model/grelt_player_historical_week.h"

bool grelt_player_historical_week::read_record(byte_reader& in) {
    read_counters(in, season_stats);
    read_counters(in, career_stats);
    in.read_i16(value);
    in.read_i32(week);
    in.read_i32(season);
    return !in.failed();
}

bool grelt_player_historical_week::write_record(byte_writer& out) const {
    write_counters(out, season_stats);
    write_counters(out, career_stats);
    out.write_i16(value);
    out.write_i32(week);
    out.write_i32(season);
    return true;
}

bool grelt_player::read_record(byte_reader& in, std::uint32_t magic) {
    if (magic == league_file_magic_old) {
        position = 0;
        last_position = 0;
    } else {
        in.read_i32(position);
        in.read_i32(last_position);
    }
    if (!in.read_text(name, max_league_player_name, "name") ||
        !in.read_text(team_name, max_league_team_name, "team name"))
        return false;
    in.read_i32(last_week_played);
    in.read_i32(last_season_played);
    std::uint8_t dead_flag = 0;
    in.read_u8(dead_flag);
    in.skip(3); // the flag's slot is four bytes wide
    dead = dead_flag != 0;
    in.read_i32(first_week_played);
    in.read_i32(first_season_played);
    in.read_i8(primary_color_code);
    in.read_i8(secondary_color_code);
    for (std::uint8_t* attribute :
         {&action_points, &checking, &strength, &toughness, &reflexes, &jump, &hands, &dodge})
        in.read_u8(*attribute);
    in.read_i16(value);
    in.read_i16(points_to_spend);
    in.read_i8(race);
    read_counters(in, best_stats);
    read_counters(in, season_stats);
    read_counters(in, career_stats);
    return read_history<grelt_player_historical_week>(in, history);
}

bool grelt_player::write_record(byte_writer& out) const {
    // Refused here rather than written into a file that cannot be read back.
    if (std::ssize(name) > max_league_player_name || std::ssize(team_name) > max_league_team_name)
        return false;
    out.write_i32(position);
    out.write_i32(last_position);
    out.write_text(name);
    out.write_text(team_name);
    out.write_i32(last_week_played);
    out.write_i32(last_season_played);
    out.write_u8(dead ? 1 : 0);
    out.write_zeros(3);
    out.write_i32(first_week_played);
    out.write_i32(first_season_played);
    out.write_i8(primary_color_code);
    out.write_i8(secondary_color_code);
    for (std::uint8_t attribute :
         {action_points, checking, strength, toughness, reflexes, jump, hands, dodge})
        out.write_u8(attribute);
    out.write_i16(value);
    out.write_i16(points_to_spend);
    out.write_i8(race);
    write_counters(out, best_stats);
    write_counters(out, season_stats);
    write_counters(out, career_stats);
    write_history(out, history);
    return true;
}

// The team's records in the league file.

#include "files/league_file.h"
#include "files/record_parts.h"
#include "model/grelt_team.h"
#include "model/grelt_team_historical_week.h"

bool grelt_team_historical_week::read_record(byte_reader& in) {
    in.read_i32(week);
    in.read_i32(value);
    read_counters(in, season_stats);
    read_counters(in, career_stats);
    return !in.failed();
}

bool grelt_team_historical_week::write_record(byte_writer& out) const {
    out.write_i32(week);
    out.write_i32(value);
    write_counters(out, season_stats);
    write_counters(out, career_stats);
    return true;
}

bool grelt_team::read_record(byte_reader& in) {
    // The coach comes before the name.
    if (!in.read_text(coach, max_league_coach, "coach") ||
        !in.read_text(name, max_league_team_name, "name"))
        return false;
    in.read_i8(primary_color_code);
    in.read_i8(secondary_color_code);
    in.read_i32(value);
    read_counters(in, best_stats);
    read_counters(in, season_stats);
    read_counters(in, career_stats);
    return read_history<grelt_team_historical_week>(in, history);
}

bool grelt_team::write_record(byte_writer& out) const {
    if (std::ssize(coach) > max_league_coach || std::ssize(name) > max_league_team_name)
        return false;
    out.write_text(coach);
    out.write_text(name);
    out.write_i8(primary_color_code);
    out.write_i8(secondary_color_code);
    out.write_i32(value);
    write_counters(out, best_stats);
    write_counters(out, season_stats);
    write_counters(out, career_stats);
    write_history(out, history);
    return true;
}

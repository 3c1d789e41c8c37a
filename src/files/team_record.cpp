// The team's records in the league file.

#include "files/byte_reader.h"
#include "files/byte_writer.h"
#include "files/league_file.h"
#include "model/grelt_team.h"
#include "model/grelt_team_historical_week.h"

namespace {

void read_counters(byte_reader& in, team_counters& counters) {
    for (auto field : team_counters::fields)
        in.read_i16(counters.*field);
}

void write_counters(byte_writer& out, const team_counters& counters) {
    for (auto field : team_counters::fields)
        out.write_i16(counters.*field);
}

} // namespace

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
    std::int32_t weeks = 0;
    if (!in.read_i32(weeks))
        return false;
    for (std::int32_t i = 0; i < weeks; ++i) {
        grelt_team_historical_week_ptr week = new grelt_team_historical_week;
        if (!week->read_record(in))
            return false;
        history.push_back(week);
    }
    return true;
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
    out.write_i32(static_cast<std::int32_t>(history.size()));
    for (const grelt_team_historical_week_ptr& week : history)
        week->write_record(out);
    return true;
}

// The team's records in the league file.

#include "files/league_file.h"
#include "files/league_records.h"
#include "files/record_parts.h"
#include "model/grelt_team.h"
#include "model/grelt_team_historical_week.h"

// Fields come in the order the matching write_record puts them, and the two must change together.
// The single reads go unchecked; the reader is asked once at the end, so week may be partly filled
// when this returns false.
bool read_record(byte_reader& in, grelt_team_historical_week& week) {
    in.read_i32(week.week);
    in.read_i32(week.value);
    read_counters(in, week.season_stats);
    read_counters(in, week.career_stats);
    return !in.failed();
}

// A week has no text whose length could be refused, and unlike a team it carries no best counters.
bool write_record(byte_writer& out, const grelt_team_historical_week& week) {
    out.write_i32(week.week);
    out.write_i32(week.value);
    write_counters(out, week.season_stats);
    write_counters(out, week.career_stats);
    return true;
}

bool read_record(byte_reader& in, grelt_team& team, const history_sources& sources) {
    // The coach comes before the name.
    if (!in.read_text(team.coach, max_league_coach, "coach") ||
        !in.read_text(team.name, max_league_team_name, "name"))
        return false;
    in.read_i8(team.primary_color_code);
    in.read_i8(team.secondary_color_code);
    in.read_i32(team.value);
    // Best, season, career: all three blocks have the same type, so a swapped order would compile
    // and silently mix the figures.
    read_counters(in, team.best_stats);
    read_counters(in, team.season_stats);
    read_counters(in, team.career_stats);
    return read_history(in, team.history, team_week_record_bytes, sources.team_weeks);
}

bool write_record(byte_writer& out, const grelt_team& team) {
    // Both lengths are checked before the first write, so a refused team puts out no bytes; a text
    // of exactly the limit passes.
    if (std::ssize(team.coach) > max_league_coach || std::ssize(team.name) > max_league_team_name)
        return false;
    out.write_text(team.coach);
    out.write_text(team.name);
    out.write_i8(team.primary_color_code);
    out.write_i8(team.secondary_color_code);
    out.write_i32(team.value);
    write_counters(out, team.best_stats);
    write_counters(out, team.season_stats);
    write_counters(out, team.career_stats);
    write_history(out, team.history);
    return true;
}

#include "cli/sync_command.h"

#include "cli/command_arguments.h"
#include "cli/exit_codes.h"
#include "cli/league_lifetime.h"
#include "cli/league_loading.h"
#include "cli/league_update.h"
#include "files/file_stamp.h"
#include "files/league_lock.h"
#include "files/new_weeks.h"
#include "model/grelt_statistics.h"
#include "views/week_refusal.h"

const char* const sync_usage =
    "usage: grelt-stats sync LEAGUE.sta FOLDER...\n"
    "\n"
    "Adds the team files (*.tms) in the folders that are new weeks of the\n"
    "league, in the order the game wrote them (by the games played, not by\n"
    "name), and saves the league. Files the league already holds, and copies\n"
    "of one week, are passed over. All or nothing: if a file cannot be read or\n"
    "is of another league, nothing is saved. A new league is started when\n"
    "LEAGUE.sta does not exist.\n";

namespace {

std::string plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The league at path as it stands, an empty one when there is no file;
// from memory when its file is still the one remembered.
bool read_league(const std::string& path, grelt_statistics_ptr& league, file_stamp& stamp,
                 sync_memory* memory, std::ostream& err) {
    stamp = stamp_file(path);
    if (memory != nullptr && memory->league.get() != nullptr && memory->stamp == stamp) {
        league = memory->league;
        return true;
    }
    league = new_league();
    if (stamp.exists && !load_league(path, *league, err))
        return false;
    if (memory != nullptr) {
        memory->league = league;
        memory->stamp = stamp;
    }
    return true;
}

bool report_refusal(const new_weeks& found, std::ostream& err) {
    if (!found.refused())
        return false;
    if (found.refused_week.order != week_order::next)
        err << "grelt-stats: " << week_refusal(found.refused_week, shown_path(found.refused_file))
            << '\n';
    else
        report_file_error(err, found.refused_file, found.read_failure.reason);
    return true;
}

} // namespace

int sync_league(const std::string& league_path, const std::vector<std::string>& folders,
                std::ostream& out, std::ostream& err, sync_memory* memory) {
    if (!league_comes_first(league_path, "grelt-stats sync LEAGUE.sta FOLDER...", err))
        return exit_codes::usage_error;
    if (memory != nullptr)
        memory->added.clear();
    week_games_memory* team_files = memory != nullptr ? &memory->team_files : nullptr;
    grelt_statistics_ptr league;
    file_stamp read_stamp;
    if (!read_league(league_path, league, read_stamp, memory, err))
        return exit_codes::file_error;
    new_weeks found = find_new_weeks(games_of(*league), folders, team_files);
    if (report_refusal(found, err))
        return exit_codes::file_error;
    if (found.weeks.empty()) {
        out << "nothing new\n";
        return exit_codes::success;
    }

    // Only a league about to be written is locked. Another program may have
    // saved it since it was read: then it is read again, and what is new
    // looked for again.
    league_lock lock;
    if (const file_result taken = lock.take(league_path); !taken) {
        report_file_error(err, league_path, taken.reason);
        return exit_codes::file_error;
    }
    if (stamp_file(league_path, &read_stamp) != read_stamp) {
        if (!read_league(league_path, league, read_stamp, memory, err))
            return exit_codes::file_error;
        found = find_new_weeks(games_of(*league), folders, team_files);
        if (report_refusal(found, err))
            return exit_codes::file_error;
        if (found.weeks.empty()) {
            out << "nothing new\n";
            return exit_codes::success;
        }
    }
    std::vector<std::string> lines;
    const auto merged = [&](const team_file_week& week) {
        lines.push_back("season " + std::to_string(league->season) + " week " +
                        std::to_string(league->season_week) + " added from " +
                        shown_path(week.path));
    };
    // Merged in place: remembered again only once saved.
    if (memory != nullptr)
        memory->league = grelt_statistics_ptr();
    if (!merge_weeks(*league, found.weeks, err, merged) ||
        !save_league(*league, league_path, err))
        return exit_codes::file_error;
    for (const std::string& line : lines)
        out << line << '\n';
    out << plural(found.weeks.size(), "week", "weeks") << " added, "
        << plural(found.already_in_league, "file", "files") << " already in the league\n"
        << std::flush;
    if (memory != nullptr) {
        memory->league = league;
        memory->stamp = stamp_file(league_path);
        for (const team_file_week& week : found.weeks)
            memory->added.push_back(week.path);
    }
    return exit_codes::success;
}

int run_sync_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const command_arguments arguments = split_arguments(args);
    if (arguments.help) {
        out << sync_usage;
        return exit_codes::success;
    }
    if (!arguments.options.empty() || arguments.positionals.size() < 2) {
        if (!arguments.options.empty())
            err << "grelt-stats sync: unknown option " << arguments.options.front() << '\n';
        err << sync_usage;
        return exit_codes::usage_error;
    }
    return sync_league(arguments.positionals.front(),
                       {arguments.positionals.begin() + 1, arguments.positionals.end()}, out, err);
}

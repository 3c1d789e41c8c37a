#include "cli/sync_command.h"

#include "cli/command_arguments.h"
#include "cli/add_checks.h"
#include "cli/command_line_document.h"
#include "cli/exit_codes.h"
#include "cli/league_loading.h"
#include "files/file_stamp.h"
#include "files/new_weeks.h"
#include "model/grelt_statistics.h"
#include "views/week_refusal.h"

namespace {

std::string plural(std::size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Opens the league at path, whose file stands as stamp, in the document:
// from memory when its file is still the one remembered, else read, else
// (no file) a new one.
bool open_league(league_document& document, const std::string& path, const file_stamp& stamp,
                 sync_memory* memory, std::ostream& err) {
    if (memory != nullptr && memory->league.get() != nullptr && memory->stamp == stamp) {
        document.adopt(memory->league, path, stamp);
        return true;
    }
    if (stamp.exists) {
        if (const document_outcome read = document.import(path); !read) {
            report_file_error(err, read.file, read.result.reason);
            return false;
        }
    } else {
        document.start_league();
    }
    if (memory != nullptr) {
        memory->league = document.league_pointer();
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
    command_line_document document;
    file_stamp read_stamp = stamp_file(league_path);
    if (!open_league(*document, league_path, read_stamp, memory, err))
        return exit_codes::file_error;
    new_weeks found = find_new_weeks(games_of(*document->league()), folders, team_files);
    if (report_refusal(found, err))
        return exit_codes::file_error;
    if (found.weeks.empty()) {
        out << "nothing new\n";
        return exit_codes::success;
    }

    // Only a league about to be written is locked. Another program may have
    // saved it since it was read: then it is read again, and what is new
    // looked for again.
    if (const document_outcome locked = document->hold_lock(league_path); !locked) {
        report_file_error(err, locked.file, locked.result.reason);
        return exit_codes::file_error;
    }
    if (file_stamp now = stamp_file(league_path, &read_stamp); now != read_stamp) {
        read_stamp = std::move(now);
        if (!open_league(*document, league_path, read_stamp, memory, err))
            return exit_codes::file_error;
        found = find_new_weeks(games_of(*document->league()), folders, team_files);
        if (report_refusal(found, err))
            return exit_codes::file_error;
        if (found.weeks.empty()) {
            out << "nothing new\n";
            return exit_codes::success;
        }
    }
    // A command line document merges in place, so before each file the
    // league holds the files before it: the line of the one just merged.
    std::vector<std::string> lines;
    const auto merged = [&](std::size_t done, std::size_t, const std::string&) {
        if (done > 0) {
            const grelt_statistics& league = *document->league();
            lines.push_back("season " + std::to_string(league.season) + " week " +
                            std::to_string(league.season_week) + " added from " +
                            shown_path(found.weeks[done - 1].path));
        }
        return true;
    };
    // Merged in place: remembered again only once saved.
    if (memory != nullptr)
        memory->league = grelt_statistics_ptr();
    document_outcome outcome = document->add(found.weeks, merged);
    if (outcome)
        outcome = document->save_as(league_path);
    if (!outcome) {
        report_file_error(err, outcome.file, outcome.result.reason);
        return exit_codes::file_error;
    }
    for (const std::string& line : lines)
        out << line << '\n';
    out << plural(found.weeks.size(), "week", "weeks") << " added, "
        << plural(found.already_in_league, "file", "files") << " already in the league\n"
        << std::flush;
    if (memory != nullptr) {
        memory->league = document->league_pointer();
        memory->stamp = document->stamp();
        for (const team_file_week& week : found.weeks)
            memory->added.push_back(week.path);
    }
    return exit_codes::success;
}

int run_sync_command(const command_arguments& arguments, std::ostream& out, std::ostream& err) {
    return sync_league(arguments.positionals.front(),
                       {arguments.positionals.begin() + 1, arguments.positionals.end()}, out, err);
}

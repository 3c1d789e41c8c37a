#include "cli/watch_command.h"

#include "cli/command_arguments.h"
#include "cli/exit_codes.h"
#include "cli/league_loading.h"
#include "cli/stop_request.h"
#include "cli/sync_command.h"
#include "cli/table_option_arguments.h"
#include "files/folder_watcher.h"
#include "files/team_file_arrivals.h"
#include "model/grelt_statistics.h"
#include "files/file_path.h"
#include "views/league_report.h"

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <sstream>

namespace {

std::string local_time_now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    ::localtime_s(&local, &now);
#else
    ::localtime_r(&now, &local);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

class watch {
public:
    watch(std::string folder, std::string league, std::string report, table_options options,
          std::ostream& out)
        : m_folder(std::move(folder)), m_league(std::move(league)), m_report(std::move(report)),
          m_options(options), m_out(out) {}

    void run() {
        folder_watcher watcher(m_folder);
        team_file_arrivals arrivals;
        arrivals.start(look_at_team_files(m_folder));
        say("watching " + shown_path(m_folder) + " for " + shown_path(m_league) +
            (watcher.notified() ? "" : " (looking every 2 seconds)"));
        // What the game wrote while no one was watching.
        add_new_weeks();
        while (!stop_requested()) {
            const auto now = team_file_arrivals::clock::now();
            watcher.wait(std::min(arrivals.until_ready(now), std::chrono::milliseconds(1000)));
            if (stop_requested())
                break;
            const auto seen = team_file_arrivals::clock::now();
            arrivals.look(look_at_team_files(m_folder), seen);
            for (const std::string& path : arrivals.given_up(seen))
                say(shown_path(path) + ": is not whole: it does not have the 75,216 bytes of a "
                                       "team file");
            if (arrivals.ready(seen))
                add_new_weeks(arrivals.take());
        }
        say("stopped");
    }

private:
    void say(const std::string& line) {
        m_out << local_time_now() << ' ' << line << '\n' << std::flush;
    }

    // Each line of text, told with the time; "grelt-stats: " is dropped,
    // every line being the watch's.
    void say_lines(const std::string& text) {
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);)
            say(line.starts_with("grelt-stats: ") ? line.substr(13) : line);
    }

    // Adds what is new; written names the files the game just wrote, each
    // of which gets its line: the week it became, or why it did not.
    void add_new_weeks(const std::vector<std::string>& written = {}) {
        std::ostringstream out;
        std::ostringstream err;
        if (sync_league(m_league, {m_folder}, out, err, &m_memory) != 0) {
            say_lines(err.str());
            return;
        }
        // The weeks, without sync's count of them.
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);)
            if (line.starts_with("season "))
                say(line);
        for (const std::string& path : written)
            if (std::find(m_memory.added.begin(), m_memory.added.end(), path) ==
                m_memory.added.end())
                say(shown_path(path) + " is already in the league");
        if (m_memory.added.empty() || m_report.empty())
            return;
        // The site keeps the name it was first given.
        const published_site published =
            publish_league_site(*m_memory.league, m_options, {}, m_report, m_league);
        if (!published.result)
            say(shown_path(m_report) + ": " + published.result.reason);
        else
            say(published.what + " published to " + shown_path(m_report));
    }

    std::string m_folder;
    std::string m_league;
    std::string m_report;
    table_options m_options;
    std::ostream& m_out;
    sync_memory m_memory;
};

} // namespace

int run_watch_command(const command_arguments& arguments, std::ostream& out, std::ostream& err) {
    const std::string league = arguments.value("--league");
    const std::string report = arguments.value("--report");
    const table_options options = chosen_table_options(arguments);
    std::error_code error;
    if (!std::filesystem::is_directory(file_path(arguments.positionals.front()), error)) {
        report_file_error(err, arguments.positionals.front(), "is not a folder");
        return exit_codes::file_error;
    }
    catch_stop_requests();
    watch(arguments.positionals.front(), league, report, options, out).run();
    return exit_codes::success;
}

/*
 * Runs the news, seasons and records commands through one path: check --week, load the league,
 * tell its story, then write the part the command asks for. The week's spelling is checked before
 * the file is read, but whether the league has that week can only be checked once the story is
 * told. JSON has writers of its own; the other formats go through a story document.
 */
#include "cli/story_commands.h"

#include "cli/command_table.h"
#include "cli/exit_codes.h"
#include "cli/format_option.h"
#include "cli/league_lifetime.h"
#include "cli/league_loading.h"
#include "cli/story_json.h"
#include "cli/story_output.h"
#include "story/league_story.h"
#include "views/story_document.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace {

enum class story_command { news, seasons, records };

// from_chars stops at the first character it cannot use, so the end is checked as well as the
// error: "12" gives 12, while "12a", an empty text and a number too large for int give nothing. A
// minus sign is accepted, a plus sign or leading blank is not.
std::optional<int> whole_number(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return number;
}

int run_story_command(story_command command, const command_arguments& arguments, std::ostream& out,
                      std::ostream& err) {
    std::optional<int> week;
    if (arguments.given("--week")) {
        week = whole_number(arguments.value("--week"));
        if (!week)
            return usage_error(arguments, "the week is a number: " + arguments.value("--week"),
                               err);
    }
    const output_format format = chosen_format(arguments);
    const std::string& path = arguments.positionals.front();
    grelt_statistics_ptr league = new_league();
    if (!load_league(path, *league, err))
        return exit_codes::file_error;
    const league_story story = tell_story(*league);

    // Stays null for seasons and records, which is how the output step below tells news from the
    // other two.
    const week_news* news = nullptr;
    if (command == story_command::news) {
        // Checked first because a league without weeks has no last week to fall back on.
        if (story.weeks.empty()) {
            report_file_error(err, path, "the league has no weeks yet");
            return exit_codes::usage_error;
        }
        // Without --week the last week is shown.
        news = story.news(week.value_or(story.last_week));
        if (news == nullptr) {
            report_file_error(err, path,
                              "the league has no week " + std::to_string(*week) +
                                  " (its weeks are 0 to " + std::to_string(story.last_week) + ")");
            return exit_codes::usage_error;
        }
    }
    if (format != output_format::json)
        write_story(news != nullptr                     ? news_document(*news)
                    : command == story_command::seasons ? seasons_document(story)
                                                        : records_document(story),
                    format, out);
    else if (news != nullptr)
        write_news_json(*news, out);
    else if (command == story_command::seasons)
        write_seasons_json(story, out);
    else
        write_records_json(story, out);
    return exit_codes::success;
}

} // namespace

int run_news_command(const command_arguments& arguments, std::ostream& out, std::ostream& err) {
    return run_story_command(story_command::news, arguments, out, err);
}

int run_seasons_command(const command_arguments& arguments, std::ostream& out, std::ostream& err) {
    return run_story_command(story_command::seasons, arguments, out, err);
}

int run_records_command(const command_arguments& arguments, std::ostream& out, std::ostream& err) {
    return run_story_command(story_command::records, arguments, out, err);
}

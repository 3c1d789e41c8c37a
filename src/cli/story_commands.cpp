#include "cli/story_commands.h"

#include "cli/command_arguments.h"
#include "cli/exit_codes.h"
#include "cli/league_lifetime.h"
#include "cli/league_loading.h"
#include "cli/story_json.h"
#include "cli/story_output.h"
#include "story/league_story.h"
#include "views/story_document.h"

#include <charconv>
#include <optional>
#include <string_view>

// Each usage text ends with its options; this one follows them all.
constexpr const char* format_usage =
    "  --format FORMAT         text (the default), markdown, bbcode, html or json\n";

const char* const news_usage =
    "usage: grelt-stats news LEAGUE.sta [--week N] [--format FORMAT]\n"
    "\n"
    "Prints the news of a week: each team's result, the standings with their\n"
    "movement and form, the week's top performers, milestones, records, new\n"
    "players and deaths. Markdown and bbcode paste into a forum as they are.\n"
    "\n"
    "options:\n"
    "  --week N                the league week to tell of, counted from 0 as\n"
    "                          'info' counts them (the latest by default)\n";

const char* const seasons_usage =
    "usage: grelt-stats seasons LEAGUE.sta [--format FORMAT]\n"
    "\n"
    "Prints every finished season's final standings, champion and leaders,\n"
    "then the standings of the season under way.\n"
    "\n"
    "options:\n";

const char* const records_usage =
    "usage: grelt-stats records LEAGUE.sta [--format FORMAT]\n"
    "\n"
    "Prints the league's records, the most in a week, a season and a career\n"
    "of every player and team figure, and the all-time leaders.\n"
    "\n"
    "options:\n";

namespace {

enum class story_command { news, seasons, records };

struct command_texts {
    const char* name;
    const char* usage;
};

command_texts texts_of(story_command command) {
    switch (command) {
    case story_command::seasons:
        return {"seasons", seasons_usage};
    case story_command::records:
        return {"records", records_usage};
    case story_command::news:
        break;
    }
    return {"news", news_usage};
}

std::optional<int> whole_number(std::string_view text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return number;
}

int run_story_command(story_command command, const std::vector<std::string>& args,
                      std::ostream& out, std::ostream& err) {
    const command_texts texts = texts_of(command);
    const auto usage_error = [&](const std::string& problem) {
        err << "grelt-stats " << texts.name << ": " << problem << '\n'
            << texts.usage << format_usage;
        return exit_codes::usage_error;
    };
    const command_arguments arguments = split_arguments(args);
    if (arguments.help) {
        out << texts.usage << format_usage;
        return exit_codes::success;
    }
    output_format format = output_format::text;
    std::optional<int> week;
    for (const std::string& option : arguments.options) {
        if (option.starts_with("--format=")) {
            const auto chosen = format_from_name(std::string_view(option).substr(9));
            if (!chosen || *chosen == output_format::csv)
                return usage_error("unknown format " + option.substr(9));
            format = *chosen;
        } else if (command == story_command::news && option.starts_with("--week=")) {
            week = whole_number(std::string_view(option).substr(7));
            if (!week)
                return usage_error("the week is a number: " + option.substr(7));
        } else {
            return usage_error("unknown option " + option);
        }
    }
    if (arguments.positionals.size() != 1)
        return usage_error(arguments.positionals.empty() ? "a league file is needed"
                                                         : "too many arguments");
    const std::string& path = arguments.positionals.front();
    grelt_statistics_ptr league = new_league();
    if (!load_league(path, *league, err))
        return exit_codes::file_error;
    const league_story story = tell_story(*league);

    const week_news* news = nullptr;
    if (command == story_command::news) {
        if (story.weeks.empty()) {
            report_file_error(err, path, "the league has no weeks yet");
            return exit_codes::usage_error;
        }
        news = story.news(week.value_or(story.last_week));
        if (news == nullptr) {
            report_file_error(err, path,
                              "the league has no week " + std::to_string(*week) +
                                  " (its weeks are 0 to " + std::to_string(story.last_week) + ")");
            return exit_codes::usage_error;
        }
    }
    if (format != output_format::json)
        write_story(news != nullptr                         ? news_document(*news)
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

int run_news_command(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    return run_story_command(story_command::news, args, out, err);
}

int run_seasons_command(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    return run_story_command(story_command::seasons, args, out, err);
}

int run_records_command(const std::vector<std::string>& args, std::ostream& out,
                        std::ostream& err) {
    return run_story_command(story_command::records, args, out, err);
}

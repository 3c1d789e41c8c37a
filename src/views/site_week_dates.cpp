/*
 * Keeps the publishing date of each league week as text that can be read back, and makes the times
 * written there. read_week_dates parses the kept text, dated_weeks carries the old dates over and
 * gives new weeks the present time, and week_dates_text writes the result in the form that the
 * reader accepts.
 */
#include "views/site_week_dates.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

// "2026-12-18T06:51:26Z" and nothing else: the text goes into the feed as it is.
bool is_atom_time(std::string_view text) {
    // Each d stands for a digit and every other character for itself. Only the shape is tested,
    // not whether a month or hour is in range.
    constexpr std::string_view form = "dddd-dd-ddTdd:dd:ddZ";
    if (text.size() != form.size())
        return false;
    for (std::size_t i = 0; i < form.size(); ++i)
        if (form[i] == 'd' ? text[i] < '0' || text[i] > '9' : text[i] != form[i])
            return false;
    return true;
}

} // namespace

std::map<int, std::string> read_week_dates(std::string_view text) {
    std::map<int, std::string> dates;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // Without a final newline, end is npos: the line is the whole rest and all of it is
        // dropped, so the loop ends.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        int week = 0;
        const auto [after, error] = std::from_chars(line.data(), line.data() + line.size(), week);
        // The end of the line is tested before *after is read, so a line holding just "7" is
        // passed over without reading beyond it.
        if (error != std::errc() || week < 0 || after == line.data() + line.size() || *after != ' ')
            continue;
        const std::string_view time = line.substr(std::size_t(after - line.data()) + 1);
        if (is_atom_time(time))
            dates.emplace(week, time);
    }
    return dates;
}

std::string week_dates_text(const std::map<int, std::string>& dates) {
    std::string text;
    for (const auto& [week, time] : dates)
        text += std::to_string(week) + ' ' + time + '\n';
    return text;
}

std::map<int, std::string> dated_weeks(const std::map<int, std::string>& remembered,
                                       const std::vector<int>& weeks, const std::string& now) {
    std::map<int, std::string> dates;
    for (const int week : weeks) {
        const auto kept = remembered.find(week);
        // Weeks absent from the list lose their remembered date, as the new map is built from
        // weeks alone.
        dates.emplace(week, kept == remembered.end() ? now : kept->second);
    }
    return dates;
}

std::string atom_time(long long seconds) {
    const std::chrono::sys_seconds time{std::chrono::seconds(seconds)};
    // Rounds down rather than towards zero, so the clock part is not negative before 1970: -1
    // gives 1969-12-31T23:59:59Z.
    const std::chrono::sys_days day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(time - day);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02dZ", int(date.year()),
                  unsigned(date.month()), unsigned(date.day()), int(clock.hours().count()),
                  int(clock.minutes().count()), int(clock.seconds().count()));
    return text;
}

long long publishing_time() {
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH")) {
        const std::string_view text(epoch);
        long long seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        // The number must fill the whole value: an empty, negative or overflowing one, or "12x",
        // falls through to the clock.
        if (error == std::errc() && end == text.data() + text.size() && seconds >= 0)
            return seconds;
    }
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

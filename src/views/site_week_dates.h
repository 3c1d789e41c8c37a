#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// When the site first published each league week, as Atom writes a time
// ("2026-12-18T06:51:26Z"). The site folder keeps them (week_dates_file), so
// a week's feed entry keeps its date from one report to the next, and the
// same league over the same previous site gives the same bytes.
inline constexpr std::string_view week_dates_file = "weeks/dates.txt";

// The dates a site kept: lines of "WEEK TIME"; lines of any other form are
// passed over.
std::map<int, std::string> read_week_dates(std::string_view text);
std::string week_dates_text(const std::map<int, std::string>& dates);

// Each of weeks with its remembered date, the ones not remembered at now.
std::map<int, std::string> dated_weeks(const std::map<int, std::string>& remembered,
                                       const std::vector<int>& weeks, const std::string& now);

// Seconds since 1970 as Atom writes them, in UTC.
std::string atom_time(long long seconds);

// The time a report is made: SOURCE_DATE_EPOCH when it holds a number of
// seconds, so a build of the site can be repeated byte for byte; else now.
long long publishing_time();

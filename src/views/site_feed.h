#pragma once

#include "story/league_story.h"

#include <map>
#include <string>
#include <string_view>

class site_links;

// feed.xml: the league's weekly news as an Atom feed, the latest weeks
// first, so members can follow the league in a feed reader. An entry's id
// names the league and its week, so it stays the same from one report to
// the next; it links to the week's page and is dated when the site first
// published the week (dates: league week to Atom time, see
// site_week_dates.h). Links are relative to the site.
std::string site_feed(const league_story& story, std::string_view league_name,
                      const site_links& links, const std::map<int, std::string>& dates);

constexpr std::size_t feed_weeks = 20;

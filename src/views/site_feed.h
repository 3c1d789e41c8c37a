#pragma once

#include "story/league_story.h"

#include <string>
#include <string_view>

class site_links;

// feed.xml: the league's weekly news as an Atom feed, the latest weeks
// first, so members can follow the league in a feed reader. An entry's id
// names the league and its week, so it stays the same from one report to
// the next. A league keeps no calendar: a week's date counts league weeks
// from Monday 3 January 2000, a week apart, which keeps the entries in order
// and the same league giving the same bytes. Links are relative to the site.
std::string site_feed(const league_story& story, std::string_view league_name,
                      const site_links& links);

// The date of a league week as Atom writes it: "2000-01-10T00:00:00Z" for week 1.
std::string feed_date(int league_week);

constexpr std::size_t feed_weeks = 20;

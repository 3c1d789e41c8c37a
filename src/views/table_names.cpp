/*
 * Translates views and column sets into keys and titles, and keys back into views and sets. The
 * text arrays run parallel to all_table_views and all_column_sets, so a new entry must take the
 * same position in each. Going forward, the enumerator becomes an index; going back, the keys are
 * searched and the position found picks the enumerator.
 */
#include "views/table_names.h"

#include <string>

namespace {

constexpr std::array<std::string_view, 6> view_keys = {
    "player-season", "player-best", "player-career", "team-season", "team-best", "team-career"};
constexpr std::array<std::string_view, 6> view_titles = {
    "Player Season Stats", "Player Best Stats", "Player Career Stats",
    "Team Season Stats",   "Team Best Stats",   "Team Career Stats"};
constexpr std::array<std::string_view, 4> set_keys = {"rushing", "checking", "carnage", "all"};
constexpr std::array<std::string_view, 4> set_captions = {"Rushing", "Checking", "Carnage", "All"};

// A value not in the list falls back to 0 and is named like the player season table, which keeps
// the index inside the arrays.
std::size_t view_index(table_view view) noexcept {
    for (std::size_t i = 0; i < all_table_views.size(); ++i)
        if (all_table_views[i] == view)
            return i;
    return 0;
}

// Unlike view_index, this takes the enumerator's own number as the index, so column_set must be
// numbered in the order of set_keys.
std::size_t set_index(column_set set) noexcept {
    const auto index = static_cast<std::size_t>(set);
    return index < set_keys.size() ? index : 0;
}

} // namespace

std::string_view view_key(table_view view) noexcept {
    return view_keys[view_index(view)];
}
std::string_view set_key(column_set set) noexcept {
    return set_keys[set_index(set)];
}
std::string_view view_title(table_view view) noexcept {
    return view_titles[view_index(view)];
}
std::string_view set_caption(column_set set) noexcept {
    return set_captions[set_index(set)];
}

// The match is exact, case included: "Player-Season" gives nullopt.
std::optional<table_view> view_from_key(std::string_view key) noexcept {
    for (std::size_t i = 0; i < view_keys.size(); ++i)
        if (view_keys[i] == key)
            return all_table_views[i];
    return std::nullopt;
}

std::optional<column_set> set_from_key(std::string_view key) noexcept {
    for (std::size_t i = 0; i < set_keys.size(); ++i)
        if (set_keys[i] == key)
            return all_column_sets[i];
    return std::nullopt;
}

std::string table_title(table_view view, column_set set) {
    std::string title(view_title(view));
    title += " - ";
    title += set_caption(set);
    return title;
}

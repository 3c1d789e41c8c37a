#pragma once

#include <cstddef>
#include <span>
#include <string_view>

// The figures the league's story tells of, with the words shown for them:
// the one table of captions that the command line, the site and the window
// share, so that no page shows a field name.
struct figure_caption {
    std::string_view key;     // for scripts (JSON): "rushing_tiles"
    std::string_view caption; // for people: "Rushing tiles"
};

enum class figure_side : unsigned char { player, team };

// A counter of a player's or a team's block: index into player_figures()
// (the order of player_counters::fields) or team_figures() (the order of
// team_counters::fields).
struct figure_id {
    figure_side side = figure_side::player;
    std::size_t index = 0;
    friend bool operator==(const figure_id&, const figure_id&) = default;
};

std::span<const figure_caption> player_figures() noexcept;
std::span<const figure_caption> team_figures() noexcept;
const figure_caption& figure_of(figure_id id) noexcept;

// The value a player or team is rated at.
extern const figure_caption value_figure;

// The caption of a field or graph key ("kills_for", "total_kills_for",
// "value"); the key itself when it names no figure.
std::string_view caption_of_key(std::string_view key) noexcept;

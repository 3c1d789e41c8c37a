#pragma once

#include <array>
#include <cstddef>
#include <string_view>

struct table_options;

// The options of the window's options dialog, one flag each, in the order
// the dialog shows them.
enum class display_flag : std::size_t {
    show_wins_losses_ties, // team tables: wins, losses and ties in every column set
    show_player_value,     // player tables: the value column in every column set
    show_live_players,
    show_dead_players,
    player_show_marks, // labels on the player graphs' series
    player_own_colors, // player graphs: a colour of its own for each line, not the team's
    team_show_marks,   // labels on the team graphs' series
    reopen_last_league, // at start without files named, the league last imported or saved
    watch_team_files_folder, // team files written into the folder of the last one added are added
};

// One option: its key in the settings file, its value until the user
// changes it, and the captions the dialog shows it with (its group's, its
// own). Texts are plain ASCII.
struct display_option {
    display_flag flag;
    std::string_view key;
    bool by_default;
    std::string_view group;
    std::string_view caption;
};

// Every option, once, in the order of display_flag. Stored settings are read
// by these keys: a key is never renamed.
inline constexpr std::array display_option_list{
    display_option{display_flag::show_wins_losses_ties, "options/show_wins_losses_ties", false,
                   "Team Display", "Show wins/losses/ties"},
    display_option{display_flag::show_player_value, "options/show_player_value", true,
                   "Player Display", "Show Player Value"},
    display_option{display_flag::show_live_players, "options/show_live_players", true,
                   "Player Display", "Show Live Players"},
    display_option{display_flag::show_dead_players, "options/show_dead_players", true,
                   "Player Display", "Show Dead Players"},
    display_option{display_flag::player_show_marks, "options/player_show_marks", true,
                   "Player Graphs", "Show Series Labels"},
    display_option{display_flag::player_own_colors, "options/player_own_colors", false,
                   "Player Graphs", "different colours for players of one team"},
    display_option{display_flag::team_show_marks, "options/team_show_marks", false,
                   "Team Graphs", "Show Series Labels"},
    display_option{display_flag::reopen_last_league, "options/reopen_last_league", false,
                   "At Start", "Reopen the last league"},
    display_option{display_flag::watch_team_files_folder, "options/watch_team_files_folder",
                   false, "Team Files", "Watch the team files' folder"},
};

constexpr const display_option& display_option_of(display_flag flag) {
    return display_option_list[static_cast<std::size_t>(flag)];
}

static_assert(
    [] {
        for (std::size_t i = 0; i < display_option_list.size(); ++i)
            if (static_cast<std::size_t>(display_option_list[i].flag) != i)
                return false;
        return true;
    }(),
    "display_option_list lists each flag once, at its own place");

// The flags as they stand, starting at their defaults. The window holds one,
// the settings file keeps it, the options dialog edits a copy.
class display_options {
public:
    bool operator[](display_flag flag) const noexcept {
        return m_on[static_cast<std::size_t>(flag)];
    }
    void set(display_flag flag, bool on) noexcept { m_on[static_cast<std::size_t>(flag)] = on; }

    bool operator==(const display_options&) const = default;

private:
    static constexpr std::array<bool, display_option_list.size()> defaults() {
        std::array<bool, display_option_list.size()> on{};
        for (std::size_t i = 0; i < on.size(); ++i)
            on[i] = display_option_list[i].by_default;
        return on;
    }

    std::array<bool, display_option_list.size()> m_on = defaults();
};

// The four flags the tables read.
table_options table_flags(const display_options& options);

#include "views/table_source.h"

#include "model/figure_catalogue.h"
#include "model/folded_compare.h"
#include "model/grelt_player.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/race.h"
#include "views/number_format.h"
#include "views/season_end.h"
#include "views/table_pictures.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace {

constexpr int no_image = -1;

// What a cell shows before it is written out: a text of the record, a whole
// number, or the quotient of two counters.
struct cell_figure {
    enum class kind { text, whole, average } what = kind::text;
    std::string_view text;
    std::int32_t whole = 0;
    int dividend = 0;
    int divisor = 0;
    int image_index = no_image;
};

cell_figure text_figure(std::string_view text, int image_index) {
    return {cell_figure::kind::text, text, 0, 0, 0, image_index};
}

cell_figure whole_figure(std::int32_t number, int image_index = no_image) {
    return {cell_figure::kind::whole, {}, number, 0, 0, image_index};
}

cell_figure average_figure(int dividend, int divisor) {
    return {cell_figure::kind::average, {}, 0, dividend, divisor, no_image};
}

void write_text(const cell_figure& figure, char separator, std::string& into) {
    switch (figure.what) {
    case cell_figure::kind::text:
        into.assign(figure.text);
        return;
    case cell_figure::kind::whole: {
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, figure.whole).ptr;
        into.assign(digits, end);
        return;
    }
    case cell_figure::kind::average:
        into = format_average(figure.dividend, figure.divisor, separator);
        return;
    }
}

const player_counters& player_block(const grelt_player& player, table_view view) {
    switch (view) {
    case table_view::player_best:
        return player.best_stats;
    case table_view::player_career:
        return player.career_stats;
    default:
        return player.season_stats;
    }
}

const team_counters& team_block_of(const grelt_team& team, table_view view) {
    switch (view) {
    case table_view::team_best:
        return team.best_stats;
    case table_view::team_career:
        return team.career_stats;
    default:
        return team.season_stats;
    }
}

int ranking_picture(const grelt_player& player) noexcept {
    switch (ranking_trend(player)) {
    case 1:
        return table_images::rank_up;
    case -1:
        return table_images::rank_down;
    default:
        return table_images::rank_same;
    }
}

// A player's row besides his name, race and team: the counter block, the
// value and the picture of his ranking trend beside it.
struct player_row_figures {
    const player_counters& b;
    std::int16_t value;
    int value_picture;
};

// The figure of a column from a counter block; the value and points are the
// caller's, as they come from the record, not the block.
template <class Counters>
cell_figure block_figure(const figure_entry& figure, const Counters& b) {
    if (figure.reading == figure_reading::quotient) {
        const figure_counters<Counters>& read = figure.counters<Counters>();
        return average_figure(b.*read.first, b.*read.second);
    }
    return whole_figure(whole_figure_of(figure, b));
}

cell_figure player_figure(const column_layout& column, const grelt_player& player,
                          const player_row_figures& figures) {
    switch (column.source) {
    case cell_source::race:
        return text_figure(race_name(player.race), player.race);
    case cell_source::name:
        return text_figure(player.name, player.dead ? table_images::skull : no_image);
    case cell_source::team_name:
        return text_figure(player.team_name, color_image_index(player));
    case cell_source::coach:
        return {}; // a team's: no player column uses it
    case cell_source::figure:
        break;
    }
    switch (column.figure->reading) {
    case figure_reading::value:
        return whole_figure(figures.value, figures.value_picture);
    case figure_reading::points_to_spend:
        return whole_figure(player.points_to_spend);
    default:
        return block_figure(*column.figure, figures.b);
    }
}

cell_figure team_figure(const column_layout& column, const grelt_team& team, const team_counters& b,
                        std::int32_t value) {
    switch (column.source) {
    case cell_source::team_name:
        return text_figure(team.name, table_images::team_emblem);
    case cell_source::coach:
        return text_figure(team.coach, no_image);
    case cell_source::figure:
        return column.figure->reading == figure_reading::value ? whole_figure(value)
                                                               : block_figure(*column.figure, b);
    default:
        return {}; // a player's: no team column uses it
    }
}

bool listed(const grelt_player& player, const table_options& options) noexcept {
    return player.dead ? options.show_dead_players : options.show_live_players;
}

// The order of a fresh fill: by caption with a-z folded, equal captions in
// list order. Element i is the list position of the record of row i.
std::vector<std::uint32_t> order_by_caption(const std::vector<std::string_view>& captions) {
    std::vector<std::uint32_t> order(captions.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return compare_folded(captions[a], captions[b]) < 0;
    });
    return order;
}

// The same for player rows, whose caption is the race's name: the few races
// are ordered once and the rows placed by race, keeping list order within it.
std::vector<std::uint32_t> order_by_race_name(const std::vector<grelt_player_ptr>& players) {
    constexpr std::size_t races = 256;
    const auto slot = [](const grelt_player& p) {
        return static_cast<std::size_t>(static_cast<std::uint8_t>(p.race));
    };
    std::array<std::uint32_t, races> count{};
    for (const grelt_player_ptr& player : players)
        ++count[slot(*player)];
    std::vector<std::size_t> present;
    for (std::size_t s = 0; s < races; ++s)
        if (count[s] > 0)
            present.push_back(s);
    const auto name_of = [](std::size_t s) {
        return race_name(static_cast<std::int8_t>(static_cast<std::uint8_t>(s)));
    };
    // Races whose names compare equal share a place, in list order.
    std::stable_sort(present.begin(), present.end(), [&](std::size_t a, std::size_t b) {
        return compare_folded(name_of(a), name_of(b)) < 0;
    });
    std::array<std::uint32_t, races> rank{};
    std::vector<std::uint32_t> start(present.size() + 1, 0);
    std::uint32_t ranks = 0;
    for (std::size_t i = 0; i < present.size(); ++i) {
        if (i > 0 && compare_folded(name_of(present[i - 1]), name_of(present[i])) != 0)
            ++ranks;
        rank[present[i]] = ranks;
        start[ranks + 1] += count[present[i]];
    }
    for (std::size_t r = 1; r < start.size(); ++r)
        start[r] += start[r - 1];
    std::vector<std::uint32_t> order(players.size());
    for (std::uint32_t i = 0; i < players.size(); ++i)
        order[start[rank[slot(*players[i])]]++] = i;
    return order;
}

// The number cells of one column seen so far, by figure and picture. Counters
// and their sums fit a bitmap; anything else goes to a set.
class seen_figures {
public:
    // True the first time a figure is seen with that picture.
    bool first(const cell_figure& figure) {
        // No picture, or one of the three rank pictures.
        const int slot = figure.image_index == no_image ? 0
                         : figure.image_index >= table_images::rank_up &&
                                 figure.image_index <= table_images::rank_same
                             ? figure.image_index - table_images::rank_up + 1
                             : -1;
        if (figure.what == cell_figure::kind::whole && figure.whole >= -bitmap_reach &&
            figure.whole < bitmap_reach && slot >= 0) {
            const auto bit = static_cast<std::size_t>(figure.whole + bitmap_reach) * slots +
                             static_cast<std::size_t>(slot);
            if (m_bits.empty())
                m_bits.assign(2 * bitmap_reach * slots / 64, 0);
            std::uint64_t& word = m_bits[bit / 64];
            const std::uint64_t mask = std::uint64_t{1} << (bit % 64);
            const bool fresh = (word & mask) == 0;
            word |= mask;
            return fresh;
        }
        const auto picture =
            static_cast<std::uint64_t>(static_cast<std::uint8_t>(figure.image_index + 1));
        std::uint64_t key = picture | std::uint64_t{1} << 62; // never 0, the empty mark
        if (figure.what == cell_figure::kind::average) {
            // The text depends on the single-precision quotient only.
            const float quotient = figure_quotient(figure.dividend, figure.divisor);
            std::uint32_t bits = 0;
            std::memcpy(&bits, &quotient, sizeof bits);
            key |= std::uint64_t{bits} << 8 | std::uint64_t{1} << 63;
        } else {
            key |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(figure.whole)) << 8;
        }
        return insert(key);
    }

private:
    static constexpr std::int32_t bitmap_reach = 1 << 16; // two 16-bit counters summed
    static constexpr std::size_t slots = 4;
    // An open-addressed set: a column can hold tens of thousands of
    // different averages, and a node per key would cost more than the rest.
    bool insert(std::uint64_t key) {
        if (2 * (m_count + 1) > m_others.size())
            grow();
        const std::size_t mask = m_others.size() - 1;
        for (std::size_t i = spread(key) & mask;; i = (i + 1) & mask) {
            if (m_others[i] == key)
                return false;
            if (m_others[i] == 0) {
                m_others[i] = key;
                ++m_count;
                return true;
            }
        }
    }
    static std::size_t spread(std::uint64_t key) noexcept {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15u) >> 20);
    }
    void grow() {
        std::vector<std::uint64_t> old(std::max<std::size_t>(64, 2 * m_others.size()), 0);
        old.swap(m_others);
        m_count = 0;
        for (const std::uint64_t key : old)
            if (key != 0)
                insert(key);
    }

    std::vector<std::uint64_t> m_bits;
    std::vector<std::uint64_t> m_others;
    std::size_t m_count = 0;
};

} // namespace

table_source::table_source(const grelt_statistics& league, table_view view, column_set set,
                           const table_options& options, char decimal_separator,
                           const season_weeks* season)
    : m_layouts(table_column_layouts(view, set, options)), m_view(view),
      m_separator(decimal_separator), m_player_rows(is_player_view(view)),
      m_one_season(season != nullptr && is_season_view(view)) {
    m_columns.reserve(m_layouts.size());
    for (const column_layout& layout : m_layouts)
        m_columns.push_back(make_column(layout));
    if (m_player_rows) {
        m_players.reserve(league.players.size());
        for (const grelt_player_ptr& player : league.players) {
            if (!listed(*player, options))
                continue;
            if (m_one_season) {
                std::optional<player_season_end> end = season_end(*player, *season);
                if (!end)
                    continue; // played none of the season
                m_player_ends.push_back(*end);
            }
            m_players.push_back(player);
        }
        m_record_of = order_by_race_name(m_players);
    } else {
        std::vector<std::string_view> names;
        for (const grelt_team_ptr& team : league.teams) {
            if (m_one_season) {
                std::optional<team_season_end> end = season_end(*team, *season);
                if (!end)
                    continue;
                m_team_ends.push_back(*end);
            }
            m_teams.push_back(team);
            names.push_back(team->name);
        }
        m_record_of = order_by_caption(names);
    }
    m_row_of.resize(m_record_of.size());
    for (std::uint32_t row = 0; row < m_record_of.size(); ++row)
        m_row_of[m_record_of[row]] = row;
}

const grelt_player* table_source::row_player(std::size_t index) const {
    return m_player_rows ? m_players[m_record_of[index]].get() : nullptr;
}

void table_source::make_row(std::size_t index, table_row& row) const {
    row.sub_items.resize(m_layouts.size() - 1);
    const auto fill = [&](auto figure_at) {
        for (std::size_t column = 0; column < m_layouts.size(); ++column) {
            table_cell& cell = column == 0 ? row.caption : row.sub_items[column - 1];
            const cell_figure figure = figure_at(m_layouts[column]);
            write_text(figure, m_separator, cell.text);
            cell.image_index = figure.image_index;
        }
    };
    with_figures_of(m_record_of[index], fill);
}

template <class Use> void table_source::with_figures_of(std::size_t record, Use use) const {
    if (m_player_rows) {
        const grelt_player& player = *m_players[record];
        const player_row_figures figures =
            m_one_season
                ? player_row_figures{m_player_ends[record].stats, m_player_ends[record].value,
                                     m_player_ends[record].latest ? ranking_picture(player)
                                                                  : no_image}
                : player_row_figures{player_block(player, m_view), player.value,
                                     ranking_picture(player)};
        use([&](const column_layout& column) { return player_figure(column, player, figures); });
    } else {
        const grelt_team& team = *m_teams[record];
        if (m_one_season) {
            const team_season_end& end = m_team_ends[record];
            use([&](const column_layout& column) {
                return team_figure(column, team, end.stats, end.value);
            });
        } else {
            const team_counters& b = team_block_of(team, m_view);
            use([&](const column_layout& column) {
                return team_figure(column, team, b, team.value);
            });
        }
    }
}

void table_source::for_each_distinct_cell(const cell_visitor& visit) const {
    std::vector<seen_figures> seen(m_layouts.size());
    // The last text passed in each text column: the players of one team
    // follow each other in the list, with their team's name and often race.
    struct last_text {
        std::string_view text;
        int image_index = no_image;
        bool any = false;
    };
    std::vector<last_text> last(m_layouts.size());
    std::string text;
    const auto walk = [&](std::size_t row, auto figure_at) {
        for (std::size_t column = 0; column < m_layouts.size(); ++column) {
            const cell_figure figure = figure_at(m_layouts[column]);
            if (figure.what == cell_figure::kind::text) {
                last_text& before = last[column];
                if (before.any && before.image_index == figure.image_index &&
                    before.text == figure.text)
                    continue;
                before = {figure.text, figure.image_index, true};
                visit(row, column, figure.text, figure.image_index);
            } else if (seen[column].first(figure)) {
                write_text(figure, m_separator, text);
                visit(row, column, text, figure.image_index);
            }
        }
    };
    // In list order, as the records lie in memory; a number cell's "first
    // row" is then its first in list order, which is as good for a width.
    for (std::size_t record = 0; record < row_count(); ++record)
        with_figures_of(record, [&](auto figure_at) { walk(m_row_of[record], figure_at); });
}

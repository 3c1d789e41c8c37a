#pragma once

#include "model/model_pointers.h"
#include "views/season_end.h"
#include "views/table_columns.h"
#include "views/table_types.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class grelt_statistics;

// One of the 24 tables before the texts of its rows are made: its columns,
// and the player or team of each row in the order of a fresh fill. A window
// shows a few dozen of tens of thousands of rows, so it makes a row when it
// is first shown. The records are held, so a row can be made after the
// league has been replaced; their fields must not change in the meantime.
class table_source {
public:
    // With a season, the season tables show that season alone: a row for
    // each player or team that played in it, with the figures and value of
    // its last week in the season. The other tables take no season.
    table_source(const grelt_statistics& league, table_view view, column_set set,
                 const table_options& options, char decimal_separator,
                 const season_weeks* season = nullptr);

    const std::vector<table_column>& columns() const noexcept { return m_columns; }
    std::size_t row_count() const noexcept { return m_row_of.size(); }
    bool player_rows() const noexcept { return m_player_rows; }

    // The same rows with averages written with another decimal separator.
    table_source with_decimal_separator(char separator) const {
        table_source copy = *this;
        copy.m_separator = separator;
        return copy;
    }

    // Makes row `index` as a fresh fill makes it, assigning into the row as
    // it stands so a row kept from an earlier fill is refilled in place.
    void make_row(std::size_t index, table_row& row) const;

    // The player of a row of a player table; null in a team table.
    const grelt_player* row_player(std::size_t index) const;

    // Each cell's text and picture without making its row, record by record
    // in the league's list order, as fitting a column's width to its widest
    // cell needs them: every text with every picture it has in the column,
    // from a row that shows it. Number columns pass each once; text columns
    // leave out a text that repeats the one just passed.
    using cell_visitor = std::function<void(std::size_t row, std::size_t column,
                                            std::string_view text, int image_index)>;
    void for_each_distinct_cell(const cell_visitor& visit) const;

private:
    // Calls use with the cell figures of the record at that list position.
    template <class Use> void with_figures_of(std::size_t record, Use use) const;

    std::vector<table_column> m_columns;
    std::vector<column_layout> m_layouts;
    table_view m_view;
    char m_separator;
    bool m_player_rows;
    bool m_one_season;
    // The listed records in the league's list order, which is also their
    // order in memory: walks over every record go this way.
    std::vector<grelt_player_ptr> m_players;
    std::vector<grelt_team_ptr> m_teams;
    // For one season: each listed record's end of that season, by list position.
    std::vector<player_season_end> m_player_ends;
    std::vector<team_season_end> m_team_ends;
    // Row -> list position, and list position -> row.
    std::vector<std::uint32_t> m_record_of;
    std::vector<std::uint32_t> m_row_of;
};

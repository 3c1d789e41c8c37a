#pragma once

#include "image_list.h"
#include "model/model_pointers.h"
#include "tab_control.h"
#include "views/table_types.h"

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QComboBox;
class QItemSelection;
class display_options;
class league_document;
class season_choice;
class stats_list_view;
class stats_table_model;

// The table page: the league's figures as a table in the statistics list,
// over the pitch picture, with a tab for each column set. The view buttons
// of the toolbar choose whose figures; the page remembers the column set
// they restore, the one sort direction of every table and what it shows.
// It follows the document's changes itself: at once while it is in front,
// else when it is brought forward, so a change costs only the page in use.
class table_page : public tab_control {
    Q_OBJECT
public:
    // The view of the toolbar's view button that is down; none while a graph
    // or the League is chosen.
    using view_of_button = std::function<std::optional<table_view>()>;

    // Listens to the document from here on.
    table_page(league_document& document, const display_options& options, season_choice& seasons,
               view_of_button view_chosen, QWidget* parent = nullptr);
    ~table_page() override;

    // A view button's table, in the column set last chosen.
    void show_button_view();
    // The table shown again for the season just picked, if one is shown.
    void show_season_picked();
    // Checks every row, then clears them all, in turn.
    void check_rows_in_turn();
    // Enter or the menu's Profile: the profile of the first selected row's player.
    void open_selected_profile();

    // The players of the selected player rows, top to bottom as listed.
    std::vector<grelt_player_ptr> chosen_players() const;
    // Whether a player row is selected, for which a profile can be opened.
    bool player_row_selected() const;
    // The table the list holds, "Player Season Stats - Rushing", with the
    // season of a season table when one is picked.
    std::string title() const;

    // The table pictures: the fixed ones, then one per colour container.
    const image_list& pictures() const noexcept { return m_images; }
    stats_list_view* list() const noexcept { return m_list; }
    stats_table_model* model() const noexcept { return m_model; }

Q_SIGNALS:
    // A text for the status bar: the row acted on.
    void row_named(const QString& text);
    // The player of a row asked for by double click or Enter.
    void player_opened(grelt_player_ptr player);

private:
    // What the page has yet to show of the document's changes.
    enum class behind { nothing, player_removed, league };

    // The document changed: shown now when in front, else noted.
    void follow(behind change);
    void catch_up();
    // Brought forward: what was noted meanwhile is shown first.
    bool event(QEvent* event) override;
    // After the league changed: its player season "Rushing" table, whichever
    // view button is down, or without a league the empty pitch saying how to
    // begin, with "All" chosen.
    void show_league();
    // After a player was deleted: the player season "Rushing" table, its tab
    // chosen; the column set the view buttons restore stays as it was.
    void show_player_season_rushing();
    void fill(table_view view, column_set set);
    // The table of the view button that is down, in the tab's column set.
    void show_table_of_tab();
    void sort_by_column(int column);
    // The name and place of the row whose selection changed.
    void name_changed_row(const QItemSelection& selected, const QItemSelection& deselected);

    const league_document& m_document;
    const display_options& m_options;
    season_choice& m_seasons;
    view_of_button m_view_chosen;
    image_list m_images;
    QWidget* m_pitch;
    stats_table_model* m_model;
    stats_list_view* m_list;
    QComboBox* m_season_picker;
    // The column set the view buttons restore.
    int m_restored_tab = 0;
    // One sort direction for every column and table, turned at every click.
    int m_sort_direction = 1;
    bool m_next_check_state = false;
    behind m_behind = behind::nothing;
    // The table the list shows, filled again for another season.
    table_view m_filled_view = table_view::player_season;
    column_set m_filled_set = column_set::rushing;
};

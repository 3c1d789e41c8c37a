#pragma once

#include "model/model_pointers.h"
#include "tab_control.h"

#include <functional>
#include <vector>

class chart_widget;
class display_options;
class league_document;
class season_choice;

// A graph page: one chart with a tab for each figure, a line per team of
// the league or per player chosen in the table. Season or career figures as
// the graph button pressed last asked; a click on the legend turns the view
// to 3-D and back. After each change of the league it draws again while it
// is shown; hidden, it waits for the graph button that brings it forward.
class graph_page : public tab_control {
    Q_OBJECT
public:
    // The players the player graph draws: those of the rows selected at the
    // moment of drawing, top to bottom.
    using chosen_players = std::function<std::vector<grelt_player_ptr>()>;

    // The player graphs of the players given, else the team graphs. Listens
    // to the document from here on.
    graph_page(league_document& document, const display_options& options, season_choice& seasons,
               chosen_players players = {}, QWidget* parent = nullptr);

    // A graph button: season (true) or career figures, drawn.
    void show_figures(bool season);
    // Drawn again from the league, for the tab chosen and the season picked.
    void redraw();
    // The legend's click: 3-D on or off, drawn again.
    void toggle_3d();
    // One step of the rotate buttons.
    void rotate_left();
    void rotate_right();

    chart_widget& chart() const noexcept { return *m_chart; }

Q_SIGNALS:
    // The view turned to 3-D (true) or flat.
    void view_3d_changed(bool on);

private:
    // The season picked, in the title below the figure's name.
    void name_season();

    const league_document& m_document;
    const display_options& m_options;
    season_choice& m_seasons;
    // Set for the player graphs alone.
    chosen_players m_players;
    chart_widget* m_chart;
    bool m_season = false;
};

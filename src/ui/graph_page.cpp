/*
 * Draws team or player graphs on one chart, depending on whether a chosen_players function was
 * given. Tab changes, legend clicks, graph buttons and league changes lead to redraw, which reads
 * the league, the tab, m_season, the options and the picked season afresh. It then adds the season
 * to the title and shows or hides the hint over the chart.
 */
#include "graph_page.h"

#include "chart/chart_widget.h"
#include "display_text.h"
#include "document/league_document.h"
#include "empty_hint.h"
#include "graph_drawing.h"
#include "model/grelt_statistics.h"
#include "player_graph.h"
#include "season_choice.h"
#include "team_graph.h"
#include "views/display_options.h"
#include "views/graph_series.h"

#include <QComboBox>

namespace {

const QString no_league_hint =
    QStringLiteral("Add a team file (F4) or import a league (F2) to see graphs.");
const QString no_players_hint =
    QStringLiteral("Select players in a player table, then press a player graph button.");

} // namespace

// The base class is built first, so players is still whole when it picks the captions; only
// afterwards is it moved into m_players.
graph_page::graph_page(league_document& document, const display_options& options,
                       season_choice& seasons, chosen_players players, QWidget* parent)
    : tab_control(from_windows1252(players ? player_graph_captions() : team_graph_captions()),
                  parent),
      m_document(document), m_options(options), m_seasons(seasons), m_players(std::move(players)),
      m_chart(new chart_widget) {
    // Tests the member, because the parameter has been moved from by now.
    const bool players_page = static_cast<bool>(m_players);
    setObjectName(players_page ? QStringLiteral("player_graph_tab") : QStringLiteral("graph_tab"));
    // Off until a graph button brings it forward.
    setEnabled(false);
    m_chart->setObjectName(players_page ? QStringLiteral("player_graph")
                                        : QStringLiteral("stats_graph"));
    apply_graph_design(*m_chart);
    m_chart->legend_overflow_notice =
        players_page ? QStringLiteral("Showing %1 players; the legend names the first %2")
                     : QStringLiteral("Showing %1 teams; the legend names the first %2");
    set_page(m_chart);
    add_corner_widget(m_seasons.make_picker());
    connect(this, &tab_control::changed, this, [this] { redraw(); });
    connect(m_chart, &chart_widget::legend_clicked, this, [this] { toggle_3d(); });
    document.listen([this](league_document::change what) {
        const bool league_changed = what == league_document::change::weeks_added ||
                                    what == league_document::change::league_replaced ||
                                    what == league_document::change::stepped;
        // A hidden page skips the work; show_figures draws it when a graph button asks.
        if (league_changed && isVisible())
            redraw();
    });
}

void graph_page::show_figures(bool season) {
    m_season = season;
    redraw();
}

// The team branch stops early without a league, while the player branch draws whatever m_players
// returns, even an empty list, and picks its hint afterwards.
void graph_page::redraw() {
    const grelt_statistics* league = m_document.league();
    if (!m_players) {
        // Without a league the last drawing stays behind the hint.
        if (league == nullptr) {
            show_empty_hint(*m_chart, no_league_hint);
            return;
        }
        // An empty text hides a hint left from the time without a league.
        show_empty_hint(*m_chart, QString());
        draw_team_graph(*m_chart, league, tab_index(), m_season,
                        m_options[display_flag::team_show_marks], m_seasons.chosen());
        name_season();
        return;
    }
    const std::vector<grelt_player_ptr> chosen = m_players();
    draw_player_graph(*m_chart, chosen, tab_index(), m_season,
                      m_options[display_flag::player_show_marks],
                      m_options[display_flag::player_own_colors], m_seasons.chosen());
    // Has to follow the drawing, as it extends the title found on the chart.
    name_season();
    // The missing league comes first: with neither league nor players, the user is told to add
    // data before selecting rows.
    show_empty_hint(*m_chart, league == nullptr ? no_league_hint
                              : chosen.empty()  ? no_players_hint
                                                : QString());
}

void graph_page::name_season() {
    const season_weeks* season = m_seasons.chosen();
    // Without a picked season the title stays as drawn; the second test protects front() below.
    if (season == nullptr || m_chart->title_lines().isEmpty())
        return;
    // Keeps only the first title line, so a repeated call replaces the season instead of piling up
    // lines. Season 3 gives the figure's name with "Season 3" below it.
    m_chart->set_title_lines(
        {m_chart->title_lines().front(), QStringLiteral("Season %1").arg(season->season)});
}

void graph_page::toggle_3d() {
    // The signal goes out before the redraw, which is needed because draw_click_lines picks the
    // pen width by view.
    Q_EMIT view_3d_changed(toggle_view_3d(*m_chart));
    redraw();
}

void graph_page::rotate_left() {
    // Turns the chart without calling redraw, unlike toggle_3d.
    rotate_left_step(*m_chart);
}

void graph_page::rotate_right() {
    rotate_right_step(*m_chart);
}

#pragma once

#include "files/file_stamp.h"
#include "image_list.h"
#include "model/grelt_statistics.h"
#include "profile_host.h"
#include "views/table_types.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <vector>

class QButtonGroup;
class QItemSelection;
class QLabel;
class QStackedLayout;
class QStatusBar;
class QToolButton;
class background_picture;
class chart_widget;
class stats_list_view;
class stats_table_model;
class tab_control;
class Tfrm_about;
class Tfrm_stats_options;
class Tplayer_profile;
class user_prompts;

// The main window: toolbar, the statistics list and the two graph pages,
// the status bar, the league commands and their keys F2, F3 and F4.
//
// Its state and controls are public under the names the rest of the
// application knows them by; the handlers are public slots so the keys, the
// buttons and the tests all run the very same code.
class Tfrm_stats_manager : public QMainWindow, public profile_host {
    Q_OBJECT
public:
    explicit Tfrm_stats_manager(user_prompts& prompts, QWidget* parent = nullptr);
    ~Tfrm_stats_manager() override;

    // The dialogs are made after the main window; it shows them from here on.
    void set_dialogs(Tplayer_profile* profile, Tfrm_stats_options* options, Tfrm_about* about);

    // Files named at start: a league file (*.sta) is opened, team files are
    // added as weeks in the order given. Stops at the first file that fails,
    // after saying so; false then.
    bool open_start_files(const QStringList& paths);

    // Rebuilds the statistics list from the league; no league, no change.
    void fill_table(table_view view, column_set set);
    // One colour picture per colour container of the league, after the fixed ones.
    void rebuild_color_images();
    void show_rotate_buttons(bool visible);

    // The tab control in front.
    tab_control* front_tab() const;
    QString status_text() const;

    // profile_host
    grelt_statistics* current_league() const override { return league.get(); }
    void show_player_season_rushing() override;

    grelt_statistics_ptr league;
    int current_table_tab = 0;
    int sort_direction = 1;
    bool season_graph = false;
    bool next_check_state = false;
    // The league file last opened; it stands in the title.
    QString open_dialog_file_name = QStringLiteral("*.sta");

    QToolButton* import_button;
    QToolButton* export_button;
    QToolButton* add_button;
    QToolButton* player_season_stats_button;
    QToolButton* player_best_stats_button;
    QToolButton* player_career_stats_button;
    QToolButton* team_season_stats_button;
    QToolButton* team_best_stats_button;
    QToolButton* team_career_stats_button;
    QToolButton* team_season_graph_button;
    QToolButton* team_career_graph_button;
    QToolButton* player_season_graph_button;
    QToolButton* player_career_graph_button;
    QToolButton* options_button;
    QToolButton* help_button;
    QToolButton* rotate_left;
    QToolButton* rotate_right;
    QToolButton* select_deselect_button;
    // The ten view and graph buttons: exactly one is down.
    QButtonGroup* view_buttons;

    tab_control* table_tab;
    tab_control* graph_tab;
    tab_control* player_graph_tab;
    background_picture* table_image;
    stats_list_view* ListView1;
    stats_table_model* table_model;
    chart_widget* stats_graph;
    chart_widget* player_graph;
    QStatusBar* status_bar;
    QLabel* status_panel;
    image_list ImageList1;

public Q_SLOTS:
    void import_buttonClick();
    void export_buttonClick();
    void add_buttonClick();
    void player_season_stats_buttonClick();
    void player_best_stats_buttonClick();
    void player_career_stats_buttonClick();
    void team_season_stats_buttonClick();
    void team_best_stats_buttonClick();
    void team_career_stats_buttonClick();
    void team_season_graph_buttonClick();
    void team_career_graph_buttonClick();
    void player_season_graph_buttonClick();
    void player_career_graph_buttonClick();
    void options_buttonClick();
    void help_buttonClick();
    void rotate_leftClick();
    void rotate_rightClick();
    void select_deselect_buttonClick();
    void table_tabChange();
    void graph_tabChange();
    void player_graph_tabChange();
    void ListView1ColumnClick(int column);
    void ListView1DblClick();
    void stats_graphClickLegend();
    void player_graphClickLegend();

private Q_SLOTS:
    void ListView1SelectItem(const QItemSelection& selected, const QItemSelection& deselected);

private:
    void build_toolbar();
    void build_pages();
    void bring_to_front(tab_control* tab);
    void show_table_button_view();
    void refresh_after_league_change();
    bool add_team_file(const QString& path);
    bool import_league_file(const QString& path);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    table_options table_flags() const;
    std::vector<grelt_player_ptr> chosen_players() const;
    char decimal_separator() const;

    user_prompts& m_prompts;
    Tplayer_profile* m_profile = nullptr;
    Tfrm_stats_options* m_options = nullptr;
    Tfrm_about* m_about = nullptr;
    QStackedLayout* m_pages = nullptr;
    // The league file last read or saved, as it stood then.
    file_stamp m_league_file;
};

#pragma once

#include "document/league_document.h"
#include "files/team_file_week.h"
#include "files/file_result.h"
#include "model/grelt_statistics.h"
#include "profile_host.h"
#include "prompted_questions.h"
#include "user_prompts.h"
#include "views/display_options.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct folder_weeks;
class QAction;
class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QLabel;
class QMenu;
class QStackedLayout;
class QToolButton;
class chart_widget;
class graph_page;
class table_page;
class window_sharing;
struct command_row;
class Tfrm_about;
class help_window;
class Tfrm_stats_options;
class Tplayer_profile;
class league_page;
class league_preload;
class season_choice;
class league_watch;
class QProgressDialog;
class QTimer;

// The main window: a frame of toolbar, status bar, keys and the league
// commands over its pages, one in front at a time: the table page, the team
// and the player graph pages and the League page. The pages keep what they
// show and follow the document's changes themselves; the frame switches
// between them.
//
// Its controls carry object names (the toolbar buttons, "table_tab",
// "graph_tab", "player_graph_tab", "league_page", "ListView1", "stats_graph",
// "player_graph", "status_panel", ...) by which tests and tools find them.
class Tfrm_stats_manager : public QMainWindow, public profile_host {
    Q_OBJECT
public:
    explicit Tfrm_stats_manager(user_prompts& prompts, QWidget* parent = nullptr);
    ~Tfrm_stats_manager() override;

    // The dialogs are made after the main window; it shows them from here on.
    void set_dialogs(Tplayer_profile* profile, Tfrm_stats_options* options, Tfrm_about* about);

    // The display options the tables, graphs and the window read: as kept
    // in the settings file at start, then as last applied.
    const display_options& options() const noexcept { return m_options; }
    // Takes new options (the options dialog's OK), keeps them for the next
    // run and shows at once what must not wait for the next fill.
    void apply_options(const display_options& options);

    // Files named at start: a league file (*.sta) is opened, team files are
    // added as weeks in the order given. Stops at the first file that fails,
    // after saying so; false then.
    bool open_start_files(const QStringList& paths);
    // A league file already being read at start, taken instead of reading
    // that file again; it must outlive the window's start.
    void use_preload(league_preload& preload) { m_document.use_read_ahead(&preload); }
    // At start: the files named, else the league file last imported or saved
    // when the options ask for it. A remembered league that is gone or fails
    // to load leaves the window empty with a word in the status bar.
    void open_at_start(const QStringList& paths);

    // The place the window is remembered under between runs.
    static inline const QString main_window_place = QStringLiteral("main_window");

    // Whether the league differs from what was last read or saved.
    bool league_changed() const noexcept { return m_document.changed(); }

    // profile_host
    grelt_statistics* current_league() const override { return m_document.league(); }
    void remove_player(const grelt_player_ptr& player) override;

public Q_SLOTS:
    // The league commands, also run by their keys: F2 replaces the league
    // with a league file, F3 saves it to a file chosen, F4 adds team files
    // chosen as weeks.
    void import_league();
    void export_league();
    void add_chosen_team_files();
    // Saves to the league file last read or saved, without a dialog; with no
    // such file, as export.
    void save_league();
    // Adds team files as weeks, in natural name order, all or none of them.
    // A file that is not the league's next week is added only when the user
    // says "Add anyway".
    bool add_team_files(const QStringList& paths);
    // Shift+F4: the new weeks of the folder of the last team file added
    // (asked for the first time), as grelt-stats sync finds them, in one step.
    void add_new_weeks();
    void undo();
    void redo();
    // Ctrl+R: the recent league files as a menu at the toolbar.
    void show_recent_leagues();
    // The menu of recent league files, the ones that are gone left out; the
    // caller owns it.
    QMenu* recent_leagues_menu();
    // Opens a recent league file as the import command does, with its questions.
    void open_recent_league(const QString& path);

private:
    // Every command of the window, one row each (window_commands.cpp).
    static std::span<const command_row> commands();
    void build_pages();
    void build_actions();
    void build_toolbar();
    void build_status_bar();
    // Copy, export, save graph and publish report, with their menus.
    void share_tables_and_graphs();

    // League commands.
    // Asks "Add anyway" about each week that is not the next one; true
    // when all may go.
    bool may_add_out_of_order(const add_plan& plan);
    // The progress of an add of many files, which can cancel it.
    league_document::add_progress add_progress_dialog(std::unique_ptr<QProgressDialog>& dialog);
    // What the document's outcome says, its file named by its name alone.
    static QString outcome_words(const document_outcome& outcome);
    // What an add says beside its weeks (see note_lines): each file skipped,
    // each week that may be missing, files by their names alone; one line
    // each, joined by "; ". "" when there is nothing to say.
    static QString note_words(const folder_weeks& weeks);
    // The window follows each change of the league and of its saved state.
    void show_document_change(league_document::change what);
    // After a change of the league: the table page in front, unless the
    // League page is.
    void bring_tables_forward();
    // The watch on the team files' folder (main_window_watch.cpp): on while
    // the option is and a folder is known, moved when the folder changes.
    void follow_team_files_folder();
    // What the watch saw: team files written whole are added as Shift+F4
    // adds them, and the report is published again where it was; every
    // outcome is told in the status bar.
    void take_watched_team_files();
    // Tells in the status bar whether and where the watch looks.
    void say_what_is_watched();
    // The status bar's word on whether the league has unsaved changes.
    void show_saved_state();
    bool import_league_file(const QString& path);
    // Reads a league file in place of the league, saying nothing on failure.
    file_result read_league_file(const QString& path);
    void reopen_last_league();
    // Asks before an open league is replaced, offering to save unsaved changes
    // first; true when it may be replaced.
    bool may_replace_league();
    // After the league changed: the title, the seasons to pick from and the
    // table page in front unless the League page is.
    void refresh_after_league_change();
    static inline const QString import_failed = QStringLiteral("Failed to import stats file");
    static inline const QString add_failed = QStringLiteral("Failed to add stats file");
    QString failure_text(const QString& first_line, const QString& path,
                         const std::string& reason) const;

    // Saving and what must not be lost (main_window_session.cpp).
    bool save_league_to(const QString& path);
    // Asks to save, discard or cancel when the league has changed; true
    // when the league may be dropped.
    bool may_drop_league();
    // Acts on the answer to a question about unsaved changes: saves for
    // save; true when what was asked about may go on.
    bool may_go_on_after(user_prompts::save_answer answer);
    void closeEvent(QCloseEvent* event) override;
    // Team files dropped on the window are added as the add command adds
    // them; one league file dropped is imported as the import command does.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // Page switching: the page brought forward is the one in use, the
    // others are off.
    void bring_forward(QWidget* page);
    // A view button: the table page with its view, once there is a league
    // (from the League page even before).
    void show_table_view();
    // A graph button: the graph page with season or career figures.
    void show_graph(graph_page& page, bool season);
    // The League page: the league's story as the core tells it.
    void show_league_page();
    // The page in front shown again for the season just picked.
    void show_season_picked();
    void rotate_graphs_left();
    void rotate_graphs_right();
    // The profile of a player of the table.
    void open_profile(grelt_player_ptr player);

    // The action a command row made, by the row's name.
    QAction* command_action(std::string_view name) const;
    // The graph page a context menu was opened on, else the one in front.
    graph_page& graphs_of_command() const;
    // The state of the context menu's commands for its graph (null: the table).
    void prepare_menu(QMenu& menu, chart_widget* graph);

    // Dialogs.
    void show_options();
    void show_about();
    // F1: the guide, help.txt, in a window of its own.
    void show_help();

    void resizeEvent(QResizeEvent* event) override;

    user_prompts& m_prompts;
    Tplayer_profile* m_profile = nullptr;
    Tfrm_stats_options* m_options_dialog = nullptr;
    display_options m_options;
    Tfrm_about* m_about = nullptr;
    help_window* m_help = nullptr;

    prompted_questions m_questions;
    league_document m_document;
    // The league file last opened; it stands in the title.
    QString m_open_dialog_file_name = QStringLiteral("*.sta");

    // The action of each command row, in the rows' order.
    std::vector<QAction*> m_command_actions;
    window_sharing* m_sharing = nullptr;
    // The graph whose context menu is open, while it is.
    chart_widget* m_menu_graph = nullptr;
    // The season every page that offers one shows.
    season_choice* m_seasons = nullptr;
    QStackedLayout* m_pages = nullptr;
    table_page* m_tables = nullptr;
    graph_page* m_team_graphs = nullptr;
    graph_page* m_player_graphs = nullptr;
    league_page* m_league_page = nullptr;
    QLabel* m_status_panel = nullptr;
    QLabel* m_unsaved_panel = nullptr;
    // Why settings are not kept, once said; it outlasts changes of the league.
    QString m_settings_trouble;
    // Where the last team file added came from: Shift+F4 looks there.
    QString m_team_files_folder;
    std::unique_ptr<league_watch> m_watch;
    QTimer* m_watch_timer = nullptr;
    // Weeks are being added: the watch waits for the window to be free.
    bool m_adding = false;
};

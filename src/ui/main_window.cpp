#include "main_window.h"

#include "about_dialog.h"
#include "art_pictures.h"
#include "background_picture.h"
#include "chart/chart_widget.h"
#include "dialog_folders.h"
#include "dialog_font.h"
#include "display_text.h"
#include "file_names.h"
#include "document/league_watch.h"
#include "graph_drawing.h"
#include "help_window.h"
#include "options_dialog.h"
#include "league_page.h"
#include "paint_timing.h"
#include "player_graph.h"
#include "player_profile.h"
#include "recent_leagues.h"
#include "remembered_display_options.h"
#include "remembered_settings.h"
#include "season_choice.h"
#include "stats_list_view.h"
#include "stats_table_model.h"
#include "tab_control.h"
#include "team_graph.h"
#include "tool_strip.h"
#include "user_prompts.h"
#include "views/graph_series.h"
#include "views/league_seasons.h"
#include "views/row_players.h"
#include "views/row_sorting.h"
#include "views/table_columns.h"
#include "views/table_names.h"
#include "views/table_source.h"
#include "window_actions.h"
#include "window_places.h"
#include "window_sharing.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <string>

namespace {

// The toolbar band and the places of its buttons are laid out for this width.
constexpr int toolbar_width = 643;
constexpr int toolbar_height = 40;
constexpr int button_top = 4;
constexpr int hidden_button_top = 489; // below the toolbar, by the pages' right edge
constexpr QSize tab_area_size(620, 477);
constexpr QPoint tab_area_place(10, 46);
constexpr int tab_area_bottom_margin = 4;
// How often the watch on the team files' folder is asked for news: a
// question costs next to nothing, and a week is in soon after it is written.
constexpr int watch_look_ms = 200;

const QString overwrite_question = QStringLiteral("Already imported grelt stats.  Overwrite ?");
const QString no_league = QStringLiteral("Invalid Stats Handle");
const QString unsaved_note = QStringLiteral(
    "The league has changes that are not saved.  Save keeps them in a league file first; Yes "
    "drops them.");
const QString no_league_hint =
    QStringLiteral("Add a team file (F4) or import a league (F2) to see graphs.");
const QString no_league_pitch_hint =
    QStringLiteral("Add a team file (F4) or import a league (F2) to begin.");
const QString no_players_hint =
    QStringLiteral("Select players in a player table, then press a player graph button.");

QToolButton* tool_button(const QString& hint, const QString& picture, int width) {
    auto* button = new QToolButton;
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setAutoRaise(true);
    button->setFixedSize(width, 32);
    button->setIconSize(QSize(28, 28));
    button->setFocusPolicy(Qt::TabFocus);
    if (!picture.isEmpty())
        button->setIcon(art_icon(picture, QSize(28, 28)));
    return button;
}

// A graph page: tabs for its captions around one chart, off until a league is open.
tab_control* graph_page(const QStringList& captions, const QString& name, const QString& chart_name,
                        chart_widget*& chart) {
    auto* page = new tab_control(captions);
    page->setObjectName(name);
    page->setEnabled(false);
    chart = new chart_widget;
    chart->setObjectName(chart_name);
    apply_graph_design(*chart);
    page->set_page(chart);
    return page;
}

} // namespace

Tfrm_stats_manager::Tfrm_stats_manager(user_prompts& prompts, QWidget* parent)
    : QMainWindow(parent), m_prompts(prompts), m_options(remembered_display_options()),
      m_questions(prompts, this), m_document(m_questions) {
    setObjectName(QStringLiteral("frm_stats_manager"));
    setWindowTitle(QStringLiteral("Grelt Stats Manager"));
    setWindowIcon(art_icon(QStringLiteral("team_emblem"), QSize(32, 32)));
    setFont(dialog_font());

    build_toolbar();
    build_pages();
    // The list's own keys, once there is a list.
    for (std::size_t r = 0; r < commands().size(); ++r)
        if (commands()[r].place == command_place::list_keys)
            m_command_actions[r] = make_command_action(commands()[r], m_list, *this);
    connect_pages();
    share_tables_and_graphs();

    auto* status_bar = new QStatusBar(this);
    status_bar->setObjectName(QStringLiteral("status_bar"));
    m_status_panel = new QLabel(status_bar);
    m_status_panel->setObjectName(QStringLiteral("status_panel"));
    m_status_panel->setMinimumWidth(50);
    status_bar->addWidget(m_status_panel, 1);
    m_unsaved_panel = new QLabel(status_bar);
    m_unsaved_panel->setObjectName(QStringLiteral("unsaved_panel"));
    status_bar->addPermanentWidget(m_unsaved_panel);
    setStatusBar(status_bar);
    // Where settings cannot be kept, the user hears of it once, without a
    // dialog in the way.
    show_settings_trouble_with([window = QPointer<Tfrm_stats_manager>(this)](const QString& text) {
        if (window)
            window->statusBar()->showMessage(text);
    });

    // The client area holds the toolbar, the tab controls at their design
    // size and the status bar; the frame brings the window to about 651 x 574.
    resize(toolbar_width, tab_area_place.y() + tab_area_size.height() + tab_area_bottom_margin +
                              status_bar->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Where the user left it, when that still fits on a screen.
    restore_window_place(*this, main_window_place);

    show_rotate_buttons(false);
    setAcceptDrops(true);

    m_watch_timer = new QTimer(this);
    m_watch_timer->setInterval(watch_look_ms);
    connect(m_watch_timer, &QTimer::timeout, this, [this] { take_watched_team_files(); });

    m_document.listen([this](league_document::change what) { show_document_change(what); });
}

Tfrm_stats_manager::~Tfrm_stats_manager() = default;

std::span<const command_row> Tfrm_stats_manager::commands() {
    using window = Tfrm_stats_manager;
    using place = command_place;
    constexpr unsigned no_menu = in_no_menu;
    constexpr unsigned table_menu = in_table_menu;
    constexpr unsigned graph_menu = in_graph_menu;
    // Every command of the window, one row each: the toolbar left to right
    // (the ten view and graph buttons form one exclusive group; options and
    // help keep their distance from the right edge of a wider window), then
    // the commands without a button, in the order of the context menus.
    static const command_row commands[] = {
        {"import_button", "", "Import Stats Manager League (F2), recent leagues (Ctrl+R)",
         "toolbar_import", "F2; Shift+F2", place::toolbar, no_menu, false, {1, 32}, {},
         [](window& w) { w.import_league(); }},
        {"export_button", "", "Export Stats Manager League (F3), save (Ctrl+S)", "toolbar_export",
         "F3; Shift+F3", place::toolbar, no_menu, false, {34, 32}, {},
         [](window& w) { w.export_league(); }},
        {"add_button", "", "Add Grelt TMS File (F4)", "toolbar_add", "F4", place::toolbar,
         no_menu, false, {67, 32}, {}, [](window& w) { w.add_chosen_team_files(); }},
        {"player_season_stats_button", "", "Player Season Stats (Ctrl+1)",
         "toolbar_player_season_stats", "Ctrl+1", place::toolbar, no_menu, false,
         {105, 34, true}, table_view::player_season, [](window& w) { w.show_table_button_view(); }},
        {"player_best_stats_button", "", "Player Best Stats (Ctrl+2)", "toolbar_player_best_stats",
         "Ctrl+2", place::toolbar, no_menu, false, {140, 34, true}, table_view::player_best,
         [](window& w) { w.show_table_button_view(); }},
        {"player_career_stats_button", "", "Player Career Stats (Ctrl+3)",
         "toolbar_player_career_stats", "Ctrl+3", place::toolbar, no_menu, false,
         {175, 34, true}, table_view::player_career, [](window& w) { w.show_table_button_view(); }},
        {"team_season_stats_button", "", "Team Season Stats (Ctrl+4)", "toolbar_team_season_stats",
         "Ctrl+4", place::toolbar, no_menu, false, {213, 34, true}, table_view::team_season,
         [](window& w) { w.show_table_button_view(); }},
        {"team_best_stats_button", "", "Team Best Stats (Ctrl+5)", "toolbar_team_best_stats",
         "Ctrl+5", place::toolbar, no_menu, false, {248, 34, true}, table_view::team_best,
         [](window& w) { w.show_table_button_view(); }},
        {"team_career_stats_button", "", "Team Career Stats (Ctrl+6)", "toolbar_team_career_stats",
         "Ctrl+6", place::toolbar, no_menu, false, {283, 34, true}, table_view::team_career,
         [](window& w) { w.show_table_button_view(); }},
        {"team_season_graph_button", "", "Team Season Graph", "toolbar_team_season_graph", "",
         place::toolbar, no_menu, false, {322, 34, true}, {},
         [](window& w) { w.show_graph(w.m_graph_tab, true); }},
        {"team_career_graph_button", "", "Team Career Graph", "toolbar_team_career_graph", "",
         place::toolbar, no_menu, false, {357, 34, true}, {},
         [](window& w) { w.show_graph(w.m_graph_tab, false); }},
        {"player_season_graph_button", "", "Player Season Graph", "toolbar_player_season_graph",
         "", place::toolbar, no_menu, false, {394, 34, true}, {},
         [](window& w) { w.show_graph(w.m_player_graph_tab, true); }},
        {"player_career_graph_button", "", "Player Career Graph", "toolbar_player_career_graph",
         "", place::toolbar, no_menu, false, {429, 34, true}, {},
         [](window& w) { w.show_graph(w.m_player_graph_tab, false); }},
        {"options_button", "", "options", "toolbar_options", "", place::toolbar, no_menu, false,
         {466, 34, false, true}, {}, [](window& w) { w.show_options(); }},
        {"help_button", "", "options", "toolbar_help", "", place::toolbar, no_menu, false,
         {504, 34, false, true}, {}, [](window& w) { w.show_about(); }},
        {"rotate_left", "", "rotate left", "toolbar_rotate_left", "", place::toolbar, no_menu,
         false, {542, 34}, {}, [](window& w) { w.rotate_graphs_left(); }},
        {"rotate_right", "", "rotate right", "toolbar_rotate_right", "", place::toolbar, no_menu,
         false, {577, 34}, {}, [](window& w) { w.rotate_graphs_right(); }},
        // After all of the above, at the right end: none of them moves for it.
        {"league_button", "", "League: standings, news, seasons and records (Ctrl+7)",
         "toolbar_league", "Ctrl+7", place::toolbar, no_menu, false, {612, 31, true, true}, {},
         [](window& w) { w.show_league_page(); }},
        // Belongs to the player graphs; made hidden and never shown.
        {"select_deselect_button", "", "Select Deselect", "", "", place::hidden_button, no_menu,
         false, {608, 34}, {}, [](window& w) { w.check_rows_in_turn(); }},
        {"save", "Save", "", "", "Ctrl+S", place::window_keys, no_menu, false, {}, {},
         [](window& w) { w.save_league(); }},
        {"quit", "Quit", "", "", "Ctrl+Q", place::window_keys, no_menu, false, {}, {},
         [](window& w) { w.close(); }},
        {"undo", "Undo", "", "", "Ctrl+Z", place::window_keys, no_menu, false, {}, {},
         [](window& w) { w.undo(); }},
        {"redo", "Redo", "", "", "Ctrl+Shift+Z; Ctrl+Y", place::window_keys, no_menu, false, {},
         {}, [](window& w) { w.redo(); }},
        {"recent_leagues", "Recent leagues", "", "", "Ctrl+R", place::window_keys, no_menu, false,
         {}, {}, [](window& w) { w.show_recent_leagues(); }},
        {"add_new_weeks", "Add new weeks", "", "", "Shift+F4", place::window_keys, no_menu, false,
         {}, {}, [](window& w) { w.add_new_weeks(); }},
        {"help", "Help", "", "", "F1", place::window_keys, no_menu, false, {}, {},
         [](window& w) { w.show_help(); }},
        // The context menus' commands, in their order.
        {"copy_table", "Copy",
         "Copy the selected rows (the whole table without a selection) as tab-separated text", "",
         "", place::list_keys, table_menu, false, {}, {},
         [](window& w) { w.m_sharing->copy_table(); }, QKeySequence::Copy},
        {"export_table", "Export table\u2026", "Write the table as CSV, HTML or Markdown", "", "",
         place::window_keys, table_menu, false, {}, {},
         [](window& w) { w.m_sharing->export_shown_table(); }},
        // Enter opens the profile of the current player row.
        {"open_profile", "Profile", "", "", "Return; Enter", place::list_keys, table_menu, false,
         {}, {}, [](window& w) { w.open_selected_profile(); }},
        {"save_graph", "Save graph\u2026", "Write the graph as a PNG picture or an SVG drawing",
         "", "", place::window_keys, graph_menu, false, {}, {},
         [](window& w) { w.m_sharing->save_graph(w.graph_of_command()); }},
        {"view_3d", "3-D", "Turn the graph's 3-D view on or off, as a click on its legend", "",
         "", place::window_keys, graph_menu, false, {}, {},
         [](window& w) {
             if (&w.graph_of_command() == w.m_stats_graph)
                 w.toggle_team_graph_3d();
             else
                 w.toggle_player_graph_3d();
         }},
        {"publish_report", "Publish report\u2026", "Write the league's web site", "", "",
         place::window_keys, table_menu | graph_menu, true, {}, {},
         [](window& w) { w.m_sharing->publish_report(); }},
    };
    return commands;
}

void Tfrm_stats_manager::build_toolbar() {
    auto* strip = new tool_strip(toolbar_width, toolbar_height);
    strip->setObjectName(QStringLiteral("toolbar"));
    auto* central = new QWidget(this);
    auto* view_group = new QActionGroup(this);
    view_group->setExclusive(true);
    m_command_actions.resize(commands().size());
    for (std::size_t r = 0; r < commands().size(); ++r) {
        const command_row& row = commands()[r];
        if (row.place == command_place::list_keys)
            continue;
        QAction* action = make_command_action(row, this, *this);
        m_command_actions[r] = action;
        if (row.table)
            m_table_buttons.push_back({action, *row.table});
        if (row.place != command_place::toolbar && row.place != command_place::hidden_button)
            continue;
        QToolButton* button = tool_button(QString::fromLatin1(row.hint), QString(), row.slot.width);
        button->setDefaultAction(action);
        button->setObjectName(QString::fromLatin1(row.name));
        if (row.place == command_place::hidden_button) {
            button->setParent(central);
            button->hide();
            m_select_deselect = button;
            continue;
        }
        strip->place(button, row.slot.left, button_top, row.slot.keep_to_right);
        if (row.slot.in_view_group)
            view_group->addAction(action);
    }
    const auto button = [strip](const char* name) {
        return strip->findChild<QToolButton*>(QString::fromLatin1(name));
    };
    button("player_season_stats_button")->defaultAction()->setChecked(true);
    m_rotate_left = button("rotate_left");
    m_rotate_right = button("rotate_right");

    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(strip);
    setCentralWidget(central);
}

void Tfrm_stats_manager::build_pages() {
    m_table_tab = new tab_control({QStringLiteral("Rushing"), QStringLiteral("Checking"),
                                   QStringLiteral("Carnage"), QStringLiteral("All")});
    m_table_tab->setObjectName(QStringLiteral("table_tab"));
    auto* table_image = new background_picture(QStringLiteral("table_background"));
    table_image->setObjectName(QStringLiteral("table_image"));
    m_table_image = table_image;
    m_table_model = new stats_table_model(m_images, this);
    m_list = new stats_list_view(table_image);
    m_list->setModel(m_table_model);
    m_list->hide();
    auto* list_place = new QVBoxLayout(table_image);
    list_place->setContentsMargins(4, 4, 4, 4);
    list_place->addWidget(m_list);
    m_table_tab->set_page(table_image);
    m_table_tab->set_tab_index(3);

    m_graph_tab = graph_page(from_windows1252(team_graph_captions()), QStringLiteral("graph_tab"),
                             QStringLiteral("stats_graph"), m_stats_graph);
    m_player_graph_tab =
        graph_page(from_windows1252(player_graph_captions()), QStringLiteral("player_graph_tab"),
                   QStringLiteral("player_graph"), m_player_graph);
    m_stats_graph->legend_overflow_notice =
        QStringLiteral("Showing %1 teams; the legend names the first %2");
    m_player_graph->legend_overflow_notice =
        QStringLiteral("Showing %1 players; the legend names the first %2");
    m_seasons = new season_choice(this);
    m_table_season_picker = m_seasons->make_picker();
    m_table_tab->add_corner_widget(m_table_season_picker);
    m_graph_tab->add_corner_widget(m_seasons->make_picker());
    m_player_graph_tab->add_corner_widget(m_seasons->make_picker());
    show_empty_hint(*m_table_image, no_league_pitch_hint);

    m_league_page = new league_page;

    auto* area = new QWidget;
    m_pages = new QStackedLayout(area);
    m_pages->addWidget(m_table_tab);
    m_pages->addWidget(m_graph_tab);
    m_pages->addWidget(m_player_graph_tab);
    m_pages->addWidget(m_league_page);
    m_pages->setCurrentWidget(m_table_tab);
    area->setMinimumSize(200, 150);

    auto* holder = new QWidget;
    auto* margins = new QVBoxLayout(holder);
    margins->setContentsMargins(tab_area_place.x(), tab_area_place.y() - toolbar_height,
                                toolbar_width - tab_area_place.x() - tab_area_size.width(),
                                tab_area_bottom_margin);
    margins->addWidget(area);
    static_cast<QVBoxLayout*>(centralWidget()->layout())->addWidget(holder, 1);
}

void Tfrm_stats_manager::connect_pages() {
    connect(m_table_tab, &tab_control::changed, this, [this] { show_table_of_tab(); });
    connect(m_graph_tab, &tab_control::changed, this, [this] { redraw_team_graph(); });
    connect(m_player_graph_tab, &tab_control::changed, this, [this] { redraw_player_graph(); });
    connect(m_seasons, &season_choice::picked, this, [this] { show_season_picked(); });
    connect(m_stats_graph, &chart_widget::legend_clicked, this,
            [this] { toggle_team_graph_3d(); });
    connect(m_player_graph, &chart_widget::legend_clicked, this,
            [this] { toggle_player_graph_3d(); });
    connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { sort_by_column(column); });
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                show_row_in_status(selected, deselected);
            });
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this] { open_selected_profile(); });
}

void Tfrm_stats_manager::share_tables_and_graphs() {
    sharing_hooks hooks;
    hooks.league = [this] { return current_league(); };
    hooks.table_title = [this] {
        // The table the list holds, which after an add may not be the one
        // of the button that is down.
        std::string title = table_title(m_filled_view, m_filled_set);
        const season_weeks* season = m_seasons->chosen();
        if (season != nullptr && is_season_view(m_filled_view))
            title += " - Season " + std::to_string(season->season);
        return title;
    };
    hooks.table_flags = [this] { return table_flags(); };
    hooks.publish = [this](const std::string& folder, const table_options& tables) {
        return m_document.publish(folder, tables).result;
    };
    hooks.prepare_menu = [this](QMenu& menu, chart_widget* graph) { prepare_menu(menu, graph); };
    std::vector<menu_command> menu_commands;
    for (std::size_t r = 0; r < commands().size(); ++r)
        if (commands()[r].menus != in_no_menu)
            menu_commands.push_back(
                {m_command_actions[r], commands()[r].menus, commands()[r].menu_end});
    m_sharing = new window_sharing(this, m_list, m_table_model, {m_stats_graph, m_player_graph},
                                   m_prompts, std::move(hooks), std::move(menu_commands));
    command_action("view_3d")->setCheckable(true);
}

QAction* Tfrm_stats_manager::command_action(std::string_view name) const {
    for (std::size_t r = 0; r < commands().size(); ++r)
        if (commands()[r].name == name)
            return m_command_actions[r];
    return nullptr;
}

chart_widget& Tfrm_stats_manager::graph_of_command() const {
    if (m_menu_graph != nullptr)
        return *m_menu_graph;
    return m_pages->currentWidget() == m_player_graph_tab ? *m_player_graph : *m_stats_graph;
}

void Tfrm_stats_manager::prepare_menu(QMenu& menu, chart_widget* graph) {
    m_menu_graph = graph;
    command_action("view_3d")->setChecked(graph != nullptr && graph->view_3d());
    // The profile is offered for a selected player row; Enter does the same
    // whenever no menu is open.
    QAction* profile = command_action("open_profile");
    profile->setEnabled(m_table_model->player_rows() && m_list->selectionModel()->hasSelection());
    connect(&menu, &QObject::destroyed, this, [this, profile] {
        profile->setEnabled(true);
        m_menu_graph = nullptr;
    });
}

void Tfrm_stats_manager::set_dialogs(Tplayer_profile* profile, Tfrm_stats_options* options,
                                     Tfrm_about* about) {
    m_profile = profile;
    m_options_dialog = options;
    m_about = about;
    if (options != nullptr)
        connect(options, &Tfrm_stats_options::applied, this,
                [this](const display_options& applied) { apply_options(applied); });
}

void Tfrm_stats_manager::bring_to_front(tab_control* tab) {
    m_pages->setCurrentWidget(tab);
}

void Tfrm_stats_manager::show_rotate_buttons(bool visible) {
    m_rotate_right->setVisible(visible);
    m_rotate_left->setVisible(visible);
}

void Tfrm_stats_manager::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Kept at its distance from the right edge.
    for (const command_row& row : commands())
        if (row.place == command_place::hidden_button)
            m_select_deselect->move(centralWidget()->width() - (toolbar_width - row.slot.left),
                                    hidden_button_top);
}

// ---- league commands ------------------------------------------------------

void Tfrm_stats_manager::add_chosen_team_files() {
    // The league is made before the dialog and stays even when it is cancelled.
    m_document.start_league();
    start_in_remembered_folder(m_prompts, file_dialog::add_team_files);
    const QStringList paths =
        m_prompts.open_files(this, QString(), QStringLiteral("*.tms"), QStringLiteral("*.tms"));
    // A refused or cancelled add leaves the dialog's folder where it was.
    if (add_team_files(paths))
        remember_folder(file_dialog::add_team_files, paths.front());
}

bool Tfrm_stats_manager::add_team_file(const QString& path) {
    return add_team_files({path});
}

bool Tfrm_stats_manager::may_replace_league() {
    if (current_league() == nullptr)
        return true;
    if (!m_document.changed())
        return m_prompts.ask_yes_no(this, overwrite_question, user_prompts::icon::warning);
    // Unsaved changes add Save to the same question, asked where it always is,
    // rather than a second question after it.
    return may_go_on_after(m_prompts.ask_yes_no_save(
        this, overwrite_question + QStringLiteral("\n\n") + unsaved_note,
        user_prompts::icon::warning));
}

void Tfrm_stats_manager::import_league() {
    if (!may_replace_league())
        return;
    start_in_remembered_folder(m_prompts, file_dialog::import_league);
    const QString path = m_prompts.open_file(this, QStringLiteral("Import Grelt Statistics"),
                                             QStringLiteral("*.sta"), QStringLiteral("sta"),
                                             m_open_dialog_file_name);
    if (path.isEmpty())
        return;
    remember_folder(file_dialog::import_league, path);
    import_league_file(path);
}

bool Tfrm_stats_manager::import_league_file(const QString& path) {
    const file_result read = read_league_file(path);
    if (!read)
        m_prompts.message(this, failure_text(import_failed, path, read.reason),
                          user_prompts::icon::error);
    return static_cast<bool>(read);
}

file_result Tfrm_stats_manager::read_league_file(const QString& path) {
    paint_timing::note("league file opened");
    // The title the new league is shown with names its file.
    const QString before = std::exchange(m_open_dialog_file_name, path);
    if (const document_outcome read = m_document.import(file_system_path(path)); !read) {
        m_open_dialog_file_name = before;
        return read.result;
    }
    remember_recent_league(path);
    return file_result::ok();
}

void Tfrm_stats_manager::export_league() {
    if (current_league() == nullptr) {
        m_prompts.message(this, no_league, user_prompts::icon::error);
        return;
    }
    start_in_remembered_folder(m_prompts, file_dialog::save_league);
    const QString path = m_prompts.save_file(this, QString(), QStringLiteral("*.sta"),
                                             QStringLiteral("sta"), QStringLiteral("*.sta"));
    if (path.isEmpty())
        return;
    remember_folder(file_dialog::save_league, path);
    save_league_to(path);
}

void Tfrm_stats_manager::refresh_after_league_change() {
    // The League page in front stays there and follows the league.
    const bool league_page_in_front = m_pages->currentWidget() == m_league_page;
    show_saved_state();
    if (current_league() == nullptr)
        show_no_league();
    else
        show_changed_league();
    follow_league_on_page(league_page_in_front);
}

void Tfrm_stats_manager::follow_league_on_page(bool page_was_in_front) {
    if (page_was_in_front)
        show_league_page();
    else
        m_league_page->show_league({}); // told afresh when shown; the old league may go
}

void Tfrm_stats_manager::show_changed_league() {
    const grelt_statistics* league = current_league();
    setWindowTitle(QStringLiteral("Grelt Stats Manager - Season %1 Week %2 (%3)")
                       .arg(QString::number(league->season), QString::number(league->season_week),
                            m_open_dialog_file_name));
    rebuild_color_images();
    m_seasons->set_seasons(league_seasons(*league));
    show_empty_hint(*m_table_image, QString());
    fill_table(table_view::player_season, column_set::rushing);
    m_current_table_tab = 0;
    m_table_tab->set_tab_index(0);
}

void Tfrm_stats_manager::show_no_league() {
    setWindowTitle(QStringLiteral("Grelt Stats Manager"));
    const grelt_statistics_ptr none = new grelt_statistics;
    m_images.rebuild_color_images(*none);
    m_list->hide();
    m_table_tab->setEnabled(true);
    m_graph_tab->setEnabled(false);
    m_player_graph_tab->setEnabled(false);
    bring_to_front(m_table_tab);
    m_current_table_tab = 0;
    m_table_tab->set_tab_index(3);
    m_seasons->set_seasons({});
    show_empty_hint(*m_table_image, no_league_pitch_hint);
}

void Tfrm_stats_manager::rebuild_color_images() {
    if (grelt_statistics* league = current_league())
        m_images.rebuild_color_images(*league);
}

bool Tfrm_stats_manager::open_start_files(const QStringList& paths) {
    for (const QString& path : paths) {
        const bool opened = names_league_file(path) ? import_league_file(path) : add_team_file(path);
        if (!opened)
            return false;
    }
    return true;
}

// ---- tables ---------------------------------------------------------------

table_options Tfrm_stats_manager::table_flags() const {
    return ::table_flags(m_options);
}

char Tfrm_stats_manager::decimal_separator() const {
    return table_decimal_separator();
}

void Tfrm_stats_manager::fill_table(table_view view, column_set set) {
    if (!current_league())
        return;
    // Hidden while it is rebuilt, so it is drawn once.
    m_list->hide();
    m_table_tab->setEnabled(true);
    bring_to_front(m_table_tab);
    m_graph_tab->setEnabled(false);

    m_table_model->refill(table_source(*current_league(), view, set, table_flags(),
                                       decimal_separator(), m_seasons->chosen()));
    m_filled_view = view;
    m_filled_set = set;
    // The season picker stands by the tables it changes.
    m_table_season_picker->setVisible(is_season_view(view));
    m_list->start_fresh();
    m_list->fit_columns(*m_table_model);
    m_list->show();
}

void Tfrm_stats_manager::show_table_of_tab() {
    m_current_table_tab = m_table_tab->tab_index();
    for (const table_button& candidate : m_table_buttons) {
        if (!candidate.action->isChecked())
            continue;
        if (m_current_table_tab >= 0 && m_current_table_tab <= 3)
            fill_table(candidate.view, static_cast<column_set>(m_current_table_tab));
        return;
    }
}

void Tfrm_stats_manager::show_table_button_view() {
    // From the League page the table comes back even before there is a league.
    if (m_pages->currentWidget() == m_league_page) {
        m_table_tab->setEnabled(true);
        bring_to_front(m_table_tab);
    }
    m_table_tab->set_tab_index(m_current_table_tab);
    show_table_of_tab();
}

void Tfrm_stats_manager::show_player_season_rushing() {
    const bool league_page_in_front = m_pages->currentWidget() == m_league_page;
    fill_table(table_view::player_season, column_set::rushing);
    m_table_tab->set_tab_index(0);
    follow_league_on_page(league_page_in_front);
}

void Tfrm_stats_manager::sort_by_column(int column) {
    // One direction for every column and table, turned at every click.
    m_sort_direction = -m_sort_direction;
    const sort_request request{m_sort_direction, column};
    m_table_model->sort_by(request);
    QHeaderView* header = m_list->horizontalHeader();
    header->setSortIndicator(column,
                             m_sort_direction < 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
}

void Tfrm_stats_manager::show_row_in_status(const QItemSelection& selected,
                                             const QItemSelection& deselected) {
    const QItemSelectionModel* selection = m_list->selectionModel();
    if (!selection->hasSelection())
        return;
    // The row whose selection changed: the one the user acted on when it is
    // among them, else the last one reached.
    const QItemSelection& changed = selected.isEmpty() ? deselected : selected;
    if (changed.isEmpty())
        return;
    const QModelIndex current = selection->currentIndex();
    const int row =
        current.isValid() && changed.contains(current) ? current.row() : changed.last().bottom();
    const table_row& cells = m_table_model->row(row);
    const QString name =
        cells.sub_items.empty() ? QString() : from_windows1252(cells.sub_items[0].text);
    // One substitution pass, so a name holding "%1" stays as it is.
    m_status_panel->setText(QStringLiteral("%1 (%2)").arg(name, QString::number(row + 1)));
}

void Tfrm_stats_manager::open_selected_profile() {
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    int first = rows.front().row();
    for (const QModelIndex& index : rows)
        first = std::min(first, index.row());
    const table_row& row = m_table_model->row(first);
    m_status_panel->setText(row.sub_items.empty() ? QString()
                                                  : from_windows1252(row.sub_items[0].text));
    // Team rows name no player.
    if (!current_league() || !m_table_model->player_rows() || m_profile == nullptr)
        return;
    const grelt_player_ptr player = player_of_row(current_league(), row);
    if (!player)
        return;
    m_profile->player = player;
    m_profile->show();
    m_profile->raise();
    m_profile->activateWindow();
}

void Tfrm_stats_manager::check_rows_in_turn() {
    m_table_model->set_all_checked(m_next_check_state);
    m_next_check_state = !m_next_check_state;
}

// ---- graphs ---------------------------------------------------------------

void Tfrm_stats_manager::show_graph(tab_control* page, bool season) {
    m_season_graph = season;
    bring_to_front(page);
    page->setEnabled(true);
    m_table_tab->setEnabled(false);
    if (page == m_player_graph_tab) {
        m_graph_tab->setEnabled(false);
        redraw_player_graph();
    } else {
        redraw_team_graph();
    }
}

void Tfrm_stats_manager::show_league_page() {
    bring_to_front(m_league_page);
    m_table_tab->setEnabled(false);
    m_graph_tab->setEnabled(false);
    m_league_page->show_league(m_document.league_pointer());
}

void Tfrm_stats_manager::redraw_team_graph() {
    if (!current_league()) {
        show_empty_hint(*m_stats_graph, no_league_hint);
        return;
    }
    show_empty_hint(*m_stats_graph, QString());
    m_graph_tab->setEnabled(true);
    bring_to_front(m_graph_tab);
    m_table_tab->setEnabled(false);
    draw_team_graph(*m_stats_graph, current_league(), m_graph_tab->tab_index(), m_season_graph,
                    m_options[display_flag::team_show_marks], m_seasons->chosen());
    name_season(*m_stats_graph);
}

std::vector<grelt_player_ptr> Tfrm_stats_manager::chosen_players() const {
    if (!current_league() || !m_table_model->player_rows())
        return {};
    // Top to bottom as the list shows the rows.
    QModelIndexList selected = m_list->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    std::vector<const table_row*> rows;
    rows.reserve(static_cast<std::size_t>(selected.size()));
    for (const QModelIndex& index : selected)
        rows.push_back(&m_table_model->row(index.row()));
    return players_of_rows(current_league(), rows);
}

void Tfrm_stats_manager::redraw_player_graph() {
    const std::vector<grelt_player_ptr> chosen = chosen_players();
    draw_player_graph(*m_player_graph, chosen, m_player_graph_tab->tab_index(), m_season_graph,
                      m_options[display_flag::player_show_marks],
                      m_options[display_flag::player_own_colors], m_seasons->chosen());
    name_season(*m_player_graph);
    show_empty_hint(*m_player_graph, !current_league() ? no_league_hint
                                     : chosen.empty() ? no_players_hint
                                                      : QString());
}

void Tfrm_stats_manager::name_season(chart_widget& chart) {
    const season_weeks* season = m_seasons->chosen();
    if (season == nullptr || chart.title_lines().isEmpty())
        return;
    chart.set_title_lines(
        {chart.title_lines().front(), QStringLiteral("Season %1").arg(season->season)});
}

void Tfrm_stats_manager::show_season_picked() {
    if (m_pages->currentWidget() == m_graph_tab)
        redraw_team_graph();
    else if (m_pages->currentWidget() == m_player_graph_tab)
        redraw_player_graph();
    else if (m_pages->currentWidget() == m_table_tab && m_list->isVisible())
        fill_table(m_filled_view, m_filled_set);
}

void Tfrm_stats_manager::show_empty_hint(QWidget& page, const QString& text) {
    auto* hint = page.findChild<QLabel*>(QStringLiteral("empty_hint"), Qt::FindDirectChildrenOnly);
    if (!hint) {
        if (text.isEmpty())
            return;
        hint = new QLabel(&page);
        hint->setObjectName(QStringLiteral("empty_hint"));
        hint->setAlignment(Qt::AlignCenter);
        hint->setWordWrap(true);
        // Clicks still reach the chart, its legend in particular.
        hint->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Readable on the dark background picture and on a plain one.
        hint->setStyleSheet(QStringLiteral(
            "color: white; background: rgba(0, 0, 0, 160); padding: 8px; border-radius: 4px;"));
        // The table's picture already lays out its list, hidden while the hint shows.
        auto* place = qobject_cast<QBoxLayout*>(page.layout());
        if (place == nullptr) {
            place = new QVBoxLayout(&page);
            place->setContentsMargins(40, 40, 40, 40);
        }
        place->addWidget(hint, 0, Qt::AlignCenter);
    }
    hint->setText(text);
    hint->setVisible(!text.isEmpty());
}

void Tfrm_stats_manager::toggle_team_graph_3d() {
    show_rotate_buttons(toggle_view_3d(*m_stats_graph));
    redraw_team_graph();
}

void Tfrm_stats_manager::toggle_player_graph_3d() {
    show_rotate_buttons(toggle_view_3d(*m_player_graph));
    redraw_player_graph();
}

void Tfrm_stats_manager::rotate_graphs_left() {
    rotate_left_step(*m_stats_graph);
    rotate_left_step(*m_player_graph);
}

void Tfrm_stats_manager::rotate_graphs_right() {
    rotate_right_step(*m_stats_graph);
    rotate_right_step(*m_player_graph);
}

// ---- dialogs --------------------------------------------------------------

void Tfrm_stats_manager::show_options() {
    if (m_options_dialog != nullptr)
        m_options_dialog->exec();
}

void Tfrm_stats_manager::apply_options(const display_options& options) {
    const display_options before = m_options;
    m_options = options;
    remember_display_options(m_options);
    // Only the colours show at once: the other display options wait for the
    // next fill or drawing.
    if (m_options[display_flag::player_own_colors] != before[display_flag::player_own_colors])
        color_player_lines(*m_player_graph, m_options[display_flag::player_own_colors]);
    if (m_options[display_flag::watch_team_files_folder] !=
        before[display_flag::watch_team_files_folder]) {
        follow_team_files_folder();
        say_what_is_watched();
    }
}

void Tfrm_stats_manager::show_about() {
    if (m_about != nullptr)
        m_about->exec();
}

void Tfrm_stats_manager::show_help() {
    if (m_help == nullptr)
        m_help = new help_window(this);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

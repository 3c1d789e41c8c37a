#include "main_window.h"

#include "about_dialog.h"
#include "art_pictures.h"
#include "chart/chart_widget.h"
#include "dialog_folders.h"
#include "dialog_font.h"
#include "file_names.h"
#include "document/league_watch.h"
#include "graph_page.h"
#include "help_window.h"
#include "league_page.h"
#include "options_dialog.h"
#include "paint_timing.h"
#include "player_graph.h"
#include "player_profile.h"
#include "recent_leagues.h"
#include "remembered_display_options.h"
#include "remembered_settings.h"
#include "season_choice.h"
#include "stats_list_view.h"
#include "table_page.h"
#include "tool_strip.h"
#include "user_prompts.h"
#include "views/league_seasons.h"
#include "window_actions.h"
#include "window_layout.h"
#include "window_places.h"
#include "window_sharing.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QStackedLayout>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>
#include <string>

namespace {

// How often the watch on the team files' folder is asked for news: a
// question costs next to nothing, and a week is in soon after it is written.
constexpr int watch_look_ms = 200;

const QString overwrite_question = QStringLiteral("Already imported grelt stats.  Overwrite ?");
const QString no_league = QStringLiteral("Invalid Stats Handle");
const QString unsaved_note = QStringLiteral(
    "The league has changes that are not saved.  Save keeps them in a league file first; Yes "
    "drops them.");

// The button comes back without a parent, so the caller has to place it in one. With TabFocus a
// click leaves the keyboard focus where it was, for example in the table, while Tab still reaches
// the button.
QToolButton* tool_button(const QString& hint, int width) {
    auto* button = new QToolButton;
    button->setToolTip(hint);
    button->setAccessibleName(hint);
    button->setAutoRaise(true);
    button->setFixedSize(width, 32);
    button->setIconSize(QSize(28, 28));
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

Tfrm_stats_manager::Tfrm_stats_manager(user_prompts& prompts, QWidget* parent)
    : QMainWindow(parent), m_prompts(prompts), m_options(remembered_display_options()),
      m_questions(prompts, this), m_document(m_questions) {
    setObjectName(QStringLiteral("frm_stats_manager"));
    setWindowTitle(QStringLiteral("Grelt Stats Manager"));
    setWindowIcon(art_icon(QStringLiteral("team_emblem"), QSize(32, 32)));
    setFont(dialog_font());

    // Told before the pages, which listen too: they find the title, the
    // seasons and the page in front already following the change.
    m_document.listen([this](league_document::change what) { show_document_change(what); });
    build_pages();
    build_actions();
    build_toolbar();
    share_tables_and_graphs();
    build_status_bar();

    // The client area holds the toolbar, the pages at their design size and
    // the status bar; the frame brings the window to about 651 x 574.
    using namespace window_layout;
    // Follows build_status_bar, since the height includes what the status bar asks for.
    resize(toolbar_width, tab_area_place.y() + tab_area_size.height() + tab_area_bottom_margin +
                              statusBar()->sizeHint().height());
    // Needs the size set above: half the window is taken off the middle of the screen. On a free
    // area of 1920 x 1080 the middle is (959, 539); a window of 600 x 500 has its own at (299,
    // 249) and so goes to (660, 290).
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    // Where the user left it, when that still fits on a screen.
    restore_window_place(*this, main_window_place);

    setAcceptDrops(true);

    // Only prepared here; the timer does not run until it is started elsewhere.
    m_watch_timer = new QTimer(this);
    m_watch_timer->setInterval(watch_look_ms);
    connect(m_watch_timer, &QTimer::timeout, this, [this] { take_watched_team_files(); });
}

Tfrm_stats_manager::~Tfrm_stats_manager() = default;

void Tfrm_stats_manager::build_pages() {
    // Made before the pages, because the table page and both graph pages take a reference to it.
    m_seasons = new season_choice(this);
    // The table of the view button that is down, if a table button is.
    const auto view_chosen = [this]() -> std::optional<table_view> {
        // Row r of commands() and entry r of m_command_actions belong together. The list of
        // actions is still empty while the pages are built, so this may be called only after
        // build_actions.
        for (std::size_t r = 0; r < commands().size(); ++r)
            if (commands()[r].table && m_command_actions[r]->isChecked())
                return commands()[r].table;
        return std::nullopt;
    };
    m_tables = new table_page(m_document, m_options, *m_seasons, view_chosen);
    m_team_graphs = new graph_page(m_document, m_options, *m_seasons);
    // The players are asked of the table page when the function runs, not copied now, so the graph
    // can follow a later selection.
    m_player_graphs = new graph_page(m_document, m_options, *m_seasons,
                                     [this] { return m_tables->chosen_players(); });
    m_league_page = new league_page(m_document);

    // The label is looked up when the signal arrives; build_status_bar makes it only later in the
    // constructor.
    connect(m_tables, &table_page::row_named, this,
            [this](const QString& text) { m_status_panel->setText(text); });
    connect(m_tables, &table_page::player_opened, this,
            [this](const grelt_player_ptr& player) { open_profile(player); });
    connect(m_seasons, &season_choice::picked, this, [this] { show_season_picked(); });
    // Either graph in 3-D brings the rotate buttons, which turn both.
    for (graph_page* graphs : {m_team_graphs, m_player_graphs})
        connect(graphs, &graph_page::view_3d_changed, this, [this](bool on) {
            // Found by object name at the time of the signal, as build_toolbar has yet to make
            // these buttons. The result is used untested, so both names must remain commands with
            // a button on the toolbar.
            for (const char* name : {"rotate_right", "rotate_left"})
                findChild<QToolButton*>(QLatin1String(name))->setVisible(on);
        });

    auto* area = new QWidget;
    m_pages = new QStackedLayout(area);
    for (QWidget* page :
         std::initializer_list<QWidget*>{m_tables, m_team_graphs, m_player_graphs, m_league_page})
        m_pages->addWidget(page);
    area->setMinimumSize(200, 150);
    bring_forward(m_tables);

    using namespace window_layout;
    auto* holder = new QWidget;
    auto* margins = new QVBoxLayout(holder);
    // The place is measured from the top of the client area, but the toolbar will sit above this
    // holder, so its height comes off the top margin. The right margin is what remains of the
    // toolbar's width: with a width of 650, a left edge of 4 and an area of 640, that is 6.
    margins->setContentsMargins(tab_area_place.x(), tab_area_place.y() - toolbar_height,
                                toolbar_width - tab_area_place.x() - tab_area_size.width(),
                                tab_area_bottom_margin);
    margins->addWidget(area);
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The stretch of 1 gives the pages all extra height; the toolbar, put in above them later, has
    // none.
    column->addWidget(holder, 1);
    setCentralWidget(central);
}

// Keeps the actions in the order of commands(), without skipping a row. view_chosen,
// command_action and share_tables_and_graphs all use a row's number to find its action.
void Tfrm_stats_manager::build_actions() {
    m_command_actions.reserve(commands().size());
    for (const command_row& row : commands())
        // The list's own keys act in the list alone.
        m_command_actions.push_back(make_command_action(
            row,
            row.list_keys ? static_cast<QWidget*>(m_tables->list()) : static_cast<QWidget*>(this),
            *this));
}

void Tfrm_stats_manager::build_toolbar() {
    using namespace window_layout;
    auto* strip = new tool_strip(toolbar_width, toolbar_height);
    strip->setObjectName(QStringLiteral("toolbar"));
    // An exclusive group keeps at most one view button down, so view_chosen can stop at the first
    // checked table command it meets.
    auto* view_group = new QActionGroup(this);
    view_group->setExclusive(true);
    const auto make_button = [this](const button_place& place) {
        QAction* action = command_action(place.command);
        QToolButton* button = tool_button(action->toolTip(), place.width);
        button->setDefaultAction(action);
        // The command's name doubles as the object name, by which the rotate buttons and the
        // hidden button are found again.
        button->setObjectName(QLatin1String(place.command.data(), qsizetype(place.command.size())));
        return button;
    };
    for (const button_place& place : toolbar) {
        QToolButton* button = make_button(place);
        strip->place(button, place.left, button_top, place.keep_to_right);
        if (button->defaultAction()->isCheckable())
            view_group->addAction(button->defaultAction());
    }
    // setChecked does not emit triggered, so this presses the button down without the effect of a
    // click.
    command_action("player_season_stats_button")->setChecked(true);
    // The rotate buttons wait for a graph in 3-D.
    for (const char* name : {"rotate_right", "rotate_left"})
        strip->findChild<QToolButton*>(QLatin1String(name))->hide();
    // Kept out of the strip and out of every layout. It must be a direct child of the central
    // widget, because resizeEvent looks for it only there and sets its position by hand.
    QToolButton* hidden = make_button(hidden_button);
    hidden->setParent(centralWidget());
    hidden->hide();
    // Relies on build_pages having given the central widget a QVBoxLayout; position 0 puts the
    // strip above the pages.
    static_cast<QVBoxLayout*>(centralWidget()->layout())->insertWidget(0, strip);
}

void Tfrm_stats_manager::build_status_bar() {
    auto* status_bar = new QStatusBar(this);
    status_bar->setObjectName(QStringLiteral("status_bar"));
    m_status_panel = new QLabel(status_bar);
    m_status_panel->setObjectName(QStringLiteral("status_panel"));
    m_status_panel->setMinimumWidth(50);
    status_bar->addWidget(m_status_panel, 1);
    // The status bar hides the row's name under a message only when the
    // message comes while the window is shown; one said before (the
    // settings' trouble at start) was drawn over the name.
    connect(status_bar, &QStatusBar::messageChanged, m_status_panel,
            [this](const QString& message) { m_status_panel->setVisible(message.isEmpty()); });
    m_unsaved_panel = new QLabel(status_bar);
    m_unsaved_panel->setObjectName(QStringLiteral("unsaved_panel"));
    status_bar->addPermanentWidget(m_unsaved_panel);
    setStatusBar(status_bar);
    // Where settings cannot be kept, the user hears of it once, without a
    // dialog in the way.
    show_settings_trouble_with([window = QPointer<Tfrm_stats_manager>(this)](const QString& text) {
        if (!window)
            return;
        window->m_settings_trouble = text;
        window->statusBar()->showMessage(text);
    });
}

void Tfrm_stats_manager::share_tables_and_graphs() {
    sharing_hooks hooks;
    // The hooks read the window's state each time they are called, so they follow a league or
    // options replaced later. They hold a bare this and must not be called once the window is
    // destroyed.
    hooks.league = [this] { return current_league(); };
    hooks.table_title = [this] { return m_tables->title(); };
    hooks.table_flags = [this] { return table_flags(m_options); };
    hooks.publish = [this](const std::string& folder, const table_options& tables) {
        return m_document.publish(folder, tables).result;
    };
    hooks.prepare_menu = [this](QMenu& menu, chart_widget* graph) { prepare_menu(menu, graph); };
    std::vector<menu_command> menu_commands;
    for (std::size_t r = 0; r < commands().size(); ++r)
        if (commands()[r].menus != in_no_menu)
            menu_commands.push_back(
                {m_command_actions[r], commands()[r].menus, commands()[r].menu_end});
    m_sharing = new window_sharing(this, m_tables->list(), m_tables->model(),
                                   {&m_team_graphs->chart(), &m_player_graphs->chart()}, m_prompts,
                                   std::move(hooks), std::move(menu_commands));
    // Set only after build_toolbar has gathered the checkable actions into the exclusive view
    // group. Made checkable sooner, a 3-D button on the toolbar would join that group and release
    // the view button that is down.
    command_action("view_3d")->setCheckable(true);
}

// Gives null for a name that is not in commands(). The callers here use the result untested, so
// renaming a command means changing the names they pass as well.
QAction* Tfrm_stats_manager::command_action(std::string_view name) const {
    for (std::size_t r = 0; r < commands().size(); ++r)
        if (commands()[r].name == name)
            return m_command_actions[r];
    return nullptr;
}

// A graph whose context menu is open goes before the page in front. Without one, any page other
// than the player graphs counts as the team graphs, the table included.
graph_page& Tfrm_stats_manager::graphs_of_command() const {
    if (m_menu_graph != nullptr)
        return m_menu_graph == &m_player_graphs->chart() ? *m_player_graphs : *m_team_graphs;
    return m_pages->currentWidget() == m_player_graphs ? *m_player_graphs : *m_team_graphs;
}

// Sets the shared actions to suit the menu about to open. graph is null for a menu that belongs to
// no graph, which leaves the 3-D entry unchecked.
void Tfrm_stats_manager::prepare_menu(QMenu& menu, chart_widget* graph) {
    m_menu_graph = graph;
    command_action("view_3d")->setChecked(graph != nullptr && graph->view_3d());
    // The profile is offered for a selected player row; Enter does the same
    // whenever no menu is open.
    QAction* profile = command_action("open_profile");
    profile->setEnabled(m_tables->player_row_selected());
    // Waits for the menu to be destroyed, not just closed, so that a command chosen from it still
    // finds its graph in graphs_of_command. Enabling the profile action again matters because a
    // disabled action ignores its key too.
    connect(&menu, &QObject::destroyed, this, [this, profile] {
        profile->setEnabled(true);
        m_menu_graph = nullptr;
    });
}

// Any of the three may be null, and the command for that dialog then does nothing. Each call with
// an options dialog adds a connection, so a dialog should be passed in once.
void Tfrm_stats_manager::set_dialogs(Tplayer_profile* profile, Tfrm_stats_options* options,
                                     Tfrm_about* about) {
    m_profile = profile;
    m_options_dialog = options;
    m_about = about;
    if (options != nullptr)
        connect(options, &Tfrm_stats_options::applied, this,
                [this](const display_options& applied) { apply_options(applied); });
}

void Tfrm_stats_manager::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    using namespace window_layout;
    // Kept at its distance from the right edge.
    if (auto* hidden = centralWidget()->findChild<QToolButton*>(
            QLatin1String(hidden_button.command), Qt::FindDirectChildrenOnly))
        hidden->move(centralWidget()->width() - (toolbar_width - hidden_button.left),
                     hidden_button_top);
}

// ---- league commands ------------------------------------------------------

void Tfrm_stats_manager::add_chosen_team_files() {
    // The league is made before the dialog and stays even when it is cancelled.
    m_document.start_league();
    start_in_remembered_folder(m_prompts, file_dialog::add_team_files);
    // add_team_files has to return false for an empty list, which is what a cancelled dialog
    // leaves, because paths.front() below needs an element.
    const QStringList paths =
        m_prompts.open_files(this, QString(), QStringLiteral("*.tms"), QStringLiteral("*.tms"));
    // A refused or cancelled add leaves the dialog's folder where it was.
    if (add_team_files(paths))
        remember_folder(file_dialog::add_team_files, paths.front());
}

// Without a league there is nothing to lose and no question is asked. An unchanged league gets a
// plain yes or no; a changed one also offers Save, and may_go_on_after turns that answer into the
// result.
bool Tfrm_stats_manager::may_replace_league() {
    if (current_league() == nullptr)
        return true;
    if (!m_document.changed())
        return m_prompts.ask_yes_no(this, overwrite_question, user_prompts::icon::warning);
    // Unsaved changes add Save to the same question, asked where it always is,
    // rather than a second question after it.
    return may_go_on_after(
        m_prompts.ask_yes_no_save(this, overwrite_question + QStringLiteral("\n\n") + unsaved_note,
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
    // Noted before the file is read, so the folder is kept even if the import then fails. Adding
    // team files differs: there the folder is noted only after success.
    remember_folder(file_dialog::import_league, path);
    import_league_file(path);
}

// Adds the error message to read_league_file, which itself only returns the reason. It does not
// ask about the league already open; import_league does that beforehand.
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
    // Reached only after a successful read, so a file that failed does not enter the list.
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
    // What the status bar last told of belongs to the league before; the
    // word on settings that cannot be kept holds for the whole run.
    if (statusBar()->currentMessage() != m_settings_trouble)
        statusBar()->clearMessage();
    show_saved_state();
    const grelt_statistics* league = current_league();
    // All three values go in through a single arg call, so a file name that itself contains %1 is
    // not filled in a second time. Season 3, week 5 and a.sta give "Grelt Stats Manager - Season 3
    // Week 5 (a.sta)".
    setWindowTitle(league == nullptr
                       ? QStringLiteral("Grelt Stats Manager")
                       : QStringLiteral("Grelt Stats Manager - Season %1 Week %2 (%3)")
                             .arg(QString::number(league->season),
                                  QString::number(league->season_week), m_open_dialog_file_name));
    // Without a league the choice is emptied, so no season of the former one can still be picked.
    m_seasons->set_seasons(league != nullptr ? league_seasons(*league)
                                             : std::vector<season_weeks>());
    bring_tables_forward();
}

// Works through the files in the given order and stops at the first that fails, so later weeks are
// not added after a gap. What was read before stays open. An empty list counts as success.
bool Tfrm_stats_manager::open_start_files(const QStringList& paths) {
    for (const QString& path : paths) {
        const bool opened =
            names_league_file(path) ? import_league_file(path) : add_team_files({path});
        if (!opened)
            return false;
    }
    return true;
}

// ---- pages ----------------------------------------------------------------

void Tfrm_stats_manager::bring_forward(QWidget* page) {
    // The pages behind are disabled as well as hidden, so that their widgets take no keys or focus
    // meant for the page in front.
    for (int i = 0; i < m_pages->count(); ++i)
        m_pages->widget(i)->setEnabled(m_pages->widget(i) == page);
    m_pages->setCurrentWidget(page);
}

void Tfrm_stats_manager::show_table_view() {
    // Without a league a graph page stays, with its word on what to do; the
    // League page gives way all the same.
    if (current_league() != nullptr || m_pages->currentWidget() == m_league_page)
        bring_forward(m_tables);
    // Called even when a graph stays in front, so the table page learns of the button pressed in
    // either case.
    m_tables->show_button_view();
}

void Tfrm_stats_manager::bring_tables_forward() {
    // The League page in front stays there and follows the league.
    if (m_pages->currentWidget() != m_league_page)
        bring_forward(m_tables);
}

void Tfrm_stats_manager::show_graph(graph_page& page, bool season) {
    bring_forward(&page);
    page.show_figures(season);
}

void Tfrm_stats_manager::show_league_page() {
    bring_forward(m_league_page);
    // The page may have dropped its league while hidden, so it is handed the current one now,
    // after it has come to the front.
    m_league_page->show_league(m_document.league_pointer());
}

// Only the page in front follows the pick. The League page has no branch, as its story is told
// from the whole league.
void Tfrm_stats_manager::show_season_picked() {
    if (m_pages->currentWidget() == m_tables)
        m_tables->show_season_picked();
    else if (m_pages->currentWidget() == m_team_graphs)
        m_team_graphs->redraw();
    else if (m_pages->currentWidget() == m_player_graphs)
        m_player_graphs->redraw();
}

void Tfrm_stats_manager::rotate_graphs_left() {
    m_team_graphs->rotate_left();
    m_player_graphs->rotate_left();
}

void Tfrm_stats_manager::rotate_graphs_right() {
    m_team_graphs->rotate_right();
    m_player_graphs->rotate_right();
}

void Tfrm_stats_manager::open_profile(grelt_player_ptr player) {
    if (m_profile == nullptr)
        return;
    // The player is set before the window is shown. raise and activateWindow are for a profile
    // already open behind others, which show alone would leave there.
    m_profile->player = std::move(player);
    m_profile->show();
    m_profile->raise();
    m_profile->activateWindow();
}

// ---- dialogs --------------------------------------------------------------

void Tfrm_stats_manager::show_options() {
    if (m_options_dialog != nullptr)
        m_options_dialog->exec();
}

void Tfrm_stats_manager::apply_options(const display_options& options) {
    // The old options are copied before being replaced, so that the lines are recoloured and the
    // folder watch is renewed only when their own flag has changed.
    const display_options before = m_options;
    m_options = options;
    remember_display_options(m_options);
    // Only the colours show at once: the other display options wait for the
    // next fill or drawing.
    if (m_options[display_flag::player_own_colors] != before[display_flag::player_own_colors])
        color_player_lines(m_player_graphs->chart(), m_options[display_flag::player_own_colors]);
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
    // Made at the first request and used again afterwards; as a child of this window it is deleted
    // with it.
    if (m_help == nullptr)
        m_help = new help_window(this);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

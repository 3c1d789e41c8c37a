#include "main_window.h"

#include "about_dialog.h"
#include "art_pictures.h"
#include "background_picture.h"
#include "dialog_font.h"
#include "display_text.h"
#include "file_names.h"
#include "files/league_file.h"
#include "files/league_lock.h"
#include "files/team_file_reader.h"
#include "graph_drawing.h"
#include "options_dialog.h"
#include "player_graph.h"
#include "player_profile.h"
#include "stats_list_view.h"
#include "stats_table_model.h"
#include "tab_control.h"
#include "team_graph.h"
#include "tool_strip.h"
#include "ui/chart/chart_widget.h"
#include "user_prompts.h"
#include "views/row_sorting.h"
#include "views/table_builder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QStackedLayout>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The toolbar band and the places of its buttons are laid out for this width.
constexpr int toolbar_width = 643;
constexpr int toolbar_height = 40;
constexpr int button_top = 4;
constexpr QSize tab_area_size(620, 477);
constexpr QPoint tab_area_place(10, 46);
constexpr int tab_area_bottom_margin = 4;

const QString add_failed = QStringLiteral("Failed to add stats file");
const QString overwrite_question = QStringLiteral("Already imported grelt stats.  Overwrite ?");
const QString import_failed = QStringLiteral("Failed to import stats file");
const QString no_league = QStringLiteral("Invalid Stats Handle");
const QString export_failed = QStringLiteral("Failed to export stats file");
const QString changed_question =
    QStringLiteral("The stats file was changed by another program since it was opened or saved.  "
                   "Overwrite ?");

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

} // namespace

Tfrm_stats_manager::Tfrm_stats_manager(user_prompts& prompts, QWidget* parent)
    : QMainWindow(parent), m_prompts(prompts) {
    setObjectName(QStringLiteral("frm_stats_manager"));
    setWindowTitle(QStringLiteral("Grelt Stats Manager"));
    setWindowIcon(art_icon(QStringLiteral("team_emblem"), QSize(32, 32)));
    setFont(dialog_font());

    build_toolbar();
    build_pages();

    status_bar = new QStatusBar(this);
    status_panel = new QLabel(status_bar);
    status_panel->setMinimumWidth(50);
    status_bar->addWidget(status_panel, 1);
    setStatusBar(status_bar);

    // The client area holds the toolbar, the tab controls at their design
    // size and the status bar; the frame brings the window to about 651 x 574.
    resize(toolbar_width, tab_area_place.y() + tab_area_size.height() + tab_area_bottom_margin +
                              status_bar->sizeHint().height());
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    show_rotate_buttons(false);
    qApp->installEventFilter(this);
}

Tfrm_stats_manager::~Tfrm_stats_manager() {
    qApp->removeEventFilter(this);
}

void Tfrm_stats_manager::build_toolbar() {
    import_button = tool_button(QStringLiteral("Import Stats Manager League (F2)"),
                                QStringLiteral("toolbar_import"), 32);
    export_button = tool_button(QStringLiteral("Export Stats Manager League (F3)"),
                                QStringLiteral("toolbar_export"), 32);
    add_button =
        tool_button(QStringLiteral("Add Grelt TMS File (F4)"), QStringLiteral("toolbar_add"), 32);
    player_season_stats_button = tool_button(QStringLiteral("Player Season Stats"),
                                             QStringLiteral("toolbar_player_season_stats"), 34);
    player_best_stats_button = tool_button(QStringLiteral("Player Best Stats"),
                                           QStringLiteral("toolbar_player_best_stats"), 34);
    player_career_stats_button = tool_button(QStringLiteral("Player Career Stats"),
                                             QStringLiteral("toolbar_player_career_stats"), 34);
    team_season_stats_button = tool_button(QStringLiteral("Team Season Stats"),
                                           QStringLiteral("toolbar_team_season_stats"), 34);
    team_best_stats_button = tool_button(QStringLiteral("Team Best Stats"),
                                         QStringLiteral("toolbar_team_best_stats"), 34);
    team_career_stats_button = tool_button(QStringLiteral("Team Career Stats"),
                                           QStringLiteral("toolbar_team_career_stats"), 34);
    team_season_graph_button = tool_button(QStringLiteral("Team Season Graph"),
                                           QStringLiteral("toolbar_team_season_graph"), 34);
    team_career_graph_button = tool_button(QStringLiteral("Team Career Graph"),
                                           QStringLiteral("toolbar_team_career_graph"), 34);
    player_season_graph_button = tool_button(QStringLiteral("Player Season Graph"),
                                             QStringLiteral("toolbar_player_season_graph"), 34);
    player_career_graph_button = tool_button(QStringLiteral("Player Career Graph"),
                                             QStringLiteral("toolbar_player_career_graph"), 34);
    options_button = tool_button(QStringLiteral("options"), QStringLiteral("toolbar_options"), 34);
    help_button = tool_button(QStringLiteral("options"), QStringLiteral("toolbar_help"), 34);
    rotate_left =
        tool_button(QStringLiteral("rotate left"), QStringLiteral("toolbar_rotate_left"), 34);
    rotate_right =
        tool_button(QStringLiteral("rotate right"), QStringLiteral("toolbar_rotate_right"), 34);

    auto* strip = new tool_strip(toolbar_width, toolbar_height);
    strip->setObjectName(QStringLiteral("toolbar"));
    const struct {
        QToolButton* button;
        int left;
        bool keep_to_right;
    } places[] = {{import_button, 1, false},
                  {export_button, 34, false},
                  {add_button, 67, false},
                  {player_season_stats_button, 105, false},
                  {player_best_stats_button, 140, false},
                  {player_career_stats_button, 175, false},
                  {team_season_stats_button, 213, false},
                  {team_best_stats_button, 248, false},
                  {team_career_stats_button, 283, false},
                  {team_season_graph_button, 322, false},
                  {team_career_graph_button, 357, false},
                  {player_season_graph_button, 394, false},
                  {player_career_graph_button, 429, false},
                  {options_button, 466, true},
                  {help_button, 504, true},
                  // Kept beside the help button, so a wider window cannot
                  // slide it over them.
                  {rotate_left, 542, true},
                  {rotate_right, 577, true}};
    for (const auto& place : places)
        strip->place(place.button, place.left, button_top, place.keep_to_right);

    view_buttons = new QButtonGroup(this);
    view_buttons->setExclusive(true);
    for (QToolButton* button :
         {player_season_stats_button, player_best_stats_button, player_career_stats_button,
          team_season_stats_button, team_best_stats_button, team_career_stats_button,
          team_season_graph_button, team_career_graph_button, player_season_graph_button,
          player_career_graph_button}) {
        button->setCheckable(true);
        view_buttons->addButton(button);
    }
    player_season_stats_button->setChecked(true);

    const auto on_click = [this](QToolButton* button, void (Tfrm_stats_manager::*handler)()) {
        connect(button, &QToolButton::clicked, this, handler);
    };
    on_click(import_button, &Tfrm_stats_manager::import_buttonClick);
    on_click(export_button, &Tfrm_stats_manager::export_buttonClick);
    on_click(add_button, &Tfrm_stats_manager::add_buttonClick);
    on_click(player_season_stats_button, &Tfrm_stats_manager::player_season_stats_buttonClick);
    on_click(player_best_stats_button, &Tfrm_stats_manager::player_best_stats_buttonClick);
    on_click(player_career_stats_button, &Tfrm_stats_manager::player_career_stats_buttonClick);
    on_click(team_season_stats_button, &Tfrm_stats_manager::team_season_stats_buttonClick);
    on_click(team_best_stats_button, &Tfrm_stats_manager::team_best_stats_buttonClick);
    on_click(team_career_stats_button, &Tfrm_stats_manager::team_career_stats_buttonClick);
    on_click(team_season_graph_button, &Tfrm_stats_manager::team_season_graph_buttonClick);
    on_click(team_career_graph_button, &Tfrm_stats_manager::team_career_graph_buttonClick);
    on_click(player_season_graph_button, &Tfrm_stats_manager::player_season_graph_buttonClick);
    on_click(player_career_graph_button, &Tfrm_stats_manager::player_career_graph_buttonClick);
    on_click(options_button, &Tfrm_stats_manager::options_buttonClick);
    on_click(help_button, &Tfrm_stats_manager::help_buttonClick);
    on_click(rotate_left, &Tfrm_stats_manager::rotate_leftClick);
    on_click(rotate_right, &Tfrm_stats_manager::rotate_rightClick);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(strip);
    setCentralWidget(central);

    // Belongs to the player graphs; made hidden and never shown.
    select_deselect_button = tool_button(QStringLiteral("Select Deselect"), QString(), 34);
    select_deselect_button->setParent(central);
    select_deselect_button->hide();
    connect(select_deselect_button, &QToolButton::clicked, this,
            &Tfrm_stats_manager::select_deselect_buttonClick);
}

void Tfrm_stats_manager::build_pages() {
    table_tab = new tab_control({QStringLiteral("Rushing"), QStringLiteral("Checking"),
                                 QStringLiteral("Carnage"), QStringLiteral("All")});
    table_tab->setObjectName(QStringLiteral("table_tab"));
    table_image = new background_picture(QStringLiteral("table_background"));
    table_image->setObjectName(QStringLiteral("table_image"));
    table_model = new stats_table_model(ImageList1, this);
    ListView1 = new stats_list_view(table_image);
    ListView1->setModel(table_model);
    ListView1->hide();
    auto* list_place = new QVBoxLayout(table_image);
    list_place->setContentsMargins(4, 4, 4, 4);
    list_place->addWidget(ListView1);
    table_tab->set_page(table_image);
    table_tab->set_tab_index(3);

    graph_tab = new tab_control({QStringLiteral("Rushing Tiles"),
                                 QStringLiteral("Kills For"),
                                 QStringLiteral("Kills Against"),
                                 QStringLiteral("Injuries For"),
                                 QStringLiteral("Injuries Against"),
                                 QStringLiteral("Total For"),
                                 QStringLiteral("Total Against"),
                                 QStringLiteral("Checks Thrown"),
                                 QStringLiteral("Checks Landed"),
                                 QStringLiteral("Checking Average"),
                                 QStringLiteral("Activated Pads"),
                                 QStringLiteral("Balls Fumbled"),
                                 QStringLiteral("Rushing Attempts"),
                                 QStringLiteral("Ball Control"),
                                 QStringLiteral("Sacks Against"),
                                 QStringLiteral("Sacks For"),
                                 QStringLiteral("Wins"),
                                 QStringLiteral("Losses"),
                                 QStringLiteral("Ties"),
                                 QStringLiteral("Value")});
    graph_tab->setObjectName(QStringLiteral("graph_tab"));
    graph_tab->setEnabled(false);
    stats_graph = new chart_widget;
    stats_graph->setObjectName(QStringLiteral("stats_graph"));
    apply_graph_design(*stats_graph);
    graph_tab->set_page(stats_graph);

    player_graph_tab = new tab_control(
        {QStringLiteral("rushing_tiles"), QStringLiteral("goals_scored"),
         QStringLiteral("kills_for"), QStringLiteral("injuries_for"),
         QStringLiteral("checks_thrown"), QStringLiteral("checks_landed"),
         QStringLiteral("checking_average"), QStringLiteral("rushing_attempts"),
         QStringLiteral("sacks_for"), QStringLiteral("value_changed"), QStringLiteral("value")});
    player_graph_tab->setObjectName(QStringLiteral("player_graph_tab"));
    player_graph_tab->setEnabled(false);
    player_graph = new chart_widget;
    player_graph->setObjectName(QStringLiteral("player_graph"));
    apply_graph_design(*player_graph);
    player_graph_tab->set_page(player_graph);

    auto* area = new QWidget;
    m_pages = new QStackedLayout(area);
    m_pages->addWidget(table_tab);
    m_pages->addWidget(graph_tab);
    m_pages->addWidget(player_graph_tab);
    m_pages->setCurrentWidget(table_tab);
    area->setMinimumSize(200, 150);

    auto* holder = new QWidget;
    auto* margins = new QVBoxLayout(holder);
    margins->setContentsMargins(tab_area_place.x(), tab_area_place.y() - toolbar_height,
                                toolbar_width - tab_area_place.x() - tab_area_size.width(),
                                tab_area_bottom_margin);
    margins->addWidget(area);
    static_cast<QVBoxLayout*>(centralWidget()->layout())->addWidget(holder, 1);

    connect(table_tab, &tab_control::changed, this, &Tfrm_stats_manager::table_tabChange);
    connect(graph_tab, &tab_control::changed, this, &Tfrm_stats_manager::graph_tabChange);
    connect(player_graph_tab, &tab_control::changed, this,
            &Tfrm_stats_manager::player_graph_tabChange);
    connect(stats_graph, &chart_widget::legend_clicked, this,
            &Tfrm_stats_manager::stats_graphClickLegend);
    connect(player_graph, &chart_widget::legend_clicked, this,
            &Tfrm_stats_manager::player_graphClickLegend);
    connect(ListView1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &Tfrm_stats_manager::ListView1ColumnClick);
    connect(ListView1->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &Tfrm_stats_manager::ListView1SelectItem);
    connect(ListView1, &QAbstractItemView::doubleClicked, this,
            &Tfrm_stats_manager::ListView1DblClick);
}

void Tfrm_stats_manager::set_dialogs(Tplayer_profile* profile, Tfrm_stats_options* options,
                                     Tfrm_about* about) {
    m_profile = profile;
    m_options = options;
    m_about = about;
}

tab_control* Tfrm_stats_manager::front_tab() const {
    return static_cast<tab_control*>(m_pages->currentWidget());
}

void Tfrm_stats_manager::bring_to_front(tab_control* tab) {
    m_pages->setCurrentWidget(tab);
}

QString Tfrm_stats_manager::status_text() const {
    return status_panel->text();
}

void Tfrm_stats_manager::show_rotate_buttons(bool visible) {
    rotate_right->setVisible(visible);
    rotate_left->setVisible(visible);
}

// ---- keys -----------------------------------------------------------------

bool Tfrm_stats_manager::eventFilter(QObject* watched, QEvent* event) {
    // Seen before any control of this window, so the keys act wherever the
    // focus is; modifiers do not matter.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            switch (key->key()) {
            case Qt::Key_F2:
                import_buttonClick();
                return true;
            case Qt::Key_F3:
                export_buttonClick();
                return true;
            case Qt::Key_F4:
                add_buttonClick();
                return true;
            default:
                break;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void Tfrm_stats_manager::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // Kept at its distance from the right edge.
    select_deselect_button->move(centralWidget()->width() - (toolbar_width - 608), 489);
}

// ---- league commands ------------------------------------------------------

void Tfrm_stats_manager::add_buttonClick() {
    // The league is made before the dialog and stays even when it is cancelled.
    if (!league)
        league = new grelt_statistics;
    const QString path = m_prompts.open_file(this, QString(), QStringLiteral("*.tms"),
                                             QStringLiteral("tms"), QStringLiteral("*.tms"));
    if (path.isEmpty())
        return;
    add_team_file(path);
}

bool Tfrm_stats_manager::add_team_file(const QString& path) {
    if (!league)
        league = new grelt_statistics;
    if (!::add_team_file(*league, file_system_path(path))) {
        m_prompts.message(this, add_failed, user_prompts::icon::error);
        return false;
    }
    refresh_after_league_change();
    return true;
}

void Tfrm_stats_manager::import_buttonClick() {
    if (league && !m_prompts.ask_yes_no(this, overwrite_question, user_prompts::icon::warning))
        return;
    const QString path =
        m_prompts.open_file(this, QStringLiteral("Import Grelt Statistics"),
                            QStringLiteral("*.sta"), QStringLiteral("sta"), open_dialog_file_name);
    if (path.isEmpty())
        return;
    import_league_file(path);
}

bool Tfrm_stats_manager::import_league_file(const QString& path) {
    // The file is read into a league of its own: the open league is replaced
    // only by a file read whole, never lost to a cancel or a damaged file.
    grelt_statistics_ptr imported(new grelt_statistics);
    const std::string file = file_system_path(path);
    const file_stamp read = stamp_file(file); // before: a change while reading shows later
    if (!import_league(*imported, file)) {
        m_prompts.message(this, import_failed, user_prompts::icon::error);
        return false;
    }
    m_league_file = read;
    league = imported;
    open_dialog_file_name = path;
    refresh_after_league_change();
    return true;
}

void Tfrm_stats_manager::export_buttonClick() {
    if (!league) {
        m_prompts.message(this, no_league, user_prompts::icon::error);
        return;
    }
    const QString path = m_prompts.save_file(this, QString(), QStringLiteral("*.sta"),
                                             QStringLiteral("sta"), QStringLiteral("*.sta"));
    if (path.isEmpty())
        return;
    // Held from the check to the save, so no other program saves in between.
    const std::string file = file_system_path(path);
    league_lock lock;
    if (!lock.take(file)) {
        m_prompts.message(this, export_failed, user_prompts::icon::error);
        return;
    }
    if (changed_since(stamp_file(file), m_league_file) &&
        !m_prompts.ask_yes_no(this, changed_question, user_prompts::icon::warning))
        return;
    if (!export_league(*league, file))
        m_prompts.message(this, export_failed, user_prompts::icon::error);
    else
        m_league_file = stamp_file(file);
}

void Tfrm_stats_manager::refresh_after_league_change() {
    setWindowTitle(QString::asprintf(
        "Grelt Stats Manager - Season %d Week %d (%s)", static_cast<int>(league->season),
        static_cast<int>(league->season_week), open_dialog_file_name.toUtf8().constData()));
    rebuild_color_images();
    fill_table(table_view::player_season, column_set::rushing);
    current_table_tab = 0;
    table_tab->set_tab_index(0);
}

void Tfrm_stats_manager::rebuild_color_images() {
    if (league)
        ImageList1.rebuild_color_images(*league);
}

bool Tfrm_stats_manager::open_start_files(const QStringList& paths) {
    for (const QString& path : paths) {
        const bool opened =
            QFileInfo(path).suffix().compare(QLatin1String("sta"), Qt::CaseInsensitive) == 0
                ? import_league_file(path)
                : add_team_file(path);
        if (!opened)
            return false;
    }
    return true;
}

// ---- tables ---------------------------------------------------------------

table_options Tfrm_stats_manager::table_flags() const {
    return m_options != nullptr ? m_options->table_flags() : table_options{};
}

char Tfrm_stats_manager::decimal_separator() const {
    const QString point = QLocale().decimalPoint();
    // The cells are single bytes; a separator outside ASCII falls back to '.'.
    return point.size() == 1 && point.at(0).unicode() < 0x80 ? point.at(0).toLatin1() : '.';
}

void Tfrm_stats_manager::fill_table(table_view view, column_set set) {
    if (!league)
        return;
    // Hidden while it is rebuilt, so it is drawn once.
    ListView1->hide();
    table_tab->setEnabled(true);
    bring_to_front(table_tab);
    graph_tab->setEnabled(false);

    const bool player_rows = view == table_view::player_season || view == table_view::player_best ||
                             view == table_view::player_career;
    const table_options flags = table_flags();
    const char separator = decimal_separator();
    table_model->refill(
        [&](table& rows) { build_table(rows, *league, view, set, flags, separator); }, player_rows);
    ListView1->horizontalHeader()->setSortIndicatorShown(false);
    ListView1->fit_columns(*table_model);
    ListView1->show();
}

void Tfrm_stats_manager::table_tabChange() {
    current_table_tab = table_tab->tab_index();
    const struct {
        QToolButton* button;
        table_view view;
    } views[] = {{player_season_stats_button, table_view::player_season},
                 {player_career_stats_button, table_view::player_career},
                 {player_best_stats_button, table_view::player_best},
                 {team_season_stats_button, table_view::team_season},
                 {team_career_stats_button, table_view::team_career},
                 {team_best_stats_button, table_view::team_best}};
    for (const auto& candidate : views) {
        if (!candidate.button->isChecked())
            continue;
        if (current_table_tab >= 0 && current_table_tab <= 3)
            fill_table(candidate.view, static_cast<column_set>(current_table_tab));
        return;
    }
}

void Tfrm_stats_manager::show_table_button_view() {
    table_tab->set_tab_index(current_table_tab);
    table_tabChange();
}

void Tfrm_stats_manager::player_season_stats_buttonClick() {
    show_table_button_view();
}
void Tfrm_stats_manager::player_best_stats_buttonClick() {
    show_table_button_view();
}
void Tfrm_stats_manager::player_career_stats_buttonClick() {
    show_table_button_view();
}
void Tfrm_stats_manager::team_season_stats_buttonClick() {
    show_table_button_view();
}
void Tfrm_stats_manager::team_best_stats_buttonClick() {
    show_table_button_view();
}
void Tfrm_stats_manager::team_career_stats_buttonClick() {
    show_table_button_view();
}

void Tfrm_stats_manager::show_player_season_rushing() {
    fill_table(table_view::player_season, column_set::rushing);
    table_tab->set_tab_index(0);
}

void Tfrm_stats_manager::ListView1ColumnClick(int column) {
    // One direction for every column and table, turned at every click.
    sort_direction = -sort_direction;
    const sort_request request{sort_direction, column};
    table_model->sort_by(request);
    QHeaderView* header = ListView1->horizontalHeader();
    header->setSortIndicator(column, sort_direction < 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
}

void Tfrm_stats_manager::ListView1SelectItem(const QItemSelection& selected,
                                             const QItemSelection& deselected) {
    const QItemSelectionModel* selection = ListView1->selectionModel();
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
    const table_row& cells = table_model->row(row);
    const QString name =
        cells.sub_items.empty() ? QString() : from_windows1252(cells.sub_items[0].text);
    status_panel->setText(QStringLiteral("%1 (%2)").arg(name).arg(row + 1));
}

void Tfrm_stats_manager::ListView1DblClick() {
    const QModelIndexList rows = ListView1->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    int first = rows.front().row();
    for (const QModelIndex& index : rows)
        first = std::min(first, index.row());
    const table_row& row = table_model->row(first);
    status_panel->setText(row.sub_items.empty() ? QString()
                                                : from_windows1252(row.sub_items[0].text));
    // Team rows name no player.
    if (!league || !table_model->player_rows() || m_profile == nullptr)
        return;
    const grelt_player_ptr player = player_of_row(league.get(), row);
    if (!player)
        return;
    m_profile->player = player;
    m_profile->show();
    m_profile->raise();
    m_profile->activateWindow();
}

void Tfrm_stats_manager::select_deselect_buttonClick() {
    table_model->set_all_checked(next_check_state);
    next_check_state = !next_check_state;
}

// ---- graphs ---------------------------------------------------------------

void Tfrm_stats_manager::team_season_graph_buttonClick() {
    graph_tab->setEnabled(true);
    season_graph = true;
    bring_to_front(graph_tab);
    table_tab->setEnabled(false);
    graph_tabChange();
}

void Tfrm_stats_manager::team_career_graph_buttonClick() {
    graph_tab->setEnabled(true);
    season_graph = false;
    bring_to_front(graph_tab);
    table_tab->setEnabled(false);
    graph_tabChange();
}

void Tfrm_stats_manager::player_season_graph_buttonClick() {
    season_graph = true;
    bring_to_front(player_graph_tab);
    player_graph_tab->setEnabled(true);
    graph_tab->setEnabled(false);
    table_tab->setEnabled(false);
    player_graph_tabChange();
}

void Tfrm_stats_manager::player_career_graph_buttonClick() {
    season_graph = false;
    bring_to_front(player_graph_tab);
    player_graph_tab->setEnabled(true);
    graph_tab->setEnabled(false);
    table_tab->setEnabled(false);
    player_graph_tabChange();
}

void Tfrm_stats_manager::graph_tabChange() {
    if (!league)
        return;
    graph_tab->setEnabled(true);
    bring_to_front(graph_tab);
    table_tab->setEnabled(false);
    draw_team_graph(*stats_graph, league.get(), graph_tab->tab_index(), season_graph,
                    m_options != nullptr && m_options->team_show_marks);
}

std::vector<grelt_player_ptr> Tfrm_stats_manager::chosen_players() const {
    std::vector<grelt_player_ptr> chosen;
    if (!league || !table_model->player_rows())
        return chosen;
    // Top to bottom as the list shows the rows.
    QModelIndexList selected = ListView1->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    for (const QModelIndex& index : selected)
        if (grelt_player_ptr player = player_of_row(league.get(), table_model->row(index.row())))
            chosen.push_back(player);
    return chosen;
}

void Tfrm_stats_manager::player_graph_tabChange() {
    draw_player_graph(*player_graph, chosen_players(), player_graph_tab->tab_index(), season_graph,
                      m_options == nullptr || m_options->player_show_marks);
}

void Tfrm_stats_manager::stats_graphClickLegend() {
    show_rotate_buttons(toggle_view_3d(*stats_graph));
    graph_tabChange();
}

void Tfrm_stats_manager::player_graphClickLegend() {
    show_rotate_buttons(toggle_view_3d(*player_graph));
    player_graph_tabChange();
}

void Tfrm_stats_manager::rotate_leftClick() {
    rotate_left_step(*stats_graph);
    rotate_left_step(*player_graph);
}

void Tfrm_stats_manager::rotate_rightClick() {
    rotate_right_step(*stats_graph);
    rotate_right_step(*player_graph);
}

// ---- dialogs --------------------------------------------------------------

void Tfrm_stats_manager::options_buttonClick() {
    if (m_options != nullptr)
        m_options->exec();
}

void Tfrm_stats_manager::help_buttonClick() {
    if (m_about != nullptr)
        m_about->exec();
}

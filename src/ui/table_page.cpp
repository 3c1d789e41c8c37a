/*
 * Keeps one statistics list in step with the document, the chosen tab, the toolbar's view button
 * and the picked season. With a league, each of these ends in fill(), which hands a new source to
 * the model and records the view and column set now held. Document changes pass through follow(),
 * which notes them, and catch_up(), which shows them. Header clicks sort the model, while row
 * selections and double clicks are passed on as signals. Tabs set from code emit nothing, so that
 * code does its own filling.
 */
#include "table_page.h"

#include "background_picture.h"
#include "display_text.h"
#include "document/league_document.h"
#include "empty_hint.h"
#include "model/grelt_statistics.h"
#include "season_choice.h"
#include "stats_list_view.h"
#include "stats_table_model.h"
#include "views/display_options.h"
#include "views/league_seasons.h"
#include "views/row_players.h"
#include "views/row_sorting.h"
#include "views/table_names.h"
#include "views/table_source.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

const QString no_league_hint =
    QStringLiteral("Add a team file (F4) or import a league (F2) to begin.");

// The index of the "All" caption, and the highest tab that show_table_of_tab() turns into a column
// set. The order of the captions has to match the values of column_set.
constexpr int all_columns_tab = 3;

} // namespace

table_page::table_page(league_document& document, const display_options& options,
                       season_choice& seasons, view_of_button view_chosen, QWidget* parent)
    : tab_control({QStringLiteral("Rushing"), QStringLiteral("Checking"), QStringLiteral("Carnage"),
                   QStringLiteral("All")},
                  parent),
      m_document(document), m_options(options), m_seasons(seasons),
      m_view_chosen(std::move(view_chosen)) {
    setObjectName(QStringLiteral("table_tab"));
    auto* pitch = new background_picture(QStringLiteral("table_background"));
    pitch->setObjectName(QStringLiteral("table_image"));
    m_pitch = pitch;
    m_model = new stats_table_model(m_images, this);
    m_list = new stats_list_view(pitch);
    m_list->setModel(m_model);
    m_list->hide();
    auto* list_place = new QVBoxLayout(pitch);
    list_place->setContentsMargins(4, 4, 4, 4);
    list_place->addWidget(m_list);
    // Replaces the empty page made by the base constructor; the list, a child of the pitch, comes
    // with it.
    set_page(pitch);
    set_tab_index(all_columns_tab);
    m_season_picker = m_seasons.make_picker();
    add_corner_widget(m_season_picker);
    show_empty_hint(*m_pitch, no_league_hint);

    connect(this, &tab_control::changed, this, [this] { show_table_of_tab(); });
    connect(m_list->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { sort_by_column(column); });
    // The selection model is the one setModel() gave the list, so this connection has to come
    // after that call.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                name_changed_row(selected, deselected);
            });
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this] { open_selected_profile(); });
    document.listen([this](league_document::change what) {
        switch (what) {
        // Saving changes no figures, so the table, its sorting and its selection are left alone.
        case league_document::change::saved:
            break;
        case league_document::change::player_removed:
            follow(behind::player_removed);
            break;
        default:
            follow(behind::league);
            break;
        }
    });
}

table_page::~table_page() = default;

// The maximum relies on the order in which behind declares its values: a removed player noted
// after a new league leaves league standing.
void table_page::follow(behind change) {
    // A whole new league outweighs a player removed before it.
    m_behind = std::max(m_behind, change);
    // A page of a stack is hidden while another is in front.
    if (!isHidden())
        catch_up();
}

void table_page::catch_up() {
    // The note is cleared before the work starts, so the next time the page comes forward nothing
    // is filled twice.
    switch (std::exchange(m_behind, behind::nothing)) {
    case behind::league:
        show_league();
        break;
    case behind::player_removed:
        show_player_season_rushing();
        break;
    case behind::nothing:
        break;
    }
}

bool table_page::event(QEvent* event) {
    // Brought forward in its stack, whether or not the window is on screen yet.
    if (event->type() == QEvent::ShowToParent)
        catch_up();
    return tab_control::event(event);
}

void table_page::show_league() {
    // The view buttons go back to "Rushing" after any league change, even when the tab shown below
    // is "All".
    m_restored_tab = 0;
    grelt_statistics* league = m_document.league();
    if (league == nullptr) {
        // Pictures of an empty league: the fixed ones alone.
        const grelt_statistics_ptr none = new grelt_statistics;
        m_images.rebuild_color_images(*none);
        m_list->hide();
        set_tab_index(all_columns_tab);
        show_empty_hint(*m_pitch, no_league_hint);
        return;
    }
    // The pictures come before the table, because its cells refer to them by index.
    m_images.rebuild_color_images(*league);
    show_empty_hint(*m_pitch, QString());
    fill(table_view::player_season, column_set::rushing);
    set_tab_index(0);
}

void table_page::show_player_season_rushing() {
    fill(table_view::player_season, column_set::rushing);
    set_tab_index(0);
}

// Without a league this returns early, leaving the list and the remembered view as they were.
// Otherwise the model must be refilled before the list fits its columns, since the widths are
// taken from the model's cells.
void table_page::fill(table_view view, column_set set) {
    const grelt_statistics* league = m_document.league();
    if (league == nullptr)
        return;
    // Hidden while it is rebuilt, so it is drawn once.
    m_list->hide();
    m_model->refill(table_source(*league, view, set, table_flags(m_options),
                                 table_decimal_separator(), m_seasons.chosen()));
    // Remembered for the title and for a new season, which both go by the table in the list and
    // not by the button that is down.
    m_filled_view = view;
    m_filled_set = set;
    // The season picker stands by the tables it changes.
    m_season_picker->setVisible(is_season_view(view));
    m_list->start_fresh();
    m_list->fit_columns(*m_model);
    m_list->show();
}

void table_page::show_table_of_tab() {
    // Noted even when no view button is down, so a tab picked during a graph takes effect with the
    // next view button.
    m_restored_tab = tab_index();
    const std::optional<table_view> view = m_view_chosen();
    // The tab index is the column set's value: tab 1, "Checking", becomes the set numbered 1.
    if (view && m_restored_tab >= 0 && m_restored_tab <= all_columns_tab)
        fill(*view, static_cast<column_set>(m_restored_tab));
}

void table_page::show_button_view() {
    // This emits no change, so the table is filled once, by the call that follows.
    set_tab_index(m_restored_tab);
    show_table_of_tab();
}

void table_page::show_season_picked() {
    if (m_list->isVisible())
        fill(m_filled_view, m_filled_set);
}

void table_page::sort_by_column(int column) {
    // Turned before sorting: from the initial 1 the first click gives -1, descending, and the next
    // gives 1, ascending, even on another column.
    m_sort_direction = -m_sort_direction;
    m_model->sort_by(sort_request{m_sort_direction, column});
    QHeaderView* header = m_list->horizontalHeader();
    header->setSortIndicator(column,
                             m_sort_direction < 0 ? Qt::DescendingOrder : Qt::AscendingOrder);
    header->setSortIndicatorShown(true);
}

void table_page::name_changed_row(const QItemSelection& selected,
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
    // Without a current row among the changed ones, the bottom row of the last changed range is
    // taken. Rows count from 0 but are named from 1, so row 4 reads "(5)".
    const int row =
        current.isValid() && changed.contains(current) ? current.row() : changed.last().bottom();
    const table_row& cells = m_model->row(row);
    const QString name =
        cells.sub_items.empty() ? QString() : from_windows1252(cells.sub_items[0].text);
    // One substitution pass, so a name holding "%1" stays as it is.
    Q_EMIT row_named(QStringLiteral("%1 (%2)").arg(name, QString::number(row + 1)));
}

void table_page::open_selected_profile() {
    const QModelIndexList rows = m_list->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return;
    // The selected rows need not come in list order, so the topmost is searched for: 7, 2 and 5
    // give 2.
    int first = rows.front().row();
    for (const QModelIndex& index : rows)
        first = std::min(first, index.row());
    const table_row& row = m_model->row(first);
    // Sent before the player is looked up, so the status bar names team rows too.
    Q_EMIT row_named(row.sub_items.empty() ? QString() : from_windows1252(row.sub_items[0].text));
    // Team rows name no player.
    grelt_statistics* league = m_document.league();
    if (league == nullptr || !m_model->player_rows())
        return;
    if (const grelt_player_ptr player = player_of_row(league, row))
        Q_EMIT player_opened(player);
}

void table_page::check_rows_in_turn() {
    m_model->set_all_checked(m_next_check_state);
    m_next_check_state = !m_next_check_state;
}

std::vector<grelt_player_ptr> table_page::chosen_players() const {
    grelt_statistics* league = m_document.league();
    if (league == nullptr || !m_model->player_rows())
        return {};
    // Top to bottom as the list shows the rows.
    QModelIndexList selected = m_list->selectionModel()->selectedRows();
    std::sort(selected.begin(), selected.end(),
              [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
    // These point into the model's table, so they are used at once, before a refill or sort can
    // move the rows.
    std::vector<const table_row*> rows;
    rows.reserve(static_cast<std::size_t>(selected.size()));
    for (const QModelIndex& index : selected)
        rows.push_back(&m_model->row(index.row()));
    return players_of_rows(league, rows);
}

bool table_page::player_row_selected() const {
    return m_model->player_rows() && m_list->selectionModel()->hasSelection();
}

std::string table_page::title() const {
    // The table the list holds, which after an add may not be the one of
    // the button that is down.
    std::string title = table_title(m_filled_view, m_filled_set);
    const season_weeks* season = m_seasons.chosen();
    // Career views leave the season out even when one is picked. With season 3, a season table's
    // title ends in " - Season 3".
    if (season != nullptr && is_season_view(m_filled_view))
        title += " - Season " + std::to_string(season->season);
    return title;
}

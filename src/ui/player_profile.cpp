/*
 * Shows one player in a black dialog of fixed size, with pictures, a details table and a history
 * graph in a pane at the right. The constructor builds the widgets once; FormActivate refills them
 * from player when the dialog is shown or activated, and ends in graph_tabChange. history_state
 * goes together with the dialog's width and picks the graph, so btn_historyClick changes both
 * before it redraws. Deleting asks through m_prompts and leaves the removal to m_host.
 */
#include "ui/player_profile.h"

#include "chart/chart_widget.h"
#include "chart/line_series.h"
#include "model/grelt_statistics.h"
#include "model/player_color_container.h"
#include "model/race.h"
#include "ui/art_pictures.h"
#include "ui/dialog_font.h"
#include "ui/display_text.h"
#include "ui/graph_drawing.h"
#include "ui/model_colors.h"
#include "ui/profile_host.h"
#include "ui/tab_control.h"
#include "ui/user_prompts.h"
#include "ui/window_places.h"
#include "views/graph_series.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr QSize picture_size(90, 75);
constexpr QSize client_size(330, 453);

// The label scales whatever pixmap it gets to its own 90 x 75, so the smaller square colour
// picture fills the frame too. It starts out black, which is what shows until a player fills it.
QLabel* make_picture(QWidget* parent, int left) {
    auto* label = new QLabel(parent);
    label->setGeometry(QRect(QPoint(left, 10), picture_size));
    label->setScaledContents(true);
    QPixmap black(picture_size);
    black.fill(Qt::black);
    label->setPixmap(black);
    return label;
}

// Our square art centred in a picture of the designed size, so it keeps its
// proportions.
QPixmap centred_art(const QString& name) {
    // The shorter side of 90 x 75 is 75, so the art is drawn 75 x 75, starting at x = (90 - 75) /
    // 2 = 7 and y = 0. The strips left and right stay transparent.
    const int side = std::min(picture_size.width(), picture_size.height());
    QPixmap picture(picture_size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap((picture_size.width() - side) / 2, (picture_size.height() - side) / 2,
                       render_art(name, QSize(side, side)));
    return picture;
}

} // namespace

Tplayer_profile::Tplayer_profile(profile_host& host, user_prompts& prompts, QWidget* parent)
    : QDialog(parent), m_host(host), m_prompts(prompts) {
    setWindowTitle("Player Profile");
    // With CustomizeWindowHint the title bar gets just the parts listed here: a title and a close
    // button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setModal(false);
    setFont(dialog_font());
    setFixedSize(client_size);
    QPalette black_palette = palette();
    black_palette.setColor(QPalette::Window, Qt::black);
    setPalette(black_palette);
    setAutoFillBackground(true);

    // Race numbers index the list directly and the dead mark sits behind them at index 8, so
    // race_count may not grow past 8 without moving dead_picture_index and enlarging the array.
    for (int race = 0; race < race_count; ++race)
        image_list[static_cast<std::size_t>(race)] =
            centred_art(QStringLiteral("race_%1").arg(race));
    image_list[dead_picture_index] = centred_art("skull");

    player_image = make_picture(this, 19);
    dead_image = make_picture(this, 121);
    col_bitmap = make_picture(this, 221);

    details_list = new QTableWidget(0, 2, this);
    details_list->setGeometry(10, 92, 310, 313);
    details_list->horizontalHeader()->hide();
    details_list->verticalHeader()->hide();
    details_list->setShowGrid(true);
    details_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    details_list->setSelectionMode(QAbstractItemView::NoSelection);
    details_list->setFocusPolicy(Qt::NoFocus);
    details_list->verticalHeader()->setDefaultSectionSize(17);
    details_list->horizontalHeader()->setStretchLastSection(true);
    QFont list_font = dialog_font();
    list_font.setPixelSize(13);
    details_list->setFont(list_font);
    details_list->setStyleSheet("QTableWidget { background: black; color: lime; gridline-color: "
                                "#606060; border: 1px solid #808080; }");

    graph_tab = new tab_control(from_windows1252(profile_graph_captions()), this);
    // Starts at x = 332, just past the closed width of 330, so the dialog's edge alone hides the
    // pane and nothing has to be shown or hidden. Opened, the dialog is 330 + 458 = 788 wide and
    // the tabs end at 777. A change to either width must keep both true.
    graph_tab->setGeometry(332, 8, 445, 399);
    // Light tab captions on dark tabs, readable on the black dialog.
    QPalette tab_palette = graph_tab->tab_bar()->palette();
    tab_palette.setColor(QPalette::Window, QColor(32, 32, 32));
    tab_palette.setColor(QPalette::Button, QColor(48, 48, 48));
    tab_palette.setColor(QPalette::WindowText, Qt::white);
    tab_palette.setColor(QPalette::ButtonText, Qt::white);
    graph_tab->tab_bar()->setPalette(tab_palette);
    auto* page = new QWidget;
    auto* page_layout = new QVBoxLayout(page);
    page_layout->setContentsMargins(10, 10, 10, 10);
    stats_graph = new chart_widget(page);
    apply_graph_design(*stats_graph);
    page_layout->addWidget(stats_graph);
    graph_tab->set_page(page);
    connect(graph_tab, &tab_control::changed, this, [this] { graph_tabChange(); });

    Button1 = new QPushButton("Delete", this);
    Button1->setGeometry(10, 415, 75, 25);
    btn_history = new QPushButton("History >>", this);
    btn_history->setGeometry(158, 415, 75, 25);
    ok = new QPushButton("OK", this);
    ok->setGeometry(245, 415, 75, 25);
    ok->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(btn_history, &QPushButton::clicked, this, [this] { btn_historyClick(); });
    connect(ok, &QPushButton::clicked, this, [this] { okClick(); });
}

bool Tplayer_profile::event(QEvent* event) {
    // Activation comes without a show event when the user returns to a dialog left open, so
    // refilling here picks up a player changed in the meantime.
    if (event->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(event);
}

void Tplayer_profile::showEvent(QShowEvent* event) {
    // Only the first showing places the window. For the centred case, rect().center() is
    // subtracted because move() takes the top left corner, not the middle.
    if (!m_placed) {
        // Where the user left it in an earlier run, else centred on the
        // screen; where the user leaves it after.
        if (!restore_window_place(*this, place_name))
            if (const QScreen* screen = this->screen())
                move(screen->availableGeometry().center() - rect().center());
        m_placed = true;
    }
    QDialog::showEvent(event);
    FormActivate();
}

void Tplayer_profile::hideEvent(QHideEvent* event) {
    // Closing hides the dialog, so OK, a completed delete and the close button all save the place
    // through here.
    remember_window_place(*this, place_name);
    QDialog::hideEvent(event);
}

// Any index outside the list, such as the -1 FormActivate passes for a living player, gives a
// plain black picture. Art is painted over black, so its transparent parts come out black as well.
QPixmap Tplayer_profile::framed_picture(int index) const {
    QPixmap picture(picture_size);
    picture.fill(Qt::black);
    if (index >= 0 && index < static_cast<int>(image_list.size())) {
        QPainter painter(&picture);
        painter.drawPixmap(0, 0, image_list[static_cast<std::size_t>(index)]);
    }
    return picture;
}

void Tplayer_profile::add_detail(const QString& label, const QString& value) {
    const int row = details_list->rowCount();
    details_list->insertRow(row);
    details_list->setItem(row, 0, new QTableWidgetItem(label));
    details_list->setItem(row, 1, new QTableWidgetItem(value));
}

void Tplayer_profile::FormActivate() {
    // Without a player the widgets keep what they last held, and the graph is left alone too.
    if (!player)
        return;
    const grelt_player& p = *player;
    if (p.color)
        col_bitmap->setPixmap(QPixmap::fromImage(color_picture(*p.color)));
    // A race outside the picture list shows only black.
    player_image->setPixmap(framed_picture(p.race >= 0 && p.race < race_count ? p.race : -1));
    dead_image->setPixmap(framed_picture(p.dead ? dead_picture_index : -1));

    // add_detail appends, so the old rows must go first or each activation would add the eighteen
    // details again.
    details_list->setRowCount(0);
    auto number = [](auto value) { return QString::number(value); };
    add_detail("Name", from_windows1252(p.name));
    add_detail("Team name", from_windows1252(p.team_name));
    add_detail("Total value", number(p.value));
    add_detail("Position", number(p.position));
    add_detail("Last Position", number(p.last_position));
    add_detail("Points to spend", number(p.points_to_spend));
    add_detail("first week played", number(p.first_week_played));
    add_detail("first season played", number(p.first_season_played));
    add_detail("last week played", number(p.last_week_played));
    add_detail("last season played", number(p.last_season_played));
    add_detail("Action Points", number(p.action_points));
    add_detail("Reflexes", number(p.reflexes));
    add_detail("Jump", number(p.jump));
    add_detail("Checking", number(p.checking));
    add_detail("Strength", number(p.strength));
    add_detail("Toughness", number(p.toughness));
    add_detail("Hands", number(p.hands));
    add_detail("Dodge", number(p.dodge));
    details_list->resizeColumnToContents(0);

    graph_tabChange();
}

void Tplayer_profile::okClick() {
    close();
}

// A delete has to pass three checks in turn: there is a player, the player is dead, and the user
// answers yes. Failing one returns with the dialog still open and the league untouched; only a
// completed removal closes it.
void Tplayer_profile::Button1Click() {
    if (!player)
        return;
    if (!player->dead) {
        m_prompts.message(this,
                          "You are attempting to delete a player that is not dead,  you bastard",
                          user_prompts::icon::error);
        return;
    }
    const QString question =
        "Are you sure you want to delete the player " + from_windows1252(player->name);
    if (!m_prompts.ask_yes_no(this, question, user_prompts::icon::warning))
        return;
    m_host.remove_player(player);
    close();
}

// The states run 0, 2, 1 and back to 0, and after each click the button's text tells what the next
// one does. The width changes only on opening, 330 to 788, and on closing, 788 to 330; going from
// season to career keeps it. Both changes are relative to the current width, so history_state must
// not be set from elsewhere without resizing: state 1 on a closed dialog would make the next click
// shrink it by 458.
void Tplayer_profile::btn_historyClick() {
    switch (history_state) {
    case 0:
        history_state = 2;
        setFixedSize(width() + history_pane_width, height());
        btn_history->setText("Career");
        break;
    case 2:
        history_state = 1;
        btn_history->setText("History <<");
        break;
    default:
        history_state = 0;
        setFixedSize(width() - history_pane_width, height());
        btn_history->setText("Season >>");
        break;
    }
    graph_tabChange();
}

void Tplayer_profile::graph_tabChange() {
    // With the pane closed nothing is drawn, which spares the work on each activation. Opening it
    // loses nothing, since btn_historyClick sets the new state before it calls here.
    if (m_host.current_league() == nullptr || history_state == 0 || !player)
        return;
    remove_all_series(*stats_graph);
    // State 2 asks for the season graph; the only other state that gets this far in the cycle, 1,
    // asks for the career graph.
    const graph_lines graph =
        profile_history_lines(*player, graph_tab->tab_index(), history_state == 2);
    auto* series = new line_series(stats_graph);
    // A history without lines still gets a series, left empty, and the title is set either way.
    if (!graph.lines.empty())
        fill_series(*series, graph.lines.front());
    series->line_pen.setWidth(2);
    series->line_pen.setColor(Qt::white);
    series->set_parent_chart(stats_graph);
    stats_graph->set_title_lines({QString::fromStdString(graph.title)});
}

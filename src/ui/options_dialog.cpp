#include "options_dialog.h"

#include "dialog_font.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>

namespace {

QGroupBox* group_box(QWidget* parent, const QString& caption, const QRect& place) {
    auto* box = new QGroupBox(caption, parent);
    box->setGeometry(place);
    return box;
}

QCheckBox* check_box(QGroupBox* parent, const QString& caption, const QRect& place, bool ticked) {
    auto* box = new QCheckBox(caption, parent);
    box->setGeometry(place);
    box->setChecked(ticked);
    return box;
}

} // namespace

Tfrm_stats_options::Tfrm_stats_options(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Grelt Stats Options"));
    setFont(dialog_font());
    setFixedSize(284, 354);

    GroupBox1 = group_box(this, QStringLiteral("Team Display"), {5, 7, 269, 50});
    cb_show_wins_losses_ties = check_box(GroupBox1, QStringLiteral("Show wins/losses/ties"),
                                         {12, 20, 235, 17}, show_wins_losses_ties);
    GroupBox2 = group_box(this, QStringLiteral("Player Display"), {5, 66, 269, 104});
    cb_show_player_value = check_box(GroupBox2, QStringLiteral("Show Player Value"),
                                     {10, 20, 203, 17}, show_player_value);
    cb_show_live = check_box(GroupBox2, QStringLiteral("Show Live Players"), {12, 46, 203, 17},
                             show_live_players);
    cb_show_dead = check_box(GroupBox2, QStringLiteral("Show Dead Players"), {12, 72, 203, 17},
                             show_dead_players);
    GroupBox3 = group_box(this, QStringLiteral("Player Graphs"), {5, 178, 269, 76});
    cb_player_show_marks = check_box(GroupBox3, QStringLiteral("Show Series Labels"),
                                     {12, 22, 203, 17}, player_show_marks);
    cb_player_own_colors =
        check_box(GroupBox3, QStringLiteral("different colours for players of one team"),
                  {12, 48, 250, 17}, player_own_colors);
    GroupBox4 = group_box(this, QStringLiteral("Team Graphs"), {5, 261, 269, 50});
    cb_team_show_marks = check_box(GroupBox4, QStringLiteral("Show Series Labels"),
                                   {12, 22, 203, 17}, team_show_marks);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(200, 320, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &Tfrm_stats_options::Button1Click);
}

table_options Tfrm_stats_options::table_flags() const {
    table_options flags;
    flags.show_wins_losses_ties = show_wins_losses_ties;
    flags.show_player_value = show_player_value;
    flags.show_live_players = show_live_players;
    flags.show_dead_players = show_dead_players;
    return flags;
}

void Tfrm_stats_options::Button1Click() {
    show_wins_losses_ties = cb_show_wins_losses_ties->isChecked();
    show_player_value = cb_show_player_value->isChecked();
    show_live_players = cb_show_live->isChecked();
    show_dead_players = cb_show_dead->isChecked();
    team_show_marks = cb_team_show_marks->isChecked();
    player_show_marks = cb_player_show_marks->isChecked();
    player_own_colors = cb_player_own_colors->isChecked();
    accept();
}

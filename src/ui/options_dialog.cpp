#include "options_dialog.h"

#include "dialog_font.h"
#include "remembered_settings.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QSettings>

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

// Each flag under its own key; a key not yet kept leaves the default.
const struct {
    const char* key;
    bool Tfrm_stats_options::*flag;
} kept_flags[] = {
    {"options/show_wins_losses_ties", &Tfrm_stats_options::show_wins_losses_ties},
    {"options/show_player_value", &Tfrm_stats_options::show_player_value},
    {"options/show_live_players", &Tfrm_stats_options::show_live_players},
    {"options/show_dead_players", &Tfrm_stats_options::show_dead_players},
    {"options/team_show_marks", &Tfrm_stats_options::team_show_marks},
    {"options/player_show_marks", &Tfrm_stats_options::player_show_marks},
    {"options/player_own_colors", &Tfrm_stats_options::player_own_colors},
    {"options/reopen_last_league", &Tfrm_stats_options::reopen_last_league},
};

} // namespace

Tfrm_stats_options::Tfrm_stats_options(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Grelt Stats Options"));
    setFont(dialog_font());
    setFixedSize(284, 411);
    restore_kept_flags();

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

    GroupBox5 = group_box(this, QStringLiteral("At Start"), {5, 318, 269, 50});
    cb_reopen_last_league = check_box(GroupBox5, QStringLiteral("Reopen the last league"),
                                      {12, 22, 203, 17}, reopen_last_league);

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setGeometry(200, 377, 75, 25);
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
    reopen_last_league = cb_reopen_last_league->isChecked();
    keep_flags();
    accept();
}

void Tfrm_stats_options::restore_kept_flags() {
    const auto settings = remembered_settings();
    for (const auto& kept : kept_flags)
        this->*kept.flag = settings->value(QLatin1String(kept.key), this->*kept.flag).toBool();
}

void Tfrm_stats_options::keep_flags() const {
    const auto settings = remembered_settings();
    for (const auto& kept : kept_flags)
        settings->setValue(QLatin1String(kept.key), this->*kept.flag);
}

#pragma once

#include "views/table_types.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;

// The display options. The flags, not the check boxes, are what the tables
// and graphs read; only OK copies the boxes into the flags and keeps them for
// the next run. Without kept options every flag starts at its default.
class Tfrm_stats_options : public QDialog {
    Q_OBJECT
public:
    explicit Tfrm_stats_options(QWidget* parent = nullptr);

    // The four flags the tables read, as one value.
    table_options table_flags() const;

    bool show_wins_losses_ties = false;
    bool show_player_value = true;
    bool show_live_players = true;
    bool show_dead_players = true;
    bool team_show_marks = false;
    bool player_show_marks = true;
    // Player graphs: a colour of its own for each line, not the team's.
    bool player_own_colors = false;
    // At start without files named, the league file last imported or saved
    // is opened again.
    bool reopen_last_league = false;

    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QGroupBox* GroupBox3;
    QGroupBox* GroupBox4;
    QGroupBox* GroupBox5;
    QCheckBox* cb_show_wins_losses_ties;
    QCheckBox* cb_show_player_value;
    QCheckBox* cb_show_live;
    QCheckBox* cb_show_dead;
    QCheckBox* cb_player_show_marks;
    QCheckBox* cb_player_own_colors;
    QCheckBox* cb_team_show_marks;
    QCheckBox* cb_reopen_last_league;
    QPushButton* Button1;

public Q_SLOTS:
    void Button1Click();

private:
    void restore_kept_flags();
    void keep_flags() const;
};

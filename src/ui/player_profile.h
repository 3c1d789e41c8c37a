#pragma once

#include "model/grelt_player.h"

#include <QDialog>
#include <QPixmap>

#include <array>

class QLabel;
class QPushButton;
class QTableWidget;
class chart_widget;
class profile_host;
class tab_control;
class user_prompts;

// One player's profile: race, dead mark and colour pictures, eighteen
// details, a history graph in a pane that opens to the right, and Delete for
// a dead player. Modeless and on top; it fills itself from `player` each time
// it becomes the active window.
class Tplayer_profile : public QDialog {
    Q_OBJECT

public:
    Tplayer_profile(profile_host& host, user_prompts& prompts, QWidget* parent = nullptr);

    // The player shown; set by the main window before each showing.
    grelt_player_ptr player;

    static constexpr int history_pane_width = 458;
    static constexpr int dead_picture_index = 8;
    // 0: history pane closed, 1: career graph shown, 2: season graph shown.
    int history_state = 0;

    // Fills pictures, details and graph from player.
    void FormActivate();
    void okClick();
    // Deletes a dead player from the league after asking.
    void Button1Click();
    // Steps the history pane: closed -> season -> career -> closed.
    void btn_historyClick();
    // Draws the history graph of the current tab.
    void graph_tabChange();

    QLabel* player_image;
    QLabel* dead_image;
    QLabel* col_bitmap;
    QTableWidget* details_list;
    tab_control* graph_tab;
    chart_widget* stats_graph;
    QPushButton* ok;
    QPushButton* Button1;
    QPushButton* btn_history;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void add_detail(const QString& label, const QString& value);
    QPixmap framed_picture(int index) const;

    profile_host& m_host;
    user_prompts& m_prompts;
    // Eight races, then the dead mark; 90 x 75 each.
    std::array<QPixmap, 9> image_list;
    bool m_placed = false;
    static inline const QString place_name = QStringLiteral("player_profile");
};

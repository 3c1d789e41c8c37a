/*
 * Drives the player profile dialog with a fake host and fake prompts, so no main window or real
 * message box is needed. A test sets dialog.player and shows or activates the dialog, which fills
 * the details and pictures from that player. The history button and the tabs then draw the graph
 * from the host's league, and the delete button goes through the prompts to the host. The fakes
 * record removals and messages, and the tests compare these with the league and with what the
 * dialog shows.
 */
#include "chart/line_series.h"
#include "graph_fixture.h"
#include "model/player_color_container.h"
#include "ui/click_series.h"
#include "ui/player_profile.h"
#include "ui/profile_host.h"
#include "ui/tab_control.h"
#include "ui/user_prompts.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Stands in for the window that owns the league. A null league means that none is open; removals
// counts requests, so it grows even when there is nothing to remove from.
struct fake_host : profile_host {
    grelt_statistics* league = nullptr;
    int removals = 0;
    grelt_statistics* current_league() const override { return league; }
    void remove_player(const grelt_player_ptr& player) override {
        ++removals;
        if (league != nullptr)
            league->remove_player(player);
    }
};

// Answers every question with `answer` and keeps what was shown.
struct fake_prompts : user_prompts {
    struct shown {
        QString text;
        icon kind;
        bool question;
    };
    // Starts as a refusal, so a test that wants a yes has to say so before the click.
    bool answer = false;
    std::vector<shown> log;

    // An empty path or list stands for a cancelled file dialog, here and in the two overrides
    // below.
    QString open_file(QWidget*, const QString&, const QString&, const QString&,
                      const QString&) override {
        return {};
    }
    QString save_file(QWidget*, const QString&, const QString&, const QString&,
                      const QString&) override {
        return {};
    }
    QStringList open_files(QWidget*, const QString&, const QString&, const QString&) override {
        return {};
    }
    save_answer ask_save_discard_cancel(QWidget*, const QString&) override {
        return save_answer::cancel;
    }
    // Logged with question false, which lets a test tell a plain message from a yes or no question
    // with the same text.
    void message(QWidget*, const QString& text, icon kind) override {
        log.push_back({text, kind, false});
    }
    bool ask_yes_no(QWidget*, const QString& text, icon kind) override {
        log.push_back({text, kind, true});
        return answer;
    }
};

// Compares red, green and blue only, since the mask drops the alpha byte. A label without a pixmap
// gives an image of 0 by 0 and so counts as black too.
bool all_black(const QLabel& label) {
    const QImage image = label.pixmap().toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != 0)
                return false;
    return true;
}

// Gives every test one player, Ann's pointer to a player named Jörg, whose details are mostly
// distinct, so that swapped rows show up.
struct PlayerProfile : ::testing::Test {
    PlayerProfile() {
        host.league = &league;
        // Names are stored as single Latin-1 bytes, where F6 is ö, while the tests expect proper
        // Unicode text from the dialog.
        ann =
            add_player(league, "J\xF6rg", "K\xF6ln", 0, 2, {{2, 1, 100}, {3, 1, 110}, {0, 2, 105}});
        // Season 7 and career 70 differ so that the graph's first point shows which of the two was
        // drawn.
        ann->history.front()->season_stats.rushing_tiles = 7;
        ann->history.front()->career_stats.rushing_tiles = 70;
        ann->value = 105;
        ann->position = 4;
        ann->last_position = 9;
        ann->points_to_spend = -3;
        ann->first_season_played = 1;
        ann->last_week_played = 0;
        ann->last_season_played = 2;
        ann->action_points = 200;
        ann->reflexes = 1;
        ann->jump = 2;
        ann->checking = 3;
        ann->strength = 4;
        ann->toughness = 5;
        ann->hands = 6;
        ann->dodge = 255;
        ann->race = 3;
        // White and red are the outer and inner disc that the picture test looks for.
        ann->color = league.add_player_color(make_color(255, 255, 255), make_color(255, 0, 0));
    }

    // Reads one column from top to bottom. Each row must already have an item there, as the
    // pointer is used unchecked.
    QStringList column(int index) const {
        QStringList cells;
        for (int row = 0; row < dialog.details_list->rowCount(); ++row)
            cells << dialog.details_list->item(row, index)->text();
        return cells;
    }

    grelt_statistics league;
    grelt_player_ptr ann;
    fake_host host;
    fake_prompts prompts;
    // Declared after host and prompts, which it is built from: members are made in this order and
    // destroyed in reverse, so both outlive the dialog.
    Tplayer_profile dialog{host, prompts};
};

} // namespace

TEST_F(PlayerProfile, IsAnOnTopModelessBlackDialog) {
    EXPECT_EQ(dialog.windowTitle(), "Player Profile");
    EXPECT_FALSE(dialog.isModal());
    // Pictures in a row above the details, the buttons below them, nothing
    // overlapping; the history pane waits beyond the right edge.
    const QWidget* top_row[] = {dialog.player_image, dialog.dead_image, dialog.col_bitmap};
    // Each picture must lie inside the dialog, end above the details and start to the right of the
    // one before it.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(dialog.rect().contains(top_row[i]->geometry()));
        EXPECT_LT(top_row[i]->geometry().bottom(), dialog.details_list->y());
        if (i > 0) {
            EXPECT_GT(top_row[i]->x(), top_row[i - 1]->geometry().right());
        }
    }
    const QWidget* buttons[] = {dialog.Button1, dialog.btn_history, dialog.ok};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(dialog.rect().contains(buttons[i]->geometry()));
        EXPECT_GT(buttons[i]->y(), dialog.details_list->geometry().bottom());
        if (i > 0) {
            EXPECT_GT(buttons[i]->x(), buttons[i - 1]->geometry().right());
        }
    }
    // The graph pane starts at or past the right edge, so it stays out of sight until the history
    // button widens the dialog.
    EXPECT_GE(dialog.graph_tab->x(), dialog.width());
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(dialog.palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(dialog.btn_history->text(), "History >>");
}

TEST_F(PlayerProfile, ShowsTheEighteenDetailsOfThePlayer) {
    dialog.player = ann;
    dialog.show();
    EXPECT_EQ(column(0),
              (QStringList{"Name", "Team name", "Total value", "Position", "Last Position",
                           "Points to spend", "first week played", "first season played",
                           "last week played", "last season played", "Action Points", "Reflexes",
                           "Jump", "Checking", "Strength", "Toughness", "Hands", "Dodge"}));
    // The first week, 2, is not among the values the fixture assigns; it matches the week of the
    // first record. The last week is 0 because the last record opens season 2.
    EXPECT_EQ(column(1), (QStringList{QString::fromUtf8("J\u00f6rg"),
                                      QString::fromUtf8("K\u00f6ln"), "105", "4", "9", "-3", "2",
                                      "1", "0", "2", "200", "1", "2", "3", "4", "5", "6", "255"}));
}

TEST_F(PlayerProfile, PicturesShowRaceDeathAndColours) {
    dialog.player = ann;
    dialog.show();
    EXPECT_FALSE(all_black(*dialog.player_image));
    EXPECT_TRUE(all_black(*dialog.dead_image));
    // Kept as a copy, because the second half compares the label with it after the player has
    // changed.
    const QImage colours = dialog.col_bitmap->pixmap().toImage();
    EXPECT_EQ(colours.pixel(16, 16) & 0xFFFFFF, 0xFF0000u) << "inner disc, red";
    EXPECT_EQ(colours.pixel(3, 16) & 0xFFFFFF, 0xFFFFFFu) << "outer disc, white";

    // A dead player of an unknown race without a colour picture: the skull,
    // a black race picture, and the colours of the player before.
    grelt_player_ptr ghost = add_player(league, "Ghost", "Reds", 0, 0, {});
    ghost->dead = true;
    ghost->race = 9;
    dialog.player = ghost;
    // The dialog is already visible, so the refill is called directly.
    dialog.FormActivate();
    EXPECT_TRUE(all_black(*dialog.player_image));
    EXPECT_FALSE(all_black(*dialog.dead_image));
    EXPECT_EQ(dialog.col_bitmap->pixmap().toImage(), colours);
}

// The player is swapped while the dialog is open. sendEvent delivers the activation at once, so
// the result does not hang on the window system giving focus.
TEST_F(PlayerProfile, ActivationRefillsFromTheCurrentPlayer) {
    dialog.player = ann;
    dialog.show();
    dialog.player = add_player(league, "Bob", "Reds", 0, 0, {});
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&dialog, &activate);
    EXPECT_EQ(dialog.details_list->item(0, 1)->text(), "Bob");
}

// The button walks through states 0, 2, 1 and back to 0, that is closed, season, career, closed.
// Its caption names the next step, so it reads Career while the season is shown.
TEST_F(PlayerProfile, TheHistoryPaneStepsThroughSeasonCareerAndClosed) {
    dialog.player = ann;
    dialog.show();
    struct step {
        int state;
        int width;
        const char* caption;
        const char* title;
    };
    // Opening adds 458 to the closed width of 330, giving 788. The fourth step repeats the first
    // to show that the round starts over.
    const step steps[] = {
        {2, 330 + 458, "Career", "Season - rushing_tiles"},
        {1, 330 + 458, "History <<", "Career - total_rushing_tiles"},
        {0, 330, "Season >>", "Career - total_rushing_tiles"}, // closing draws nothing
        {2, 330 + 458, "Career", "Season - rushing_tiles"},
    };
    for (const step& s : steps) {
        SCOPED_TRACE(s.caption);
        dialog.btn_history->click();
        EXPECT_EQ(dialog.history_state, s.state);
        EXPECT_EQ(dialog.width(), s.width);
        EXPECT_EQ(dialog.btn_history->text(), s.caption);
        EXPECT_EQ(dialog.stats_graph->title_lines(), QStringList{s.title});
    }

    // One plain line from x = 0, labelled with week and season.
    ASSERT_EQ(dialog.stats_graph->series_count(), 1);
    const chart_series* line = dialog.stats_graph->series(0);
    // A null cast shows that the line is not the clickable kind that the player graph draws.
    EXPECT_EQ(dynamic_cast<const TClickSeries*>(line), nullptr);
    EXPECT_EQ(line->title(), QString::fromUtf8("J\u00f6rg"));
    // x counts from 0 here although the first record is of week 2; only the label tells the real
    // week and season, 0/2 for the third point.
    EXPECT_EQ(line->point(0).x, 0);
    EXPECT_EQ(line->point(0).y, 7);
    EXPECT_EQ(line->point(2).x, 2);
    EXPECT_EQ(line->point(2).label, "0/2");

    dialog.graph_tab->tab_bar()->setCurrentIndex(9);
    EXPECT_EQ(dialog.stats_graph->title_lines(), QStringList{"Season - value changed"});
    // The second record's value less the first: 110 - 100 = 10.
    EXPECT_EQ(dialog.stats_graph->series(0)->point(1).y, 10);

    host.league = nullptr; // without a league the graph stays as it was
    // Tab 0 would be titled Season - rushing_tiles if it were drawn, so the old title proves that
    // nothing was.
    dialog.graph_tab->tab_bar()->setCurrentIndex(0);
    EXPECT_EQ(dialog.stats_graph->title_lines(), QStringList{"Season - value changed"});
}

// The answer is set to yes to show that it plays no part: a living player gets an error message,
// no question is asked, and the host is never called.
TEST_F(PlayerProfile, DeletingALivingPlayerIsRefused) {
    dialog.player = ann;
    dialog.show();
    prompts.answer = true;
    dialog.Button1->click();
    ASSERT_EQ(prompts.log.size(), 1u);
    EXPECT_EQ(prompts.log[0].text,
              "You are attempting to delete a player that is not dead,  you bastard");
    EXPECT_EQ(prompts.log[0].kind, user_prompts::icon::error);
    EXPECT_FALSE(prompts.log[0].question);
    EXPECT_EQ(league.players.size(), 1u);
    EXPECT_EQ(host.removals, 0);
    EXPECT_TRUE(dialog.isVisible());
}

// Both answers are tried on the same dialog. After a no the league, the host and the open dialog
// are untouched; after a yes the player is gone and the dialog closes.
TEST_F(PlayerProfile, ADeadPlayerIsDeletedOnlyWhenConfirmed) {
    ann->dead = true;
    // A namesake in the same team is another player and stays.
    grelt_player_ptr namesake = add_player(league, "J\xF6rg", "K\xF6ln", 0, 2, {});
    dialog.player = ann;
    dialog.show();

    prompts.answer = false;
    dialog.Button1->click();
    ASSERT_EQ(prompts.log.size(), 1u);
    EXPECT_EQ(prompts.log[0].text,
              QString::fromUtf8("Are you sure you want to delete the player J\u00f6rg"));
    EXPECT_EQ(prompts.log[0].kind, user_prompts::icon::warning);
    EXPECT_TRUE(prompts.log[0].question);
    EXPECT_EQ(league.players.size(), 2u);
    EXPECT_EQ(host.removals, 0);
    EXPECT_TRUE(dialog.isVisible());

    prompts.answer = true;
    dialog.Button1->click();
    ASSERT_EQ(league.players.size(), 1u);
    // Compares pointers, since name and team are the same for both and could not tell which one
    // was removed.
    EXPECT_EQ(league.players.front(), namesake);
    EXPECT_EQ(host.removals, 1);
    EXPECT_FALSE(dialog.isVisible());
}

// The dialog still hands the removal to the host, which counts it but has no league to take the
// player from, so the player stays in the fixture's league.
TEST_F(PlayerProfile, AConfirmedDeletionWithoutALeagueStillClosesTheDialog) {
    ann->dead = true;
    host.league = nullptr;
    prompts.answer = true;
    dialog.player = ann;
    dialog.show();
    dialog.Button1->click();
    EXPECT_EQ(league.players.size(), 1u);
    EXPECT_EQ(host.removals, 1);
    EXPECT_FALSE(dialog.isVisible());
}

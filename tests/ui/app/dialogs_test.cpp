/*
 * Drives the options dialog and the about box through the main window's own button handlers. Those
 * calls do not return while the modal dialog is up, so each test first queues its clicks with
 * when_shown and then opens the dialog. What the dialog left behind in its check boxes, flags and
 * labels is checked after the handler returns.
 */
#include "window_fixture.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using dialogs = window_fixture;

namespace {

// Runs `act` once the modal dialog is up, then lets the caller's exec return.
template <class Act> void when_shown(QDialog& dialog, Act act) {
    // A zero timer fires only when an event loop runs, which here is the dialog's own. It must
    // therefore be set before the call that opens the dialog. The dialog is also the timer's
    // context, so nothing runs if it is destroyed first.
    QTimer::singleShot(0, &dialog, [&dialog, act] {
        EXPECT_TRUE(dialog.isVisible());
        act();
        // An act that clicked OK has already closed the dialog. Otherwise it is rejected here,
        // because the waiting call would not return and the test would hang.
        if (dialog.isVisible())
            dialog.reject(); // the close box
    });
}

} // namespace

TEST_F(dialogs, options_start_with_their_defaults_in_the_designed_layout) {
    const Tfrm_stats_options& o = forms->frm_stats_options;
    EXPECT_EQ(o.windowTitle(), "Grelt Stats Options");
    EXPECT_EQ(o.size(), QSize(284, 328));
    // findChildren searches all levels, so a button nested inside a group box would be counted
    // too.
    EXPECT_EQ(o.findChildren<QPushButton*>().size(), 1); // OK, and no Cancel
    EXPECT_EQ(o.Button1->text(), "OK");
    EXPECT_EQ(o.Button1->geometry(), QRect(200, 294, 75, 25));

    const struct {
        QCheckBox* box;
        QGroupBox* group;
        const char* group_caption;
        const char* caption;
        bool ticked;
        bool flag;
    } boxes[] = {
        {o.cb_show_wins_losses_ties, o.GroupBox1, "Team Display", "Show wins/losses/ties", false,
         o.show_wins_losses_ties},
        {o.cb_show_player_value, o.GroupBox2, "Player Display", "Show Player Value", true,
         o.show_player_value},
        {o.cb_show_live, o.GroupBox2, "Player Display", "Show Live Players", true,
         o.show_live_players},
        {o.cb_show_dead, o.GroupBox2, "Player Display", "Show Dead Players", true,
         o.show_dead_players},
        {o.cb_player_show_marks, o.GroupBox3, "Player Graphs", "Show Series Labels", true,
         o.player_show_marks},
        {o.cb_team_show_marks, o.GroupBox4, "Team Graphs", "Show Series Labels", false,
         o.team_show_marks},
    };
    // Box and flag are compared with the same expected value, so they must agree before the dialog
    // has ever been opened.
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.caption);
        EXPECT_EQ(b.box->parentWidget(), b.group);
        EXPECT_EQ(b.group->title(), b.group_caption);
        EXPECT_EQ(b.box->text(), b.caption);
        EXPECT_EQ(b.box->isChecked(), b.ticked);
        EXPECT_EQ(b.flag, b.ticked);
    }
}

TEST_F(dialogs, options_change_their_flags_only_on_ok) {
    Tfrm_stats_options& o = forms->frm_stats_options;
    // Closed with the close box: the box keeps its tick, the flag its value.
    when_shown(o, [&] { o.cb_team_show_marks->click(); });
    // The click ticks a box that starts unticked, and no OK follows, so the box and its flag
    // differ until the next showing.
    window().options_buttonClick();
    EXPECT_FALSE(o.team_show_marks);
    EXPECT_TRUE(o.cb_team_show_marks->isChecked());

    // Reopened without reloading the boxes; OK applies every box.
    when_shown(o, [&] {
        EXPECT_TRUE(o.cb_team_show_marks->isChecked());
        o.cb_player_show_marks->click();
        o.cb_show_wins_losses_ties->click();
        o.Button1->click();
    });
    window().options_buttonClick();
    // This tick was made in the first showing and only takes effect with the OK of the second. The
    // two boxes clicked just now flip from their defaults, true to false and false to true, and
    // the untouched player value stays true.
    EXPECT_TRUE(o.team_show_marks);
    EXPECT_FALSE(o.player_show_marks);
    EXPECT_TRUE(o.show_wins_losses_ties);
    EXPECT_TRUE(o.show_player_value);
    EXPECT_FALSE(o.isVisible());
}

TEST_F(dialogs, about_box_tells_what_the_program_is_and_where_help_lies) {
    Tfrm_about& about = forms->frm_about;
    EXPECT_EQ(about.windowTitle(), "About Grelt Stats Man");
    EXPECT_EQ(about.size(), QSize(215, 219));
    EXPECT_EQ(about.Label2->text(),
              "For help using the Grelt Statistics Manager see help.txt in the distribution zip "
              "file.");
    const QString label1 = about.Label1->text();
    // Only these parts are looked for, so the wording around them can change without breaking the
    // test.
    for (const char* part :
         {"Grelt Stats Manager", "freeware", "Grelt Deluxe", "the game's makers"})
        EXPECT_TRUE(label1.contains(part)) << part;
    const QString label3 = about.Label3->text();
    for (const char* part :
         {"images and names belong to the game's makers", "the Grelt Stats Manager authors",
          "comments and bug reports", "issue tracker"})
        EXPECT_TRUE(label3.contains(part)) << part;
    EXPECT_FALSE(label3.contains('@'));

    // Every label's text fits its place.
    for (const QLabel* label : {about.Label1, about.Label2, about.Label3})
        EXPECT_LE(label->heightForWidth(label->width()), label->height())
            << label->text().toStdString();

    // The help button shows it; OK closes it; a second showing is the same.
    for (int time = 0; time < 2; ++time) {
        // The timer fires once, so it is queued again for each showing.
        when_shown(about, [&] { about.Button1->click(); });
        window().help_buttonClick();
        EXPECT_FALSE(about.isVisible());
        EXPECT_EQ(about.Label2->text(),
                  "For help using the Grelt Statistics Manager see help.txt in the distribution "
                  "zip file.");
    }
}

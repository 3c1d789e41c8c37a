/*
 * Drives the options dialog, the about box and the help window through the main window's own
 * buttons and keys. The options tests follow two separate states, the ticks in the dialog and the
 * flags in the window's options, and check when one is carried over to the other. For a dialog,
 * when_shown is given the user's actions first, then the button that opens it is clicked, and the
 * results are checked once that click returns.
 */
#include "window_fixture.h"

#include "ui/help_window.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using Dialogs = window_fixture;

TEST_F(Dialogs, OptionsStartWithTheirDefaultsInAReadableLayout) {
    const Tfrm_stats_options& o = forms->frm_stats_options;
    EXPECT_EQ(o.windowTitle(), "Grelt Stats Options");
    EXPECT_EQ(o.findChildren<QPushButton*>().size(), 2);
    EXPECT_EQ(o.Button1->text(), "OK");
    EXPECT_EQ(o.cancel->text(), "Cancel");
    // The groups lie apart inside the dialog, OK below them at the right.
    const QList<QGroupBox*> groups = o.findChildren<QGroupBox*>();
    ASSERT_EQ(groups.size(), 6);
    for (const QGroupBox* group : groups) {
        // A widget's geometry is in its parent's coordinates, so these comparisons with the
        // dialog's rectangle and with OK's position hold only while groups and buttons are direct
        // children of the dialog.
        EXPECT_TRUE(o.rect().contains(group->geometry())) << group->title().toStdString();
        EXPECT_LE(group->geometry().bottom(), o.Button1->y());
        for (const QGroupBox* other : groups)
            EXPECT_TRUE(group == other || !group->geometry().intersects(other->geometry()));
    }
    EXPECT_TRUE(o.rect().contains(o.Button1->geometry()));
    EXPECT_GT(o.Button1->x(), o.width() / 2);
    // Cancel on the same line, beside OK.
    EXPECT_TRUE(o.rect().contains(o.cancel->geometry()));
    EXPECT_EQ(o.cancel->y(), o.Button1->y());
    EXPECT_LT(o.cancel->geometry().right(), o.Button1->x());

    using flag = display_flag;
    // The expected boxes from top to bottom. A box added to the dialog needs a row at its place
    // here, since both the number of boxes and their order are checked against this table.
    const struct {
        display_flag flag;
        const char* group_caption;
        const char* caption;
        bool ticked;
    } boxes[] = {
        {flag::show_wins_losses_ties, "Team Display", "Show wins/losses/ties", false},
        {flag::show_player_value, "Player Display", "Show Player Value", true},
        {flag::show_live_players, "Player Display", "Show Live Players", true},
        {flag::show_dead_players, "Player Display", "Show Dead Players", true},
        {flag::player_show_marks, "Player Graphs", "Show Series Labels", true},
        {flag::player_own_colors, "Player Graphs", "different colours for players of one team",
         false},
        {flag::team_show_marks, "Team Graphs", "Show Series Labels", false},
        {flag::reopen_last_league, "At Start", "Reopen the last league", false},
        {flag::watch_team_files_folder, "Team Files", "Watch the team files' folder", false},
    };
    // These boxes and no others.
    EXPECT_EQ(o.findChildren<QCheckBox*>().size(), static_cast<qsizetype>(std::size(boxes)));
    const QCheckBox* above = nullptr;
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.caption);
        const QCheckBox* box = o.box(b.flag);
        const auto* group = qobject_cast<const QGroupBox*>(box->parentWidget());
        // The cast gives null when the box's parent is not a group box, and the checks below use
        // the group, so the test has to stop here.
        ASSERT_NE(group, nullptr);
        EXPECT_TRUE(group->rect().contains(box->geometry()));
        EXPECT_GE(box->width(), box->sizeHint().width()); // the caption is not cut
        EXPECT_EQ(group->title(), b.group_caption);
        EXPECT_EQ(box->text(), b.caption);
        EXPECT_EQ(box->isChecked(), b.ticked);
        // The tick and the window's flag are kept apart, so both are compared with the table: a
        // default changed in one place only fails here.
        EXPECT_EQ(window().options()[b.flag], b.ticked);
        // One below the other, in the order of the table.
        if (above != nullptr) {
            // Boxes of different groups have positions relative to their own group, so both are
            // mapped to the dialog before they are compared.
            EXPECT_GT(box->mapTo(&o, QPoint()).y(), above->mapTo(&o, QPoint()).y());
        }
        above = box;
    }
}

// Three ways of leaving a flag are told apart here: a tick without OK changes no option, a tick
// kept from an earlier showing is applied by a later OK, and an untouched box keeps its default.
TEST_F(Dialogs, OptionsChangeTheirFlagsOnlyOnOk) {
    Tfrm_stats_options& o = forms->frm_stats_options;
    const display_options& options = window().options();
    // Closed with the close box: the box keeps its tick, the flag its value.
    when_shown(o, [&] { o.box(display_flag::team_show_marks)->click(); });
    // The action ticks the box but presses neither button, so the dialog ends without OK.
    button("options_button")->click();
    EXPECT_FALSE(options[display_flag::team_show_marks]);
    EXPECT_TRUE(o.box(display_flag::team_show_marks)->isChecked());

    // Reopened without reloading the boxes; OK applies every box.
    when_shown(o, [&] {
        EXPECT_TRUE(o.box(display_flag::team_show_marks)->isChecked());
        o.box(display_flag::player_show_marks)->click();
        o.box(display_flag::show_wins_losses_ties)->click();
        o.Button1->click();
    });
    button("options_button")->click();
    // This tick was made in the first showing and is applied by the second one's OK. The other two
    // flags were toggled from their defaults: the player's marks from on to off, wins/losses/ties
    // from off to on.
    EXPECT_TRUE(options[display_flag::team_show_marks]);
    EXPECT_FALSE(options[display_flag::player_show_marks]);
    EXPECT_TRUE(options[display_flag::show_wins_losses_ties]);
    EXPECT_TRUE(options[display_flag::show_player_value]);
    EXPECT_FALSE(o.isVisible());
}

TEST_F(Dialogs, OptionsCancelClosesWithoutApplyingAndForgetsTheChanges) {
    Tfrm_stats_options& o = forms->frm_stats_options;
    const display_options& options = window().options();
    bool applied = false;
    // The signal tells OK from Cancel even where the flags would look the same afterwards.
    QObject::connect(&o, &Tfrm_stats_options::applied, [&] { applied = true; });
    // A change OK applied stays; one cancelled after it goes.
    when_shown(o, [&] {
        o.box(display_flag::team_show_marks)->click();
        o.Button1->click();
    });
    button("options_button")->click();
    ASSERT_TRUE(applied);
    // Reset after the first OK, so that a true value below could only come from the cancelled
    // showing.
    applied = false;
    when_shown(o, [&] {
        o.box(display_flag::team_show_marks)->click();
        o.box(display_flag::show_wins_losses_ties)->click();
        o.cancel->click();
    });
    button("options_button")->click();
    EXPECT_FALSE(o.isVisible());
    EXPECT_FALSE(applied);
    // The first showing turned this on with OK; the second clicked it off again and cancelled, so
    // it must still be on.
    EXPECT_TRUE(options[display_flag::team_show_marks]);
    EXPECT_FALSE(options[display_flag::show_wins_losses_ties]);

    // Reopened, the boxes show the options as they are; OK then changes nothing.
    when_shown(o, [&] {
        // After Cancel the boxes are back at the options' values, unlike after the close box,
        // which leaves the ticks as the user set them.
        EXPECT_TRUE(o.box(display_flag::team_show_marks)->isChecked());
        EXPECT_FALSE(o.box(display_flag::show_wins_losses_ties)->isChecked());
        o.Button1->click();
    });
    button("options_button")->click();
    EXPECT_TRUE(options[display_flag::team_show_marks]);
    EXPECT_FALSE(options[display_flag::show_wins_losses_ties]);
}

TEST_F(Dialogs, AboutBoxTellsWhatTheProgramIsAndWhereHelpLies) {
    Tfrm_about& about = forms->frm_about;
    EXPECT_EQ(about.windowTitle(), "About Grelt Stats Man");
    EXPECT_EQ(about.Label2->text(),
              "For help using the Grelt Statistics Manager see help.txt in the distribution zip "
              "file.");
    const QString label1 = about.Label1->text();
    // Only the phrases that matter are looked for, so the wording between them may change; the
    // streamed part names the one that is missing.
    for (const char* part :
         {"Grelt Stats Manager", "freeware", "Grelt Deluxe", "the game's makers"})
        EXPECT_TRUE(label1.contains(part)) << part;
    const QString label3 = about.Label3->text();
    for (const char* part :
         {"images and names belong to the game's makers", "the Grelt Stats Manager authors",
          "comments and bug reports", "issue tracker"})
        EXPECT_TRUE(label3.contains(part)) << part;
    // The text sends readers to the issue tracker and must hold no mail address.
    EXPECT_FALSE(label3.contains('@'));

    // Every label's text fits its place.
    for (const QLabel* label : {about.Label1, about.Label2, about.Label3})
        EXPECT_LE(label->heightForWidth(label->width()), label->height())
            << label->text().toStdString();

    // The help button shows it; OK closes it; a second showing is the same.
    for (int time = 0; time < 2; ++time) {
        // The action has to be in place before the help button is clicked, since OK is pressed
        // from inside the showing.
        when_shown(about, [&] { about.Button1->click(); });
        button("help_button")->click();
        EXPECT_FALSE(about.isVisible());
        EXPECT_EQ(about.Label2->text(),
                  "For help using the Grelt Statistics Manager see help.txt in the distribution "
                  "zip file.");
    }
}

TEST_F(Dialogs, F1ShowsTheGuideWhereverTheFocusIs) {
    Tfrm_stats_manager& w = window();
    w.activateWindow();
    // Without an active window the application may have no focus widget, and the key press below
    // would be sent to a null pointer.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    for (QWidget* focus : {static_cast<QWidget*>(list()), static_cast<QWidget*>(button("add_button"))}) {
        focus->setFocus();
        // The key goes to the list or the button itself and not to the window, so F1 has to work
        // from whichever has the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        const QList<help_window*> shown = w.findChildren<help_window*>();
        // The search finds hidden children too, so a second help window made in the next round
        // would be counted even though the first has been closed.
        ASSERT_EQ(shown.size(), 1); // the same window again, not a second one
        help_window& help = *shown.front();
        EXPECT_TRUE(help.isVisible());
        EXPECT_EQ(help.windowTitle(), "Grelt Stats Manager Help");
        const QString text = help.text_view->toPlainText();
        EXPECT_EQ(text, help_text());
        for (const char* part : {"The weekly round", "The tables", "The graphs", "Options",
                                 "Sharing", "The command-line tool", "Where things are kept"})
            EXPECT_TRUE(text.contains(part)) << part;
        EXPECT_TRUE(help.text_view->isReadOnly());
        help.close();
        // Closing the help does not by itself guarantee that the main window is active again,
        // which the next round's focus and key press need.
        w.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    }
}

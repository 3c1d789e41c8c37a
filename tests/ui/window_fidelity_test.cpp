// What the list and the toolbar show after each fill, as the user meets it.

#include "window_fixture.h"

#include "ui/dialog_prompts.h"

#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

using WindowFidelity = window_fixture;

namespace {

// The captions as the header shows them, left to right.
QStringList shown_captions(stats_list_view& list) {
    // Walks the visual positions and maps each back to its logical index, so a section the user
    // has dragged is reported where it stands on screen. Asking the model alone would give the
    // same order before and after a move.
    QHeaderView* header = list.horizontalHeader();
    QStringList captions;
    for (int visual = 0; visual < header->count(); ++visual)
        captions
            << list.model()->headerData(header->logicalIndex(visual), Qt::Horizontal).toString();
    return captions;
}

} // namespace

TEST_F(WindowFidelity, EveryFillStartsFromTheTablesOwnColumnOrder) {
    add_two_weeks();
    stats_list_view& list = *this->list();
    QHeaderView* header = list.horizontalHeader();
    // moveSection works in visual positions while column_of gives the model's index, hence the
    // conversion before the column goes to the far left.
    header->moveSection(header->visualIndex(column_of("tiles")), 0);
    ASSERT_EQ(shown_captions(list).front(), "tiles");

    pick_tab(table_tab(), 3);
    EXPECT_EQ(shown_captions(list), captions());
    button("team_season_stats_button")->click();
    EXPECT_EQ(shown_captions(list).mid(0, 3), QStringList({"team name", "coach", "wins"}));
}

TEST_F(WindowFidelity, ScrollAndSortArrowFollowTheFreshTable) {
    add_two_weeks();
    stats_list_view& list = *this->list();
    pick_tab(table_tab(), 3);
    list.resize(200, list.height()); // narrow enough to scroll
    QScrollBar* across = list.horizontalScrollBar();
    // Without a real scroll range the value would be 0 from the start, and the check for 0 after
    // the refill would prove nothing.
    ASSERT_GT(across->maximum(), 0);
    across->setValue(across->maximum());
    click_header(list, 0);
    EXPECT_TRUE(list.horizontalHeader()->isSortIndicatorShown());

    pick_tab(table_tab(), 1);
    EXPECT_EQ(across->value(), 0);
    EXPECT_FALSE(list.horizontalHeader()->isSortIndicatorShown());
}

TEST_F(WindowFidelity, ARefillKeepsTheStatusTextAndNamesAreWrittenAsTheyAre) {
    team_file_builder week = two_team_week(false);
    // The name holds a place marker of QString::arg, so text built by passing the name through arg
    // would come out changed.
    week.add_player(2, "Zap%1", 30, 0);
    add_week(week);
    EXPECT_EQ(status_text(), "");
    pick_tab(table_tab(), 1); // no row selected: nothing written
    button("team_season_stats_button")->click();
    EXPECT_EQ(status_text(), "");

    button("player_season_stats_button")->click();
    // indexOf gives -1 for a missing name; the assertion below stops the test before a click on
    // such a row.
    const int zap = static_cast<int>(column_texts(1).indexOf("Zap%1"));
    ASSERT_GE(zap, 0);
    click_row(*list(), zap);
    const QString written = QStringLiteral("Zap%1 (%2)").arg(zap + 1);
    // Joined with + so that the marker in the name survives. The number is the row counted from 1:
    // row 2 reads "Zap%1 (3)".
    EXPECT_EQ(status_text(), "Zap%1 (" + QString::number(zap + 1) + ")") << written.toStdString();

    pick_tab(table_tab(), 2);
    EXPECT_EQ(status_text(), "Zap%1 (" + QString::number(zap + 1) + ")");
}

TEST_F(WindowFidelity, FileDialogsStartWithTheirPatternAsTheName) {
    dialog_prompts real;
    for (const bool several : {false, true}) {
        QString shown;
        // The open calls below block until their dialog closes, so the timer is set first and
        // fires inside the dialog's own event loop.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                shown = name->text();
            if (several)
                dialog->grab().save(folder.filePath("add_dialog.png"));
            // Ends the modal loop; without it the open call would not return and the test would
            // hang.
            dialog->reject();
        });
        if (several)
            real.open_files(&window(), QString(), "*.tms", "*.tms");
        else
            real.open_file(&window(), "Import Grelt Statistics", "*.sta", "sta", "*.sta");
        EXPECT_EQ(shown, several ? "*.tms" : "*.sta");
    }
}

#pragma once

#include "chart/chart_widget.h"
#include "support/scripted_prompts.h"
#include "team_file/team_file_writer.h"
#include "ui/application_forms.h"
#include "ui/stats_list_view.h"
#include "ui/stats_table_model.h"
#include "ui/tab_control.h"
#include "ui/table_page.h"

#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// Clicks as a user does: a header's centre, and a row (in its second column,
// clear of the picture) with modifiers held.
inline void click_header(stats_list_view& list, int column) {
    QHeaderView* header = list.horizontalHeader();
    const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, centre);
}
inline QPoint row_centre(stats_list_view& list, int row) {
    return list.visualRect(list.model()->index(row, 1)).center();
}
inline void click_row(stats_list_view& list, int row,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::mouseClick(list.viewport(), Qt::LeftButton, modifiers, row_centre(list, row));
}

// The four windows as the application makes them, answering their dialogs
// from a script, with a folder for the files a test writes.
class window_fixture : public ::testing::Test {
protected:
    window_fixture();
    ~window_fixture() override;

    Tfrm_stats_manager& window() { return forms->frm_stats_manager; }
    grelt_statistics* league() { return window().current_league(); }

    // The window's controls, found by their object names.
    template <class Widget = QWidget> Widget* find(const char* name) {
        auto* found = window().findChild<Widget*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QToolButton* button(const char* name) { return find<QToolButton>(name); }
    stats_list_view* list() { return find<stats_list_view>("ListView1"); }
    stats_table_model& model() { return *static_cast<stats_table_model*>(list()->model()); }
    table_page* tables() { return find<table_page>("table_tab"); }
    tab_control* table_tab() { return tables(); }
    tab_control* graph_tab() { return find<tab_control>("graph_tab"); }
    tab_control* player_graph_tab() { return find<tab_control>("player_graph_tab"); }
    chart_widget* stats_graph() { return find<chart_widget>("stats_graph"); }
    chart_widget* player_graph() { return find<chart_widget>("player_graph"); }
    QString status_text() { return find<QLabel>("status_panel")->text(); }
    // The one of the three tab controls that is in front.
    tab_control* front_tab();
    // Picks a tab as a user does, so its change handler runs.
    void pick_tab(tab_control* tab, int index) { tab->tab_bar()->setCurrentIndex(index); }

    // Writes a team file and returns its path.
    QString write_week(const team_file_builder& week, const QString& name);
    // Adds the week through the add command, as a user would.
    void add_week(const team_file_builder& week);
    // A small league of two weeks. In week 1 "Gone" is missing (so dead), Bob
    // climbs from third to first place, Ann falls to second and Cyd to third.
    void add_two_weeks();

    // The column captions and the rows' texts of the list as it stands.
    QStringList captions();
    QStringList column_texts(int column);
    int column_of(const QString& caption);

    scripted_prompts prompts;
    std::unique_ptr<application_forms> forms;
    QTemporaryDir folder;
    int files_written = 0;
};

// Runs `act` once the modal dialog is up, then lets the caller's exec return.
template <class Act> void when_shown(QDialog& dialog, Act act) {
    QTimer::singleShot(0, &dialog, [&dialog, act] {
        EXPECT_TRUE(dialog.isVisible());
        act();
        if (dialog.isVisible())
            dialog.reject(); // the close box
    });
}

// A week with players in team 0 ("Team 1") and team 1 ("Team 2"), whose
// teams have played more career games than in any week made before it.
team_file_builder two_team_week(bool with_gone);

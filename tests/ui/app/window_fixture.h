#pragma once

#include "scripted_prompts.h"
#include "team_file/team_file_writer.h"
#include "ui/application_forms.h"
#include "ui/stats_list_view.h"
#include "ui/stats_table_model.h"
#include "ui/tab_control.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failures.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// The four windows as the application makes them, answering their dialogs
// from a script, with a folder for the files a test writes.
class window_fixture : public ::testing::Test {
protected:
    window_fixture();
    ~window_fixture() override;

    Tfrm_stats_manager& window() { return forms->frm_stats_manager; }
    stats_table_model& model() { return *window().table_model; }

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

// A week with players in team 0 ("Team 1") and team 1 ("Team 2").
team_file_builder two_team_week(bool with_gone);

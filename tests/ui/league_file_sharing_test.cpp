// The window's league file as other programs and the file system see it:
// saved over while it was open, held by another writer, and named in bytes
// that are not UTF-8.

#include "window_fixture.h"

#include "files/league_file.h"
#include "files/league_lock.h"
#include "ui/file_names.h"
#include "support/file_checks.h"

#include <QDir>

#include <filesystem>
#include <fstream>
#include <iterator>

using LeagueFileSharing = window_fixture;

namespace {

const QString changed_question =
    "question: The stats file was changed by another program since it was opened or saved.  "
    "Overwrite ?";

std::string bytes_at(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Another program adds a week to the league file at path.
void add_elsewhere(const std::string& path) {
    grelt_statistics_ptr league = new grelt_statistics;
    ASSERT_TRUE(succeeded(import_league(*league, path)));
    league->merge_week(two_team_week(false).blocks().data(), teams_per_file);
    ASSERT_TRUE(succeeded(export_league(*league, path)));
}

} // namespace

TEST_F(LeagueFileSharing, ExportAsksBeforeOverwritingWhatAnotherProgramSaved) {
    add_two_weeks();
    Tfrm_stats_manager& w = window();
    const QString saved = folder.filePath("league.sta");
    const std::string path = saved.toStdString();
    prompts.file_answers.push_back(saved);
    w.export_league();
    const std::string ours = bytes_at(path);
    ASSERT_FALSE(ours.empty());

    // Unchanged since the window saved it: saved again without a question.
    prompts.asked.clear();
    prompts.file_answers.push_back(saved);
    w.export_league();
    EXPECT_EQ(prompts.log(), QStringList{"save: "});

    // Another program added a week: No keeps its file, Yes overwrites it.
    add_elsewhere(path);
    const std::string theirs = bytes_at(path);
    for (const bool overwrite : {false, true}) {
        prompts.asked.clear();
        prompts.file_answers.push_back(saved);
        prompts.yes_no_answers.push_back(overwrite);
        w.export_league();
        EXPECT_EQ(prompts.log(), QStringList({"save: ", changed_question}));
        EXPECT_TRUE(bytes_at(path) == (overwrite ? ours : theirs)) << overwrite;
    }

    // The same after opening it; a save to another file asks nothing.
    prompts.yes_no_answers.push_back(true);
    prompts.file_answers.push_back(saved);
    w.import_league();
    add_elsewhere(path);
    prompts.asked.clear();
    prompts.file_answers.push_back(saved);
    w.export_league();
    EXPECT_EQ(prompts.log(), QStringList({"save: ", changed_question}));
    prompts.asked.clear();
    prompts.file_answers.push_back(folder.filePath("other.sta"));
    w.export_league();
    EXPECT_EQ(prompts.log(), QStringList{"save: "});
}

TEST_F(LeagueFileSharing, WhileAnotherProgramHoldsTheLeagueASaveAsksToTryAgain) {
    add_two_weeks();
    Tfrm_stats_manager& w = window();
    const QString saved = folder.filePath("league.sta");
    const QString in_use =
        "question: league.sta is in use by another program, which may be saving it.  Try again ?";
    league_lock held;
    ASSERT_TRUE(held.take(saved.toStdString()));

    // Asked at once, not after a wait; trying again while it is still held
    // asks again, and No gives up with nothing written.
    prompts.asked.clear();
    prompts.file_answers.push_back(saved);
    prompts.yes_no_answers = {true, false};
    w.export_league();
    EXPECT_EQ(prompts.log(), QStringList({"save: ", in_use, in_use}));
    EXPECT_FALSE(std::filesystem::exists(saved.toStdString()));
    EXPECT_TRUE(w.league_changed());

    // The other program lets go while the question is up: trying again saves.
    prompts.asked.clear();
    prompts.when_asked = [&] { held.release(); };
    prompts.yes_no_answers = {true};
    prompts.file_answers.push_back(saved);
    w.export_league();
    prompts.when_asked = nullptr;
    EXPECT_EQ(prompts.log(), QStringList({"save: ", in_use}));
    EXPECT_TRUE(std::filesystem::exists(saved.toStdString()));
    EXPECT_FALSE(w.league_changed());
}

// Names that are not UTF-8 are a POSIX matter: Windows names are UTF-16,
// which the program reads as such.
#ifndef _WIN32
TEST(file_names, every_name_the_system_holds_comes_back_as_the_same_bytes) {
    const char* const names[] = {"league.sta",           "caf\xe9.sta",       "caf\xc3\xa9.sta",
                                 "\xff\xfe\x80.sta",     "cut \xc3.sta",      "\xed\xa0\x80.sta",
                                 "\xf0\x9f\x8f\x88.sta", "over \xc0\xaf.sta", "end \xe2\x82"};
    for (const std::string name : names) {
        EXPECT_EQ(file_system_path(qt_file_name(name)), name) << name;
        // A name that is valid UTF-8 reads as such.
        const QString shown = qt_file_name(name);
        const QString utf8 = QString::fromUtf8(name.data(), qsizetype(name.size()));
        if (utf8.toUtf8().toStdString() == name) {
            EXPECT_EQ(shown, utf8) << name;
        }
    }
}

TEST_F(LeagueFileSharing, OpensAndSavesFilesWhoseNamesAreNotUtf8) {
    add_two_weeks();
    Tfrm_stats_manager& w = window();
    const std::string folder_bytes = QFile::encodeName(folder.path()).toStdString();
    const std::string cafe = folder_bytes + "/caf\xe9.sta";
    ASSERT_TRUE(succeeded(export_league(*league(), cafe)));

    // Named on the command line.
    application_forms second(prompts);
    ASSERT_TRUE(second.frm_stats_manager.open_start_files({qt_file_name(cafe)}))
        << prompts.log().join("\n").toStdString();
    EXPECT_EQ(second.frm_stats_manager.current_league()->players.size(), 4u);

    // Saved under a new such name, and picked in a file dialog, which shows
    // the name it cannot spell with the replacement character.
    const std::string copy = folder_bytes + "/copy \xe9.sta";
    prompts.file_answers.push_back(qt_file_name(copy));
    second.frm_stats_manager.export_league();
    EXPECT_EQ(bytes_at(copy), bytes_at(cafe));

    prompts.asked.clear();
    // Yes, without the weeks that were never saved.
    prompts.yes_no_save_answers.push_back(user_prompts::save_answer::discard);
    prompts.file_answers.push_back(folder.filePath(QStringLiteral("caf\uFFFD.sta")));
    w.import_league();
    EXPECT_EQ(prompts.log(),
              QStringList({"question with save: Already imported grelt stats.  Overwrite ?",
                           "open: Import Grelt Statistics"}));
}
#endif

// The league document without any window: a weekly round, all-or-nothing
// adds, the way back to the saved state, and saving beside other programs.

#include "document/league_document.h"
#include "document/league_preload.h"
#include "document/natural_order.h"
#include "files/league_file.h"
#include "files/league_lock.h"
#include "files/team_file_reader.h"
#include "model/grelt_statistics.h"
#include "support/scripted_questions.h"
#include "support/simulated_team_files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace {

// Gives each test a fresh document and a folder of its own, with weeks that read and one file that
// does not. No window is needed: the document puts its questions to scripted_questions, which
// records them and plays back the answers a test has set.
class LeagueDocument : public ::testing::Test {
protected:
    void SetUp() override {
        weeks_ = write_simulated_weeks(folder_, 7, 5, 3, "week_");
        broken_ = folder_.file("broken.tms");
        // The temporary stream closes at the end of this statement, so all 7,000 bytes are on disk
        // before a test reads them. The count comes back in the reason that AddIsAllOrNothing
        // expects.
        std::ofstream(broken_, std::ios::binary) << std::string(7000, '\0');
    }

    // Weeks count from 0, so a league with one week added gives 0; -99 stands for no league and
    // cannot be mistaken for it.
    int week() const { return document_.league() ? document_.league()->league_week : -99; }
    // Compares whole leagues by their serialized form, which catches changes the week number would
    // not show. It dereferences the league unchecked, so call it only while the document has one.
    std::vector<std::uint8_t> league_bytes() const {
        std::vector<std::uint8_t> bytes;
        EXPECT_TRUE(serialize_league(*document_.league(), bytes));
        return bytes;
    }

    // The order of these members matters: league_path_ is initialized from folder_, and document_
    // from questions_, so both sources must be declared first.
    temp_folder folder_;
    std::vector<std::string> weeks_;
    std::string broken_;
    std::string league_path_ = folder_.file("league.sta");
    scripted_questions questions_;
    league_document document_{questions_};
};

TEST_F(LeagueDocument, AWeeklyRoundRunsWithoutAWindow) {
    // Three weeks, one add each.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(document_.add({weeks_[i]}));
    EXPECT_EQ(week(), 2);
    EXPECT_TRUE(document_.changed());

    // Undo and redo step over whole adds.
    ASSERT_TRUE(document_.undo());
    EXPECT_EQ(week(), 1);
    ASSERT_TRUE(document_.redo());
    EXPECT_EQ(week(), 2);
    // The undone add has already been redone, so nothing is left ahead to step to.
    EXPECT_FALSE(document_.redo());

    // Saved: back to the saved state is unchanged, away from it changed.
    ASSERT_TRUE(document_.save_as(league_path_));
    EXPECT_EQ(document_.path(), league_path_);
    EXPECT_FALSE(document_.changed());
    ASSERT_TRUE(document_.undo());
    EXPECT_TRUE(document_.changed());
    ASSERT_TRUE(document_.redo());
    EXPECT_FALSE(document_.changed());

    // Another week while another program holds the league: the save asks,
    // and trying again once the other has let go saves.
    ASSERT_TRUE(document_.add({weeks_[3]}));
    league_lock other;
    ASSERT_TRUE(other.take(league_path_));
    questions_.answers = {true};
    // The lock is let go while the question is being asked, so the one scripted yes is enough: the
    // second try finds the file free. Without this the retry would meet the same lock.
    questions_.when_asked = [&] { other.release(); };
    ASSERT_TRUE(document_.save());
    EXPECT_EQ(questions_.asked, std::vector<std::string>{"in use: " + league_path_});
    EXPECT_FALSE(document_.changed());
    grelt_statistics_ptr saved = new grelt_statistics;
    ASSERT_TRUE(import_league(*saved, league_path_));
    EXPECT_EQ(saved->league_week, 3);

    // An import over unsaved changes replaces them; undo brings them back.
    ASSERT_TRUE(document_.add({weeks_[4]}));
    // Week 4 exists only in memory here, as the file was last saved at week 3. The import below
    // goes back to 3, and its undo must return exactly these bytes, marked changed because they
    // differ from the file.
    const std::vector<std::uint8_t> unsaved = league_bytes();
    ASSERT_TRUE(document_.import(league_path_));
    EXPECT_EQ(week(), 3);
    EXPECT_FALSE(document_.changed());
    ASSERT_TRUE(document_.undo());
    EXPECT_EQ(league_bytes(), unsaved);
    EXPECT_TRUE(document_.changed());
}

TEST_F(LeagueDocument, UndoBeforeTheFirstWeekLeavesNoLeagueAsAtStart) {
    document_.start_league(); // as the add command does before its dialog
    EXPECT_FALSE(document_.changed());
    ASSERT_TRUE(document_.add({weeks_[0]}));
    ASSERT_TRUE(document_.add({weeks_[1]}));
    // Two adds take two undos: the first goes back to week 0, the second to no league at all. The
    // empty league from start_league is no step of its own, so a third undo is refused.
    ASSERT_TRUE(document_.undo());
    ASSERT_TRUE(document_.undo());
    EXPECT_EQ(document_.league(), nullptr);
    EXPECT_FALSE(document_.changed());
    EXPECT_FALSE(document_.undo());
    ASSERT_TRUE(document_.redo());
    EXPECT_EQ(week(), 0);
    EXPECT_TRUE(document_.changed());
}

TEST_F(LeagueDocument, AddIsAllOrNothing) {
    ASSERT_TRUE(document_.add({weeks_[0]}));
    const std::vector<std::uint8_t> before = league_bytes();

    // The broken file stands in the middle on purpose: weeks_[1] before it reads well, and must
    // still leave no trace in the league.
    const document_outcome failed = document_.add({weeks_[1], broken_, weeks_[2]});
    EXPECT_EQ(failed.state, document_outcome::status::failed);
    EXPECT_EQ(failed.file, broken_);
    EXPECT_EQ(failed.result.reason, "has 7,000 of its 75,216 bytes");
    EXPECT_EQ(league_bytes(), before);

    // A cancel, asked before each file and once after the last.
    std::vector<std::string> seen;
    // Builds a progress callback that logs each call and returns false, meaning cancel, once done
    // equals stop. The inner lambda copies stop, because that parameter is gone by the time the
    // add calls it.
    const auto cancel_at = [&](std::size_t stop) {
        return [&seen, stop](std::size_t done, std::size_t total, const std::string& next) {
            seen.push_back(std::to_string(done) + "/" + std::to_string(total) + " " + next);
            return done != stop;
        };
    };
    // With two files, a stop at 2 is reached only in the call after the last one, when both have
    // been read and next is empty. Even that late a cancel must drop both weeks.
    EXPECT_TRUE(document_.add({weeks_[1], weeks_[2]}, cancel_at(2)).declined());
    EXPECT_EQ(seen, (std::vector<std::string>{"0/2 " + weeks_[1], "1/2 " + weeks_[2], "2/2 "}));
    EXPECT_EQ(league_bytes(), before);

    // Undo has nothing of the failures to step over.
    ASSERT_TRUE(document_.add({weeks_[1], weeks_[2]}, cancel_at(99)));
    EXPECT_EQ(week(), 2);
    // Both weeks came in one add, so a single undo goes from week 2 to week 0.
    ASSERT_TRUE(document_.undo());
    EXPECT_EQ(league_bytes(), before);
}

TEST_F(LeagueDocument, WithoutStepsBackAnAddMergesInPlaceAndAFailureLeavesNoHalfLeague) {
    // The command line's document: the same weeks give the same league.
    league_document copying{questions_};
    // One add of two weeks here is set against two adds of one week each below, so the equal bytes
    // also show that the grouping of weeks leaves no mark on the league.
    ASSERT_TRUE(copying.add({weeks_[0], weeks_[1]}));
    document_.keep_no_steps_back();
    ASSERT_TRUE(document_.add({weeks_[0]}));
    ASSERT_TRUE(document_.add({weeks_[1]}));
    std::vector<std::uint8_t> copied;
    ASSERT_TRUE(serialize_league(*copying.league(), copied));
    EXPECT_EQ(league_bytes(), copied);
    EXPECT_TRUE(document_.changed());
    EXPECT_FALSE(document_.undo());

    const document_outcome failed = document_.add({weeks_[2], broken_});
    EXPECT_EQ(failed.file, broken_);
    // With no earlier copy to go back to, a failed add gives up the whole league, weeks 0 and 1
    // included. The document then counts as unchanged, so code that goes on after such a failure
    // must expect a null league.
    EXPECT_EQ(document_.league(), nullptr);
    EXPECT_FALSE(document_.changed());
}

TEST_F(LeagueDocument, AFileThatDoesNotReadLeavesTheOpenLeague) {
    ASSERT_TRUE(document_.add({weeks_[0]}));
    const document_outcome failed = document_.import(broken_);
    EXPECT_EQ(failed.state, document_outcome::status::failed);
    EXPECT_EQ(failed.file, broken_);
    EXPECT_FALSE(failed.result.reason.empty());
    EXPECT_EQ(week(), 0);
    EXPECT_TRUE(document_.changed());
    // The league was never saved, so the path stays empty; a failed import must not leave the path
    // of the file it could not read.
    EXPECT_EQ(document_.path(), "");
}

TEST_F(LeagueDocument, ASaveAsksBeforeWritingOverWhatAnotherProgramSaved) {
    ASSERT_TRUE(document_.add({weeks_[0]}));
    ASSERT_TRUE(document_.save_as(league_path_));
    ASSERT_TRUE(document_.add({weeks_[1]}));
    // Another program saves the league in between.
    grelt_statistics_ptr other = new grelt_statistics;
    // A different week from those in the document, so the bytes on disk cannot match what this
    // document saved or is about to save.
    ASSERT_TRUE(add_team_file(*other, weeks_[4]));
    ASSERT_TRUE(export_league(*other, league_path_));
    const std::vector<std::uint8_t> theirs = file_contents(league_path_);

    // No answer is scripted yet, and the question then counts as refused: the file keeps the other
    // program's bytes and the document stays changed.
    EXPECT_TRUE(document_.save().declined());
    EXPECT_EQ(questions_.asked, std::vector<std::string>{"changed: " + league_path_});
    EXPECT_EQ(file_contents(league_path_), theirs);
    EXPECT_TRUE(document_.changed());

    questions_.answers = {true};
    ASSERT_TRUE(document_.save());
    EXPECT_NE(file_contents(league_path_), theirs);
    // Saved by this program now: no question the next time.
    questions_.asked.clear();
    ASSERT_TRUE(document_.save());
    EXPECT_TRUE(questions_.asked.empty());
}

#ifndef _WIN32
// An edit in place keeps the file's identity and size; one that puts the
// modification time back, or comes within the same tick of the file system's
// clock, leaves that time too. The save still asks.
TEST_F(LeagueDocument, AnEditInPlaceOfTheSameSizeIsNoticedWhateverItsTimes) {
    const auto edit_in_place = [](const std::string& path, bool put_time_back) {
        struct stat before {};
        ASSERT_EQ(::stat(path.c_str(), &before), 0);
        std::vector<std::uint8_t> bytes = file_contents(path);
        // Flipping one bit of the last byte changes the contents but not the length.
        bytes.back() ^= 0x01;
        {
            // Opening for both reading and writing does not truncate or replace the file, so its
            // inode stays the same. The inner block closes the stream before the time is put back;
            // a write flushed later would set a new modification time.
            std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
            file.write(reinterpret_cast<const char*>(bytes.data()),
                       static_cast<std::streamsize>(bytes.size()));
        }
        if (put_time_back) {
            const timespec times[2] = {before.st_atim, before.st_mtim};
            ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        }
        struct stat after {};
        ASSERT_EQ(::stat(path.c_str(), &after), 0);
        // These two checks guard the test itself: if the edit changed the inode or the size, the
        // save could notice it by those alone and the test would prove nothing about contents.
        ASSERT_EQ(after.st_ino, before.st_ino);
        ASSERT_EQ(after.st_size, before.st_size);
    };
    for (const bool put_time_back : {true, false}) {
        SCOPED_TRACE(put_time_back ? "time put back" : "at once");
        const std::string path = folder_.file(put_time_back ? "back.sta" : "at-once.sta");
        questions_.asked.clear();
        ASSERT_TRUE(document_.add({weeks_[0]}));
        ASSERT_TRUE(document_.save_as(path));
        ASSERT_TRUE(document_.add({weeks_[1]}));
        edit_in_place(path, put_time_back);
        const std::vector<std::uint8_t> theirs = file_contents(path);

        EXPECT_TRUE(document_.save().declined());
        EXPECT_EQ(questions_.asked, std::vector<std::string>{"changed: " + path});
        EXPECT_EQ(file_contents(path), theirs);
        // Two undos take back this round's two adds, so the second round starts from no league as
        // the first did.
        ASSERT_TRUE(document_.undo());
        ASSERT_TRUE(document_.undo());
    }
}
#endif

TEST_F(LeagueDocument, AHeldLockKeepsOthersOutUntilTheSaveIsDone) {
    document_.set_lock_wait(std::chrono::milliseconds(0));
    // The league file does not exist yet: the lock can be held for a path before anything is saved
    // there, which covers a first save as well.
    ASSERT_TRUE(document_.hold_lock(league_path_));
    league_lock other;
    EXPECT_EQ(other.take(league_path_, std::chrono::milliseconds(0)).problem,
              file_problem::in_use);
    ASSERT_TRUE(document_.add({weeks_[0]}));
    // The document saves under the lock it already holds. Had it tried to take a second one it
    // would have met its own, and asked.
    ASSERT_TRUE(document_.save_as(league_path_));
    EXPECT_TRUE(questions_.asked.empty());

    // A second document is told the league is in use, and may give up.
    scripted_questions more;
    league_document second(more);
    const document_outcome refused = second.hold_lock(league_path_);
    EXPECT_TRUE(refused.declined());
    // A declined outcome still carries the problem that led to the question, so the caller can
    // tell a league in use from a plain cancel.
    EXPECT_EQ(refused.result.problem, file_problem::in_use);
    EXPECT_EQ(more.asked, std::vector<std::string>{"in use: " + league_path_});
    document_.release_lock();
    EXPECT_TRUE(second.hold_lock(league_path_));
}

TEST_F(LeagueDocument, TakesWhatWasReadAheadForThatFile) {
    ASSERT_TRUE(document_.add({weeks_[0], weeks_[1]}));
    ASSERT_TRUE(document_.save_as(league_path_));
    // Declared before the document that is given its address, so it is destroyed after it.
    league_preload ahead(league_path_);
    league_document fresh(questions_);
    fresh.use_read_ahead(&ahead);
    // An import of another path must neither use nor use up what was read ahead; the import after
    // it still finds it.
    EXPECT_FALSE(fresh.import(folder_.file("other.sta"))); // read itself: not there
    ASSERT_TRUE(fresh.import(league_path_));
    EXPECT_FALSE(ahead.take(league_path_)); // taken by the import
    EXPECT_EQ(fresh.league()->league_week, 1);
    EXPECT_FALSE(fresh.changed());
    EXPECT_EQ(fresh.path(), league_path_);
}

TEST(NaturalOrder, CountsRunsOfDigitsAsNumbers) {
    // In "w9x" against "w10" the numbers 9 and 10 decide before the x is reached. "a" before "B"
    // shows that case is ignored, since plain byte order puts capitals first.
    const struct {
        const char* a;
        const char* b;
        bool less;
    } cases[] = {
        {"week_2.tms", "week_10.tms", true}, {"week_10.tms", "week_2.tms", false},
        {"week_02.tms", "week_2.tms", false}, {"Week_1.tms", "week_2.tms", true},
        {"a", "B", true},                    {"week", "week_1", true},
        {"w9x", "w10", true},               {"same", "same", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(natural_less(c.a, c.b), c.less) << c.a << " < " << c.b;

    // The folders are chosen to mislead: sorted by whole path, /a/week_2.tms would come first, but
    // by file name it is /m/week_1.tms.
    std::vector<std::string> paths{"/z/week_10.tms", "/a/week_2.tms", "/m/week_1.tms"};
    sort_by_natural_file_name(paths);
    EXPECT_EQ(paths, (std::vector<std::string>{"/m/week_1.tms", "/a/week_2.tms", "/z/week_10.tms"}));
}

} // namespace

/*
 * Pins down the ownership rules of smart_pointer, whose holder count lives in the object it points
 * to. The tracked helper reports its destruction through a counter, so the first tests can follow
 * copy, move, release and reassignment step by step. The remaining tests apply the same rules to
 * model objects: equality by identity, the abort on an empty dereference, and what outlives a
 * dropped league.
 */
#include "model/grelt_player.h"
#include "model/grelt_player_historical_week.h"
#include "model/grelt_statistics.h"
#include "model/grelt_team.h"
#include "model/model_pointers.h"
#include "model/player_color_container.h"
#include "team_file/team_file_writer.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Counts its own destruction, so tests can see exactly when it dies.
struct tracked : reference_count {
    explicit tracked(int& deaths) : deaths(deaths) {}
    ~tracked() override { ++deaths; }
    // Refers to a counter in the test, which must outlive the object because the destructor writes
    // to it.
    int& deaths;
};
using tracked_ptr = smart_pointer<tracked>;

TEST(SmartPointer, CountsHoldersAndDestroysWithTheLast) {
    int deaths = 0;
    auto* object = new tracked(deaths);
    EXPECT_EQ(object->use_count(), 0u); // unowned until a pointer takes it
    {
        tracked_ptr first = object;
        tracked_ptr second = first;
        EXPECT_EQ(object->use_count(), 2u);
        first.release();
        EXPECT_EQ(first.get(), nullptr);
        EXPECT_EQ(object->use_count(), 1u);
    }
    EXPECT_EQ(deaths, 1);
}

TEST(SmartPointer, AssigningTheHeldObjectKeepsIt) {
    int deaths = 0;
    tracked_ptr only = new tracked(deaths);
    tracked* raw = only.get();
    // The sole holder is given its own object. Letting go of the old one before counting the new
    // would drop the count to 0 and destroy it.
    only = raw;
    const tracked_ptr& itself = only; // through a reference: clang refuses the plain form
    only = itself;
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(raw->use_count(), 1u);
    tracked_ptr moved_same = only;
    only = std::move(moved_same); // same object by move: one holder less
    EXPECT_EQ(raw->use_count(), 1u);
    EXPECT_EQ(moved_same.get(), nullptr);
}

TEST(SmartPointer, AssigningAnotherReleasesTheOld) {
    int deaths = 0;
    tracked_ptr p = new tracked(deaths);
    p = new tracked(deaths);
    EXPECT_EQ(deaths, 1);
    p = nullptr;
    EXPECT_EQ(deaths, 2);
    EXPECT_FALSE(p);
}

TEST(SmartPointer, EqualityIsIdentityNotContents) {
    grelt_player_ptr a = new grelt_player;
    grelt_player_ptr b = new grelt_player;
    a->name = b->name = "Twin";
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a == grelt_player_ptr(a.get()));
    // std::find compares pointers, so it passes over a, though both players are named Twin.
    grelt_player_list list = {a, b};
    EXPECT_EQ(std::find(list.begin(), list.end(), b), std::next(list.begin()));
}

TEST(SmartPointerDeathTest, DereferencingAnEmptyPointerAborts) {
    grelt_player_ptr empty;
    EXPECT_DEATH((void)empty->name, "m_pointer != NULL");
}

TEST(SmartPointer, DroppingTheLeagueReleasesWhatNothingElseHolds) {
    team_file_builder week;
    week.add_player(0, "Kept");
    week.add_player(0, "Gone");
    grelt_statistics_ptr league = new grelt_statistics;
    league->merge_week(week.blocks().data(), teams_per_file);

    grelt_player_ptr kept = league->players.front();
    grelt_player_historical_week_ptr gone_week = league->players.back()->history.front();
    // Gone is not held itself, only its week and its colour; their counts of 1 below show that the
    // player let go of both.
    player_color_container_ptr gone_color = league->players.back()->color;
    league = nullptr;

    // What is still held survives, with everything it holds itself.
    EXPECT_EQ(kept->use_count(), 1u);
    ASSERT_EQ(kept->history.size(), 1u);
    EXPECT_EQ(kept->color->use_count(), 1u);
    EXPECT_EQ(gone_week->use_count(), 1u);
    EXPECT_EQ(gone_color->use_count(), 1u);
}

} // namespace

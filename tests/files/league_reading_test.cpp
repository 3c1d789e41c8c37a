#include "files/league_reading.h"
#include "files/league_records.h"
#include "files/little_endian.h"
#include "league_fixtures.h"
#include "model/grelt_player.h"
#include "model/grelt_team.h"
#include "simulator/league_simulator.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

std::vector<std::uint8_t> simulated_league_bytes() {
    grelt_statistics league;
    for (const team_blocks& week : simulate_weeks(7, 14, 6))
        league.merge_week(week.data(), teams_per_file);
    return bytes_of(league);
}

// A league read through a reading, and how often it started again.
struct reader {
    grelt_statistics league;
    int drops = 0;
    league_reading reading;

    explicit reader(std::shared_ptr<const void> owner)
        : reading(keep_histories_encoded(std::move(owner)), league,
                  {[this](grelt_player_ptr p) { league.players.push_back(std::move(p)); },
                   [this](grelt_team_ptr t) { league.teams.push_back(std::move(t)); },
                   [this] {
                       ++drops;
                       league.players.clear();
                       league.teams.clear();
                   }}) {}
};

// The bytes given as a file's read gives them: the first size bytes, then
// piece more at each call, the last call saying no more will come.
void read_in_pieces(reader& r, std::span<const std::uint8_t> bytes, std::size_t piece) {
    for (std::size_t size = std::min(piece, bytes.size()); size < bytes.size(); size += piece)
        r.reading.read_on(bytes.first(size), false);
    r.reading.read_on(bytes, true);
}

// Given in pieces of any size, records falling across their seams anywhere,
// whole or cut, the bytes read as they do in one go, and fail for the same
// reason.
TEST(LeagueReading, BytesInPiecesReadAsBytesWhole) {
    const auto bytes = std::make_shared<const std::vector<std::uint8_t>>(simulated_league_bytes());
    const std::span<const std::uint8_t> all(*bytes);
    for (const std::size_t cut : {all.size(), all.size() - 1, all.size() / 3, std::size_t{26},
                                  std::size_t{23}, std::size_t{3}}) {
        reader whole(bytes);
        whole.reading.read_on(all.first(cut), true);
        ASSERT_TRUE(whole.reading.finished());
        EXPECT_EQ(bool(whole.reading.result()), cut == all.size()) << "cut at " << cut;
        for (const std::size_t piece : {1, 5, 42, 1000}) {
            reader pieces(bytes);
            read_in_pieces(pieces, all.first(cut), piece);
            ASSERT_TRUE(pieces.reading.finished());
            EXPECT_EQ(pieces.reading.result().problem, whole.reading.result().problem)
                << "cut at " << cut << ", pieces of " << piece;
            EXPECT_EQ(pieces.reading.result().reason, whole.reading.result().reason)
                << "cut at " << cut << ", pieces of " << piece;
            if (whole.reading.result()) {
                EXPECT_EQ(bytes_of(pieces.league), *bytes) << "pieces of " << piece;
            }
            EXPECT_EQ(pieces.drops, 0);
        }
    }
}

// A bad text length is known once its count is there: it fails at once,
// before the rest of the file comes.
TEST(LeagueReading, ABadTextFailsBeforeTheFileEnds) {
    std::vector<std::uint8_t> bytes = simulated_league_bytes();
    store_i32_le(bytes.data() + 24 + 8, 48); // the first player's name
    reader r(nullptr);
    r.reading.read_on(std::span(bytes).first(40), false);
    ASSERT_TRUE(r.reading.finished());
    EXPECT_EQ(r.reading.result().reason, "the name of player 1 is 48 bytes long (at most 47)");
}

// When the buffer grows, the bytes move: what was read from the old ones is
// let go and read again from the new, even after the reading had finished,
// so no history is left holding the old buffer.
TEST(LeagueReading, BytesThatMoveAreReadAgainFromTheStart) {
    const std::vector<std::uint8_t> bytes = simulated_league_bytes();
    for (const std::size_t first : {bytes.size() / 2, bytes.size()}) {
        auto old_place = std::make_shared<std::vector<std::uint8_t>>(bytes);
        auto new_place = std::make_shared<std::vector<std::uint8_t>>(bytes);
        reader r(old_place);
        r.reading.read_on(std::span(*old_place).first(first), false);
        std::fill(old_place->begin(), old_place->end(), 0xEE);
        r.reading.read_on(*new_place, true);
        ASSERT_TRUE(r.reading.result()) << r.reading.result().reason;
        EXPECT_EQ(r.drops, 1);
        EXPECT_EQ(bytes_of(r.league), bytes) << "moved after " << first << " bytes";
    }
}

} // namespace

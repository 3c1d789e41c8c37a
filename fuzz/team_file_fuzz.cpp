// The team file parser on arbitrary bytes: it must refuse or accept without
// touching memory it should not, and what it accepts must write back to a
// file that reads the same.

#include "files/team_file_reader.h"
#include "fuzz_seeds.h"
#include "team_file/team_file_writer.h"

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once: fresh twelve blocks for every input would cost more than
    // the parse.
    static const auto blocks = std::make_unique<team_blocks>();
    static const auto again = std::make_unique<team_blocks>();
    if (!parse_team_file(std::span(data, size), *blocks))
        return 0;
    const std::vector<std::uint8_t> written = write_team_file(*blocks);
    if (!parse_team_file(written, *again) || write_team_file(*again) != written)
        std::abort();
    return 0;
}

std::vector<std::vector<std::uint8_t>> fuzz_seeds() {
    team_file_builder week;
    for (std::size_t t = 0; t < teams_per_file; ++t) {
        week.header(t).season_stats.rushing_tiles = static_cast<std::int16_t>(t * 7 - 20);
        week.header(t).career_stats.ties = -1;
        week.header(t).primary_color_code = static_cast<std::int8_t>(t * 3);
        for (std::size_t s = 0; s < t + 1; ++s) {
            player_slot& p = week.add_player(t, "P" + std::to_string(s), 100 - s);
            p.season_stats.kills_for = static_cast<std::int16_t>(s);
            p.strength = static_cast<std::uint8_t>(s * 9);
        }
    }
    week.slot(11, 34).name = std::string(max_player_name_length, 'n');
    week.header(10).name = std::string(max_team_name_length, '\xE9');
    week.header(10).coach = std::string(max_coach_length, 'c');
    return {week.bytes(), team_file_builder().bytes()};
}

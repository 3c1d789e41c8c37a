/*
 * Turns the bytes of a team file into twelve team blocks and merges them into a league.
 * load_team_file reads the bytes and passes them to parse_team_file, which runs check over the
 * whole file before it fills a block. add_team_file then puts the blocks through
 * check_written_whole and merges them last, so a refusal on the way leaves the league as it was.
 * The readers of slots, headers and counters test no lengths themselves: they rely on check having
 * come first.
 */
#include "files/team_file_reader.h"

#include "files/file_bytes.h"
#include "files/league_file.h"
#include "files/little_endian.h"
#include "files/team_file_damage.h"
#include "model/grelt_statistics.h"

#include <algorithm>
#include <array>
#include <memory>
#include <new>
#include <utility>

namespace {

// A comma goes before a digit when the digits left, that one included, are a multiple of three: in
// 75216 this holds at the third digit, which gives "75,216".
std::string grouped(std::size_t n) {
    const std::string digits = std::to_string(n);
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

// The length of the zero-ended text in [begin, end) of record, or end - begin
// when no zero byte is there.
std::size_t text_length(const std::uint8_t* record, std::size_t begin, std::size_t end) {
    const std::uint8_t* first = record + begin;
    return static_cast<std::size_t>(std::find(first, record + end, 0) - first);
}

// A field without a zero byte gives its full length, so a shorter length means an ending was
// found. The 48 bytes of a player's name can thus hold at most 47 characters.
bool text_ended(const std::uint8_t* record, std::size_t begin, std::size_t end) {
    return text_length(record, begin, end) < end - begin;
}

// Stops at end even when no zero is there, so it does not run into the next field.
std::string read_text(const std::uint8_t* record, std::size_t begin, std::size_t end) {
    const std::uint8_t* first = record + begin;
    return std::string(first, first + text_length(record, begin, end));
}

// Pairs the i-th member of Counters::fields with the i-th offset. The layout's static_asserts
// compare only how many there are, so changing the order of one list alone would put figures into
// the wrong counters without an error.
template <class Counters, std::size_t N>
Counters read_counters(const std::uint8_t* block, const std::array<std::size_t, N>& offsets) {
    Counters counters;
    for (std::size_t i = 0; i < N; ++i)
        counters.*Counters::fields[i] = load_i16_le(block + offsets[i]);
    return counters;
}

// p must point to a full slot of 172 bytes, as the career counters reach close to its end.
player_slot read_slot(const std::uint8_t* p) {
    player_slot slot;
    slot.value = load_i16_le(p + slot_at::value);
    slot.points_to_spend = load_i16_le(p + slot_at::points_to_spend);
    // Kept as a signed byte: 0xFF in the file becomes -1.
    slot.race = static_cast<std::int8_t>(p[slot_at::race]);
    slot.action_points = p[slot_at::action_points];
    slot.reflexes = p[slot_at::reflexes];
    slot.jump = p[slot_at::jump];
    slot.checking = p[slot_at::checking];
    slot.strength = p[slot_at::strength];
    slot.toughness = p[slot_at::toughness];
    slot.hands = p[slot_at::hands];
    slot.dodge = p[slot_at::dodge];
    slot.name = read_text(p, slot_at::name, slot_at::name_end);
    slot.season_stats = read_counters<player_counters>(p + slot_at::season, player_counter_offsets);
    slot.career_stats = read_counters<player_counters>(p + slot_at::career, player_counter_offsets);
    return slot;
}

team_header read_header(const std::uint8_t* p) {
    team_header header;
    header.primary_color_code = static_cast<std::int8_t>(p[header_at::primary_color]);
    header.secondary_color_code = static_cast<std::int8_t>(p[header_at::secondary_color]);
    header.name = read_text(p, header_at::name, header_at::name_end);
    header.coach = read_text(p, header_at::coach, header_at::coach_end);
    header.season_stats = read_counters<team_counters>(p + header_at::season, team_counter_offsets);
    header.career_stats = read_counters<team_counters>(p + header_at::career, team_counter_offsets);
    return header;
}

file_result refuse(file_problem problem, std::string reason) {
    return file_result::failure(problem, std::move(reason));
}

// Does no bounds check: bytes must already be known to hold all twelve records. Team index 2
// starts at byte 12,536.
const std::uint8_t* team_record(std::span<const std::uint8_t> bytes, std::size_t team) {
    return bytes.data() + team * team_record_size;
}

// The header comes after the 35 slots, 6,020 bytes into the team's record.
const std::uint8_t* header_record(std::span<const std::uint8_t> bytes, std::size_t team) {
    return team_record(bytes, team) + slots_per_team * player_slot_size;
}

// Checks the length and every text field, so that nothing is filled from a
// file that will be refused. Teams and slots are counted from 1 for people.
file_result check(std::span<const std::uint8_t> bytes) {
    // A league file given for a team file would pass for one whenever it is
    // long enough, and its week could never be taken back.
    if (begins_as_league_file(bytes))
        return refuse(file_problem::wrong_kind, "is a league file, not a team file");
    // Has to come before the loops below, which read up to byte 75,216 without looking at the size
    // again. An empty file is refused here too, with "has 0 of its 75,216 bytes".
    if (bytes.size() < team_file_size)
        return refuse(file_problem::too_short, "has " + grouped(bytes.size()) + " of its " +
                                                   grouped(team_file_size) + " bytes");
    for (std::size_t team = 0; team < teams_per_file; ++team) {
        const std::string of_team = " of team " + std::to_string(team + 1);
        for (std::size_t s = 0; s < slots_per_team; ++s)
            if (!text_ended(team_record(bytes, team) + s * player_slot_size, slot_at::name,
                            slot_at::name_end))
                return refuse(file_problem::unterminated_text, "the name of player slot " +
                                                                   std::to_string(s + 1) + of_team +
                                                                   " has no ending zero byte");
        const std::uint8_t* header = header_record(bytes, team);
        if (!text_ended(header, header_at::name, header_at::name_end))
            return refuse(file_problem::unterminated_text,
                          "the name" + of_team + " has no ending zero byte");
        if (!text_ended(header, header_at::coach, header_at::coach_end))
            return refuse(file_problem::unterminated_text,
                          "the coach" + of_team + " has no ending zero byte");
    }
    // The game names every team; twelve nameless ones are zeros or something
    // else that only has the size of a team file.
    bool named = false;
    // The first byte of a name is enough, since an empty text starts with its zero. One named team
    // passes here; that all twelve have names is asked later, by check_written_whole.
    for (std::size_t team = 0; team < teams_per_file && !named; ++team)
        named = header_record(bytes, team)[header_at::name] != 0;
    if (!named)
        return refuse(file_problem::wrong_kind, "is not a team file: none of its teams has a name");
    return {};
}

} // namespace

file_result parse_team_file(std::span<const std::uint8_t> bytes,
                            std::span<team_block, teams_per_file> blocks) {
    // Checked as a whole first, so that a fault in the last team does not leave the caller with
    // eleven new blocks and an old one.
    file_result result = check(bytes);
    if (!result)
        return result;
    for (std::size_t team = 0; team < teams_per_file; ++team) {
        for (std::size_t s = 0; s < slots_per_team; ++s)
            blocks[team].slots[s] = read_slot(team_record(bytes, team) + s * player_slot_size);
        blocks[team].header = read_header(header_record(bytes, team));
    }
    return result;
}

file_result load_team_file(const std::string& path, std::span<team_block, teams_per_file> blocks) {
    std::vector<std::uint8_t> bytes;
    // Bytes after the twelve teams are never looked at, so never read.
    if (file_result read = read_file_bytes(path, bytes, team_file_size); !read)
        return read;
    file_result parsed = parse_team_file(bytes, blocks);
    // A cut-short team file is still a team file; a picture is not.
    const bool contents = parsed.problem == file_problem::too_short ||
                          parsed.problem == file_problem::unterminated_text;
    // A picture of 20,000 bytes gets "is not a team file: has 20,000 of its 75,216 bytes". The
    // wrong_kind reasons already say as much themselves, and a file that could not be read has
    // returned above, so neither gets these words.
    if (contents && !has_team_file_suffix(path))
        parsed.reason = "is not a team file: " + parsed.reason;
    return parsed;
}

bool has_team_file_suffix(const std::string& path) {
    // Without this the subtraction below would wrap around for a shorter path and substr would
    // throw.
    if (path.size() < 4)
        return false;
    std::string suffix = path.substr(path.size() - 4);
    // Lowers only A to Z by hand, so the answer does not depend on the locale.
    for (char& c : suffix)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return suffix == ".tms";
}

// The 12 in the parameter is not enforced by the language, which passes a plain pointer: the
// caller must provide twelve blocks. The reason for a refusal is lost here; load_team_file gives
// it.
bool read_team_file(const std::string& path, team_block blocks[teams_per_file]) {
    return static_cast<bool>(
        load_team_file(path, std::span<team_block, teams_per_file>(blocks, teams_per_file)));
}

file_result add_team_file(grelt_statistics& league, const std::string& path) {
    file_result result;
    try {
        // Twelve blocks are too large for the stack of a window's handler.
        auto blocks = std::make_unique<std::array<team_block, teams_per_file>>();
        // The blocks are filled only on success, so the check of their contents must wait for it.
        // Run on blocks left empty, it would replace the real reason, such as a short file, with
        // "team 1 has no name".
        result = load_team_file(path, *blocks);
        if (result)
            result = check_written_whole(*blocks);
        if (!result)
            return result;
        // Only a damaged league file brings its counters to where the merge
        // refuses.
        if (week_merge merged = league.merge_week(blocks->data(), blocks->size()); !merged)
            result = refuse(file_problem::damaged, std::move(merged.refusal));
    } catch (const std::bad_alloc&) {
        result = refuse(file_problem::out_of_memory, "cannot be added: out of memory");
    }
    return result;
}

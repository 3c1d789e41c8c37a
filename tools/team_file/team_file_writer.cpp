/*
 * Lays out team blocks as the bytes of a team file, saves them, and builds small leagues for
 * tests. The buffer starts as all zeros and the put functions fill in only known fields, so text
 * endings and gaps need no writing. Each function gets a pointer to the start of its own part and
 * adds offsets from the layout.
 */
#include "team_file/team_file_writer.h"

#include "files/little_endian.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace {

// The limit leaves room for the ending zero, so a text of max_length bytes still fits. The length
// is checked before anything is copied, as the copy itself knows no bounds.
void put_text(std::uint8_t* field, const std::string& text, std::size_t max_length,
              const char* what) {
    if (text.size() > max_length)
        throw std::length_error(std::string(what) + " \"" + text + "\" is longer than " +
                                std::to_string(max_length) + " bytes");
    std::copy(text.begin(), text.end(), field); // the zero after it is already there
}

// Offset i belongs to member i of Counters::fields, so both lists must keep the same order.
// Offsets count from the start of the block, which lets one table serve season and career.
template <class Counters, std::size_t N>
void put_counters(std::uint8_t* block, const Counters& counters,
                  const std::array<std::size_t, N>& offsets) {
    for (std::size_t i = 0; i < N; ++i)
        store_i16_le(block + offsets[i], counters.*Counters::fields[i]);
}

void put_slot(std::uint8_t* p, const player_slot& slot) {
    store_i16_le(p + slot_at::value, slot.value);
    store_i16_le(p + slot_at::points_to_spend, slot.points_to_spend);
    p[slot_at::race] = static_cast<std::uint8_t>(slot.race);
    p[slot_at::action_points] = slot.action_points;
    p[slot_at::reflexes] = slot.reflexes;
    p[slot_at::jump] = slot.jump;
    p[slot_at::checking] = slot.checking;
    p[slot_at::strength] = slot.strength;
    p[slot_at::toughness] = slot.toughness;
    p[slot_at::hands] = slot.hands;
    p[slot_at::dodge] = slot.dodge;
    put_text(p + slot_at::name, slot.name, max_player_name_length, "player name");
    put_counters(p + slot_at::season, slot.season_stats, player_counter_offsets);
    put_counters(p + slot_at::career, slot.career_stats, player_counter_offsets);
}

void put_header(std::uint8_t* p, const team_header& header) {
    p[header_at::primary_color] = static_cast<std::uint8_t>(header.primary_color_code);
    p[header_at::secondary_color] = static_cast<std::uint8_t>(header.secondary_color_code);
    put_text(p + header_at::name, header.name, max_team_name_length, "team name");
    put_text(p + header_at::coach, header.coach, max_coach_length, "coach");
    put_counters(p + header_at::season, header.season_stats, team_counter_offsets);
    put_counters(p + header_at::career, header.career_stats, team_counter_offsets);
}

} // namespace

std::vector<std::uint8_t> write_team_file(const team_blocks& blocks) {
    std::vector<std::uint8_t> bytes(team_file_size, 0);
    for (std::size_t team = 0; team < teams_per_file; ++team) {
        // A team's record holds all its player slots first and the header after them.
        std::uint8_t* record = bytes.data() + team * team_record_size;
        for (std::size_t s = 0; s < slots_per_team; ++s)
            put_slot(record + s * player_slot_size, blocks[team].slots[s]);
        put_header(record + slots_per_team * player_slot_size, blocks[team].header);
    }
    return bytes;
}

bool save_team_file(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so the check must come after it to catch a late
    // write error. A failed open also ends up here, as the stream stays failed.
    out.close();
    return !out.fail();
}

bool save_team_file(const std::string& path, const team_blocks& blocks) {
    return save_team_file(path, write_team_file(blocks));
}

team_file_builder::team_file_builder() {
    for (std::size_t team = 0; team < teams_per_file; ++team) {
        team_header& h = m_blocks[team].header;
        h.name = "Team " + std::to_string(team + 1);
        h.coach = "Coach " + std::to_string(team + 1);
        h.primary_color_code = 0;
        h.secondary_color_code = 21;
    }
}

player_slot& team_file_builder::add_player(std::size_t team, std::string_view name,
                                           std::int16_t value, std::int8_t race) {
    auto& slots = m_blocks.at(team).slots;
    // A slot counts as free when its name is empty, so a player added without a name leaves his
    // slot free for the next call.
    auto free = std::find_if(slots.begin(), slots.end(),
                             [](const player_slot& s) { return s.name.empty(); });
    if (free == slots.end())
        throw std::length_error("all slots of team " + std::to_string(team + 1) + " are taken");
    *free = player_slot{};
    free->name = name;
    free->value = value;
    free->race = race;
    return *free;
}

// Throws std::out_of_range for a team index past the last, as add_player does.
void team_file_builder::clear_team(std::size_t team) {
    for (player_slot& s : m_blocks.at(team).slots)
        s = player_slot{};
}

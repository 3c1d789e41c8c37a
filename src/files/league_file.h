#pragma once

#include "files/file_result.h"
#include "files/file_stamp.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class grelt_statistics;

// The league file: the league's counters, then every player with its weekly
// history, then every team with its weekly history, little-endian.
constexpr std::uint32_t league_file_magic = 0xABCDF9AF;
// The older layout, whose player records lack the two position fields.
constexpr std::uint32_t league_file_magic_old = 0xABCDF9AA;

// The longest texts a league file holds: as much as a team file can deliver.
// Files written under the older, tighter limits read the same.
constexpr std::int32_t max_league_player_name = 47;
constexpr std::int32_t max_league_team_name = 15;
constexpr std::int32_t max_league_coach = 73;

// True when bytes begin with either magic of the league file.
bool begins_as_league_file(std::span<const std::uint8_t> bytes) noexcept;

// The bytes of the league file for league, always in the current layout.
// Fails (text_too_long) when some text is too long for the file to be read
// back; bytes are then untouched.
file_result serialize_league(const grelt_statistics& league, std::vector<std::uint8_t>& bytes);

// Reads a whole league file held in memory into league, whose lists should be
// empty: appends its players, teams and one colour container per player, and
// sets its counters. All or nothing: on failure (wrong_kind for another kind
// of file, damaged for records that end early or hold bad text lengths) league
// is unchanged. Bytes after the last team record are ignored.
file_result parse_league(std::span<const std::uint8_t> bytes, grelt_statistics& league);
// The same over bytes that owner keeps alive and unchanged, which the league
// may keep: its weekly histories hold on to them and make their records only
// when first walked. The span overload keeps a copy.
file_result parse_league(std::shared_ptr<const void> owner, std::span<const std::uint8_t> bytes,
                         grelt_statistics& league);

// The league file on disk. import_league appends to the league's lists
// (empty ones, as a rule) and sets its counters only when the whole file
// reads; on failure the league is as it was. export_league replaces the file
// whole or, on failure, leaves it byte for byte as it was. Given a stamp,
// each sets it to how the file stood as read or as saved (see stamp_file),
// from the bytes that passed rather than from a read of its own.
file_result import_league(grelt_statistics& league, const std::string& path,
                          file_stamp* stamp = nullptr);
file_result export_league(const grelt_statistics& league, const std::string& path,
                          file_stamp* stamp = nullptr);

// A league file in brief: its counters and how many records it holds.
struct league_file_summary {
    std::int32_t league_week = -1;
    std::int32_t season_week = -1;
    std::int32_t season = 1;
    std::size_t players = 0;
    std::size_t dead_players = 0;
    std::size_t teams = 0;
};
// Reads the league file at path through as import_league does, and fails
// as it would, but keeps none of its records: a large league costs little
// more than its bytes. summary is set only when the whole file reads.
file_result summarize_league(const std::string& path, league_file_summary& summary);

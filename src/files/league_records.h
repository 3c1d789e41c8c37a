#pragma once

#include "model/weekly_history.h"

#include <cstddef>
#include <cstdint>
#include <memory>

class byte_reader;
class byte_writer;
class grelt_player;
class grelt_player_historical_week;
class grelt_team;
class grelt_team_historical_week;

// The league file's record of each model record. A read is false once in has
// failed (the record then half read); a write is false, with nothing written,
// for a text too long to be read back.

// Where the histories of one read keep their records' bytes until first
// walked; with null sources every record is made as it is read.
struct history_sources {
    std::shared_ptr<const encoded_weeks_source<grelt_player_historical_week>> player_weeks;
    std::shared_ptr<const encoded_weeks_source<grelt_team_historical_week>> team_weeks;
};
// Sources over bytes that owner keeps alive.
history_sources keep_histories_encoded(std::shared_ptr<const void> owner);

// magic tells whether the player record holds the two position fields.
bool read_record(byte_reader& in, grelt_player& player, std::uint32_t magic,
                 const history_sources& sources);
bool write_record(byte_writer& out, const grelt_player& player);
constexpr std::size_t player_week_record_bytes = 42;
bool read_record(byte_reader& in, grelt_player_historical_week& week);
bool write_record(byte_writer& out, const grelt_player_historical_week& week);

bool read_record(byte_reader& in, grelt_team& team, const history_sources& sources);
bool write_record(byte_writer& out, const grelt_team& team);
constexpr std::size_t team_week_record_bytes = 72;
bool read_record(byte_reader& in, grelt_team_historical_week& week);
bool write_record(byte_writer& out, const grelt_team_historical_week& week);

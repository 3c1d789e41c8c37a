#pragma once

// Pieces that the player and team records of the league file share.

#include "files/byte_reader.h"
#include "files/byte_writer.h"
#include "files/league_records.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

template <class Counters> void read_counters(byte_reader& in, Counters& counters) {
    for (auto field : Counters::fields)
        in.read_i16(counters.*field);
}

template <class Counters> void write_counters(byte_writer& out, const Counters& counters) {
    for (auto field : Counters::fields)
        out.write_i16(counters.*field);
}

// A weekly history: its count, then the records of record_bytes each. Room
// is made for no more records than the bytes left can hold, so a huge count
// in a short file runs out of data after the records really there without
// allocating for the count.
template <class Week, class History>
bool read_history(byte_reader& in, History& history, std::size_t record_bytes) {
    std::int32_t weeks = 0;
    if (!in.read_i32(weeks))
        return false;
    if (weeks > 0)
        history.reserve(history.size() +
                        std::min(static_cast<std::size_t>(weeks), in.remaining() / record_bytes));
    for (std::int32_t i = 0; i < weeks; ++i) {
        typename History::value_type week = new Week;
        if (!read_record(in, *week))
            return false;
        history.push_back(week);
    }
    return true;
}

template <class History> void write_history(byte_writer& out, const History& history) {
    out.write_i32(static_cast<std::int32_t>(history.size()));
    for (const auto& week : history)
        write_record(out, *week);
}

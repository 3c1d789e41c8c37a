#pragma once

// Pieces that the player and team records of the league file share.

#include "files/byte_reader.h"
#include "files/byte_writer.h"
#include "files/league_records.h"
#include "model/weekly_history.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

template <class Counters> void read_counters(byte_reader& in, Counters& counters) {
    for (auto field : Counters::fields)
        in.read_i16(counters.*field);
}

template <class Counters> void write_counters(byte_writer& out, const Counters& counters) {
    for (auto field : Counters::fields)
        out.write_i16(counters.*field);
}

// One record of a history kept as read, from its bytes.
template <class Week> void decode_week(std::span<const std::uint8_t> bytes, Week& out) {
    byte_reader in(bytes);
    read_record(in, out);
}

// The records of a history kept as read, made when it is first walked.
template <class Week>
void decode_weeks(std::span<const std::uint8_t> bytes, std::size_t count,
                  std::vector<smart_pointer<Week>>& out) {
    byte_reader in(bytes);
    for (std::size_t i = 0; i < count; ++i) {
        smart_pointer<Week> week = new Week;
        read_record(in, *week);
        out.push_back(std::move(week));
    }
}

// A weekly history: its count, then the records of record_bytes each. With a
// source the history keeps the records' bytes, all of which must be there,
// and makes them into records when first walked; without one it makes them
// at once. Either way a count of 0 or below reads no record.
template <class Week>
bool read_history(byte_reader& in, weekly_history<Week>& history, std::size_t record_bytes,
                  const std::shared_ptr<const encoded_weeks_source<Week>>& source) {
    std::int32_t weeks = 0;
    if (!in.read_i32(weeks))
        return false;
    if (weeks <= 0)
        return true;
    const auto count = static_cast<std::size_t>(weeks);
    if (source) {
        std::span<const std::uint8_t> records;
        // A count the bytes left cannot hold fails as a short read would.
        if (count > in.remaining() / record_bytes)
            return in.skip(in.remaining() + 1);
        if (!in.read_bytes(count * record_bytes, records))
            return false;
        history.keep_encoded(source, records, count);
        return true;
    }
    // Room is made for no more records than the bytes left can hold, so a
    // huge count in a short file allocates nothing for the count.
    history.reserve(history.size() + std::min(count, in.remaining() / record_bytes));
    for (std::size_t i = 0; i < count; ++i) {
        smart_pointer<Week> week = new Week;
        if (!read_record(in, *week))
            return false;
        history.push_back(week);
    }
    return true;
}

// The bytes a history kept as read are written as they were read: its
// records would write the same bytes. The records after them follow.
template <class Week> void write_history(byte_writer& out, const weekly_history<Week>& history) {
    out.write_i32(static_cast<std::int32_t>(history.size()));
    out.write_bytes(history.encoded_bytes());
    for (const auto& week : history.records_after_encoded())
        write_record(out, *week);
}

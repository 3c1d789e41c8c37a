#pragma once

#include "model/smart_pointer.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

// Where the weekly records of histories that are still as read come from:
// the bytes they were read from, kept alive for as long as any such history
// needs them, and the reader that makes records of them.
template <class Week> struct encoded_weeks_source {
    using decoder = void (*)(std::span<const std::uint8_t> bytes, std::size_t count,
                             std::vector<smart_pointer<Week>>& out);
    using one_decoder = void (*)(std::span<const std::uint8_t> record, Week& out);
    std::shared_ptr<const void> bytes_owner;
    decoder decode = nullptr;
    one_decoder decode_one = nullptr; // fills a record from its bytes
    std::size_t record_bytes = 0;
};

// A weekly history: the records of one player or team, oldest first, only
// ever appended to and walked. A history read from a file may keep the
// file's bytes instead of its records until it is first walked, so a large
// league is read, counted, given a week and written again without making its
// millions of records: records appended meanwhile follow the kept bytes. Its
// size is known either way, and a writer may copy the kept bytes as they are.
//
// Walking a history may make its records, so even a const history must not
// be walked from two threads at once (nor are its records' counts safe to
// share between threads in the first place).
template <class Week> class weekly_history {
public:
    using value_type = smart_pointer<Week>;
    using list = std::vector<value_type>;
    using const_iterator = typename list::const_iterator;
    using size_type = std::size_t;

    std::size_t size() const noexcept { return m_encoded_count + m_weeks.size(); }
    bool empty() const noexcept { return size() == 0; }

    const_iterator begin() const { return weeks().begin(); }
    const_iterator end() const { return weeks().end(); }
    const value_type& front() const { return weeks().front(); }
    const value_type& back() const { return weeks().back(); }
    const value_type& operator[](std::size_t index) const { return weeks()[index]; }

    // Calls visit with each record in turn, oldest first, leaving a history
    // that is still as read so: each record is read into one scratch record
    // that lives for the call. For a single pass over many histories (all
    // the players of a large league) that is never kept.
    template <class Visit> void for_each_week(Visit&& visit) const {
        if (!m_source) {
            for (const value_type& week : m_weeks)
                if (week)
                    visit(static_cast<const Week&>(*week));
            return;
        }
        Week scratch;
        const std::size_t size = m_source->record_bytes;
        for (std::size_t i = 0; i < m_encoded_count; ++i) {
            m_source->decode_one(m_encoded.subspan(i * size, size), scratch);
            visit(static_cast<const Week&>(scratch));
        }
        for (const value_type& week : m_weeks)
            if (week)
                visit(static_cast<const Week&>(*week));
    }

    // After the kept bytes, if any: they stay as they are.
    void push_back(value_type week) { m_weeks.push_back(std::move(week)); }
    void reserve(std::size_t count) {
        decode(0);
        m_weeks.reserve(count);
    }
    void clear() noexcept {
        m_source.reset();
        m_encoded = {};
        m_encoded_count = 0;
        m_weeks.clear();
    }

    // Makes this empty history stand for count records held in bytes (count
    // times the record's size), made by source's decoder when first needed.
    void keep_encoded(std::shared_ptr<const encoded_weeks_source<Week>> source,
                      std::span<const std::uint8_t> bytes, std::size_t count) {
        clear();
        if (count == 0)
            return;
        m_source = std::move(source);
        m_encoded = bytes;
        m_encoded_count = count;
    }
    // The kept bytes while no record has been made of them; empty otherwise.
    bool is_encoded() const noexcept { return m_source != nullptr; }
    std::span<const std::uint8_t> encoded_bytes() const noexcept { return m_encoded; }
    // The records after the kept bytes (all of them when none are kept),
    // without making records of those bytes.
    const list& records_after_encoded() const noexcept { return m_weeks; }

private:
    const list& weeks() const {
        decode(0);
        return m_weeks;
    }
    // Makes the records, with room for extra more. On failure (out of
    // memory) the history is as it was.
    void decode(std::size_t extra) const {
        if (!m_source)
            return;
        list made;
        made.reserve(m_encoded_count + m_weeks.size() + extra);
        m_source->decode(m_encoded, m_encoded_count, made);
        made.insert(made.end(), m_weeks.begin(), m_weeks.end());
        m_weeks = std::move(made);
        m_source.reset();
        m_encoded = {};
        m_encoded_count = 0;
    }

    mutable list m_weeks;
    mutable std::shared_ptr<const encoded_weeks_source<Week>> m_source;
    mutable std::span<const std::uint8_t> m_encoded;
    mutable std::size_t m_encoded_count = 0;
};

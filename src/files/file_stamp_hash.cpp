// The part of a file's stamp that is the same on every system: when the
// file's times cannot be trusted alone, a hash of its bytes.

#include "files/file_bytes.h"
#include "files/file_stamp.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>

namespace {

// File systems keep times in ticks of up to two seconds (FAT), and most in
// coarse ticks of their own clock: a write made within the same tick as the
// stamp can leave every time as it was. A time this close to the stamp, or
// after it (another machine's clock), is no proof of anything.
constexpr std::chrono::nanoseconds unsure_within = std::chrono::seconds(3);

bool times_unsure(const file_stamp& stamp) {
    const std::int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                 std::chrono::system_clock::now().time_since_epoch())
                                 .count();
    const std::int64_t latest = std::max(stamp.modified_ns, stamp.changed_ns);
    return latest > now - unsure_within.count();
}

// FNV-1a's step over a 64-bit word, with a shift that carries the high bits
// down: fast enough to run over a large league, and no guard against anyone
// but chance.
std::uint64_t mixed(std::uint64_t hash, std::uint64_t word) {
    hash ^= word;
    hash *= 0x100000001b3ULL;
    return hash ^ (hash >> 29);
}

std::uint64_t word_at(const std::uint8_t* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

} // namespace

void file_bytes_hash::mix_block(const std::uint8_t* bytes) {
    for (std::size_t lane = 0; lane < lanes; ++lane)
        m_lanes[lane] = mixed(m_lanes[lane], word_at(bytes + lane * 8));
}

void file_bytes_hash::add(std::span<const std::uint8_t> bytes) {
    if (bytes.empty())
        return;
    m_length += bytes.size();
    if (m_partial_size > 0) {
        const std::size_t taken = std::min(block - m_partial_size, bytes.size());
        std::memcpy(m_partial.data() + m_partial_size, bytes.data(), taken);
        m_partial_size += taken;
        bytes = bytes.subspan(taken);
        if (m_partial_size < block)
            return;
        mix_block(m_partial.data());
        m_partial_size = 0;
    }
    // The lanes in locals of their own, which the compiler keeps in
    // registers: a loop over the members or an array goes through memory.
    static_assert(lanes == 4);
    auto [a, b, c, d] = m_lanes;
    std::size_t i = 0;
    for (const std::uint8_t* at = bytes.data(); i + block <= bytes.size(); i += block) {
        a = mixed(a, word_at(at + i));
        b = mixed(b, word_at(at + i + 8));
        c = mixed(c, word_at(at + i + 16));
        d = mixed(d, word_at(at + i + 24));
    }
    m_lanes = {a, b, c, d};
    m_partial_size = bytes.size() - i;
    std::memcpy(m_partial.data(), bytes.data() + i, m_partial_size);
}

std::uint64_t file_bytes_hash::value() const {
    std::uint64_t hash = m_length;
    for (std::uint64_t lane : m_lanes)
        hash = mixed(hash, lane);
    for (std::size_t i = 0; i < m_partial_size; ++i)
        hash = mixed(hash, m_partial[i]);
    return hash;
}

file_stamp stamp_of_bytes(file_stamp identity, const file_bytes_hash& bytes) {
    if (identity.exists && times_unsure(identity)) {
        identity.hashed = true;
        identity.hash = bytes.value();
    }
    return identity;
}

file_stamp stamp_of_bytes(file_stamp identity, std::span<const std::uint8_t> bytes) {
    if (!identity.exists || !times_unsure(identity))
        return identity;
    file_bytes_hash hash;
    hash.add(bytes);
    return stamp_of_bytes(std::move(identity), hash);
}

file_stamp stamp_file(const std::string& path, const file_stamp* like) {
    file_stamp stamp = file_identity(path);
    if (!stamp.exists || !(times_unsure(stamp) || (like != nullptr && like->hashed)))
        return stamp;
    file_bytes_hash hash;
    const file_result read = read_file_in_chunks(
        stamp.path, [&](std::span<const std::uint8_t> chunk) { hash.add(chunk); });
    // Unread, the stamp stays unhashed: unlike any hashed one, so a save asks.
    if (read) {
        stamp.hashed = true;
        stamp.hash = hash.value();
    }
    return stamp;
}

// The part of a file's stamp that is the same on every system: when the
// file's times cannot be trusted alone, a hash of its bytes.

#include "files/file_bytes.h"
#include "files/file_stamp.h"

#include <algorithm>
#include <chrono>
#include <cstring>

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

// FNV-1a over 64-bit words, with the tail byte by byte: fast enough to run
// over a large league, and no guard against anyone but chance.
class bytes_hash {
public:
    void add(std::span<const std::uint8_t> bytes) {
        std::size_t i = 0;
        for (; i + 8 <= bytes.size(); i += 8) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes.data() + i, 8);
            mix(word);
        }
        for (; i < bytes.size(); ++i)
            mix(bytes[i]);
        m_length += bytes.size();
    }
    std::uint64_t value() const { return m_hash ^ m_length; }

private:
    void mix(std::uint64_t value) {
        m_hash ^= value;
        m_hash *= 0x100000001b3ULL;
        m_hash ^= m_hash >> 29;
    }
    std::uint64_t m_hash = 0xcbf29ce484222325ULL;
    std::uint64_t m_length = 0;
};

} // namespace

file_stamp stamp_file(const std::string& path, const file_stamp* like) {
    file_stamp stamp = file_identity(path);
    if (!stamp.exists || !(times_unsure(stamp) || (like != nullptr && like->hashed)))
        return stamp;
    bytes_hash hash;
    const file_result read = read_file_in_chunks(
        stamp.path, [&](std::span<const std::uint8_t> chunk) { hash.add(chunk); });
    // Unread, the stamp stays unhashed: unlike any hashed one, so a save asks.
    if (read) {
        stamp.hashed = true;
        stamp.hash = hash.value();
    }
    return stamp;
}

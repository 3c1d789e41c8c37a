#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The bytes of a file read into memory, in one block that is not cleared
// before it is filled: each page of a large league is touched by the read
// alone, not first by a clearing pass. Large blocks are aligned for, and
// offered to, the system's large pages, so reading tens of megabytes costs a
// few dozen page faults rather than thousands.
class byte_buffer {
public:
    byte_buffer() noexcept = default;
    ~byte_buffer();
    byte_buffer(byte_buffer&& other) noexcept;
    byte_buffer& operator=(byte_buffer&& other) noexcept;
    byte_buffer(const byte_buffer&) = delete;
    byte_buffer& operator=(const byte_buffer&) = delete;

    const std::uint8_t* data() const noexcept { return m_data; }
    std::uint8_t* data() noexcept { return m_data; }
    std::size_t size() const noexcept { return m_size; }
    std::size_t capacity() const noexcept { return m_capacity; }
    std::span<const std::uint8_t> bytes() const noexcept { return {m_data, m_size}; }

    // Room for at least capacity bytes, keeping those there are; throws
    // std::bad_alloc when there is no memory for it.
    void reserve(std::size_t capacity);
    // The size becomes size, growing the room if needed; bytes past the old
    // size are undefined until written.
    void resize_for_fill(std::size_t size);
    // Empty, its memory given back.
    void release() noexcept;

private:
    std::uint8_t* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

/*
 * Keeps a single heap block that grows by allocating a larger one, copying the filled bytes over
 * and freeing the old one. The capacity also decides how a block is allocated and freed, so both
 * must see the same number. Moves hand the block over and leave the source empty.
 */
#include "files/byte_buffer.h"

#include "model/memory_advice.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <utility>

namespace {

// The size of a large page on the systems that offer them, and from where a
// block is worth offering.
constexpr std::size_t large_page = std::size_t(2) << 20;

std::uint8_t* allocate(std::size_t capacity) {
    if (capacity < large_page)
        return static_cast<std::uint8_t*>(::operator new(capacity));
    auto* block =
        static_cast<std::uint8_t*>(::operator new (capacity, std::align_val_t{large_page}));
    advise_large_pages(block, capacity);
    return block;
}

// capacity must be the one allocate() was given, as it alone picks the matching delete; reserve()
// stores the rounded value for this.
void free_block(std::uint8_t* block, std::size_t capacity) noexcept {
    if (capacity < large_page)
        ::operator delete(block);
    else
        ::operator delete (block, std::align_val_t{large_page});
}

} // namespace

byte_buffer::~byte_buffer() {
    release();
}

byte_buffer::byte_buffer(byte_buffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_capacity(std::exchange(other.m_capacity, 0)) {}

byte_buffer& byte_buffer::operator=(byte_buffer&& other) noexcept {
    if (this != &other) {
        release();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
    }
    return *this;
}

void byte_buffer::reserve(std::size_t capacity) {
    if (capacity <= m_capacity)
        return;
    // Whole large pages, so the last one is not split with other data.
    if (capacity > large_page - 1)
        capacity = (capacity + large_page - 1) & ~(large_page - 1);
    // A request for 3 MiB is 4 MiB by now. If this throws, the old block is untouched.
    std::uint8_t* grown = allocate(capacity);
    if (m_size > 0)
        std::memcpy(grown, m_data, m_size);
    // release() sets m_size to 0.
    const std::size_t size = m_size;
    release();
    m_data = grown;
    m_size = size;
    m_capacity = capacity;
}

void byte_buffer::resize_for_fill(std::size_t size) {
    // Doubling spares small steps a copy each: with room for 100, 101 asks for 200, but 500 for
    // 500.
    if (size > m_capacity)
        reserve(std::max(size, m_capacity * 2));
    m_size = size;
}

void byte_buffer::release() noexcept {
    if (m_data != nullptr)
        free_block(m_data, m_capacity);
    m_data = nullptr;
    m_size = 0;
    m_capacity = 0;
}

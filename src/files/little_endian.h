/*
 * Builds 16- and 32-bit integers from single bytes and splits them again by shifts, so p needs no
 * alignment. The signed forms go through the unsigned ones. Nothing checks p: it must have two or
 * four bytes behind it.
 */
#pragma once

#include <cstdint>

// Little-endian access to file bytes, independent of the host's byte order.

inline std::uint16_t load_u16_le(const std::uint8_t* p) noexcept {
    return static_cast<std::uint16_t>(p[0] | p[1] << 8);
}
inline std::uint32_t load_u32_le(const std::uint8_t* p) noexcept {
    // Each byte is widened first: one of 0x80 or more shifted by 24 as a plain int would reach the
    // sign bit.
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
inline std::int16_t load_i16_le(const std::uint8_t* p) noexcept {
    return static_cast<std::int16_t>(load_u16_le(p));
}
inline std::int32_t load_i32_le(const std::uint8_t* p) noexcept {
    return static_cast<std::int32_t>(load_u32_le(p));
}

inline void store_u16_le(std::uint8_t* p, std::uint16_t v) noexcept {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}
inline void store_u32_le(std::uint8_t* p, std::uint32_t v) noexcept {
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<std::uint8_t>(v >> (8 * i));
}
inline void store_i16_le(std::uint8_t* p, std::int16_t v) noexcept {
    store_u16_le(p, static_cast<std::uint16_t>(v));
}
inline void store_i32_le(std::uint8_t* p, std::int32_t v) noexcept {
    store_u32_le(p, static_cast<std::uint32_t>(v));
}

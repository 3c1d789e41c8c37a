/*
 * Moves shares in counted objects between holders; the holder that brings a count to zero deletes
 * the object.
 */
#include "model/smart_pointer.h"

#include <cstdio>
#include <cstdlib>

void smart_pointer_base::release() noexcept {
    // Emptied before the delete, so a destructor that reaches this holder again finds it null.
    reference_count* held = std::exchange(m_pointer, nullptr);
    if (held != nullptr && --held->m_count == 0)
        delete held;
}

void smart_pointer_base::assign(reference_count* pointer) noexcept {
    if (pointer == m_pointer)
        return;
    release();
    m_pointer = pointer;
    acquire();
}

void smart_pointer_base::take(smart_pointer_base&& other) noexcept {
    if (&other == this)
        return;
    // Both hold one object: dropping other's share leaves this one's.
    if (other.m_pointer == m_pointer) {
        other.release();
        return;
    }
    release();
    m_pointer = std::exchange(other.m_pointer, nullptr);
}

void smart_pointer_base::report_empty() noexcept {
    std::fprintf(stderr, "Assertion failed: m_pointer != NULL, file smart_pointer, line 44\n");
    std::abort();
}

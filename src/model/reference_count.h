#pragma once

#include <cstdint>

class smart_pointer_base;

// Intrusive reference count carried by every model object. A fresh object
// belongs to nobody (count 0) until the first smart pointer takes it.
class reference_count {
public:
    reference_count() noexcept = default;
    // A copy is a new object: it starts unowned, whatever the source's count.
    reference_count(const reference_count&) noexcept {}
    reference_count& operator=(const reference_count&) noexcept { return *this; }
    virtual ~reference_count() = default;

    std::uint32_t use_count() const noexcept { return m_count; }

private:
    friend class smart_pointer_base;
    std::uint32_t m_count = 0;
};

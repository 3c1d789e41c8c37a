#pragma once

#include "model/reference_count.h"

#include <utility>

// Untyped holder of one reference_count object; empty when m_pointer is null.
class smart_pointer_base {
public:
    virtual ~smart_pointer_base() { release(); }

    // Drops the held object (destroying it when this was its last holder).
    void release() noexcept;

protected:
    smart_pointer_base() noexcept = default;
    explicit smart_pointer_base(reference_count* pointer) noexcept : m_pointer(pointer) {
        acquire();
    }
    smart_pointer_base(const smart_pointer_base& other) noexcept : m_pointer(other.m_pointer) {
        acquire();
    }
    smart_pointer_base(smart_pointer_base&& other) noexcept
        : m_pointer(std::exchange(other.m_pointer, nullptr)) {}

    // Identity first: assigning the held object never destroys it.
    void assign(reference_count* pointer) noexcept;
    void take(smart_pointer_base&& other) noexcept;

    // Always checked, also in optimised builds: an empty dereference is a bug.
    // Inline, as every dereference passes here; the report is not.
    void check_not_empty() const noexcept {
        if (m_pointer == nullptr) [[unlikely]]
            report_empty();
    }
    [[noreturn]] static void report_empty() noexcept;

    reference_count* m_pointer = nullptr;

private:
    void acquire() noexcept {
        if (m_pointer != nullptr)
            ++m_pointer->m_count;
    }
};

template <class T> class smart_pointer : public smart_pointer_base {
public:
    smart_pointer() noexcept = default;
    smart_pointer(T* pointer) noexcept : smart_pointer_base(pointer) {}
    smart_pointer(const smart_pointer& other) noexcept = default;
    smart_pointer(smart_pointer&& other) noexcept = default;
    ~smart_pointer() override = default;

    smart_pointer& operator=(const smart_pointer& other) noexcept {
        assign(other.m_pointer);
        return *this;
    }
    smart_pointer& operator=(smart_pointer&& other) noexcept {
        take(std::move(other));
        return *this;
    }
    smart_pointer& operator=(T* pointer) noexcept {
        assign(pointer);
        return *this;
    }

    T* get() const noexcept { return static_cast<T*>(m_pointer); }
    T* operator->() const noexcept {
        check_not_empty();
        return get();
    }
    T& operator*() const noexcept {
        check_not_empty();
        return *get();
    }
    explicit operator bool() const noexcept { return m_pointer != nullptr; }

    // Identity, never contents.
    friend bool operator==(const smart_pointer& a, const smart_pointer& b) noexcept {
        return a.m_pointer == b.m_pointer;
    }
};

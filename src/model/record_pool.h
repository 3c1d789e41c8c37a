#pragma once

#include "model/memory_advice.h"

#include <cstddef>
#include <new>

// Storage for model records that come and go by the million (the weekly
// history records): carved from large blocks, and a freed record's room kept
// for the next record of the same size, so making or dropping one is a few
// instructions instead of a call to the general heap, with no header per
// record. Blocks are kept for the life of the process and reused by the
// records of the next league. Each thread carves and keeps its own; a record
// may be freed on any thread.
//
// A class takes it with
//   static void* operator new(std::size_t size) { return record_pool<Record>::allocate(size); }
//   static void operator delete(void* p, std::size_t size) { record_pool<Record>::free(p, size); }
#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool under_address_sanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool under_address_sanitizer = true;
#else
inline constexpr bool under_address_sanitizer = false;
#endif
#else
inline constexpr bool under_address_sanitizer = false;
#endif

template <class Record> class record_pool {
public:
    static void* allocate(std::size_t size) {
        // A class derived from Record is larger: the general heap serves it.
        // So does every record under the address sanitizer, which must see
        // each record's life to catch a use after its end.
        if (size != sizeof(Record) || under_address_sanitizer)
            return ::operator new(size);
        state& s = m_state;
        if (s.free_list != nullptr) {
            free_slot* slot = s.free_list;
            s.free_list = slot->next;
            return slot;
        }
        if (s.left == 0) {
            s.next = static_cast<std::byte*>(
                ::operator new(block_bytes, std::align_val_t{block_bytes}));
            advise_large_pages(s.next, block_bytes);
            s.left = block_records;
        }
        void* p = s.next;
        s.next += slot_size;
        --s.left;
        return p;
    }

    static void free(void* p, std::size_t size) noexcept {
        if (p == nullptr)
            return;
        if (size != sizeof(Record) || under_address_sanitizer) {
            ::operator delete(p);
            return;
        }
        state& s = m_state;
        auto* slot = static_cast<free_slot*>(p);
        slot->next = s.free_list;
        s.free_list = slot;
    }

private:
    struct free_slot {
        free_slot* next;
    };
    static constexpr std::size_t alignment = alignof(Record) > alignof(free_slot)
                                                 ? alignof(Record)
                                                 : alignof(free_slot);
    static constexpr std::size_t slot_size =
        ((sizeof(Record) > sizeof(free_slot) ? sizeof(Record) : sizeof(free_slot)) +
         (alignment - 1)) &
        ~(alignment - 1);
    static_assert(alignment <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
    // One large page a block, where the system has them: a league of tens of
    // thousands of records then costs a few page faults, not thousands.
    static constexpr std::size_t block_bytes = std::size_t{2} << 20;
    static constexpr std::size_t block_records = block_bytes / slot_size;

    struct state {
        free_slot* free_list = nullptr;
        std::byte* next = nullptr;
        std::size_t left = 0;
    };
    static thread_local state m_state;
};

template <class Record>
thread_local typename record_pool<Record>::state record_pool<Record>::m_state;

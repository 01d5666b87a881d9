#pragma once

#include <cstddef>
#include <memory>
#include <new>

// Memory of zero bytes for large plain values, from pages that cost nothing until first written.
// On Linux the block is mapped on its own, aligned to and rounded up to whole huge pages, and
// advised to use them: on a virtual machine each first write of a small page costs tens of
// microseconds, and a grid of the largest density spans hundreds of them. Elsewhere it is calloc.

// Nullptr when the memory cannot be had.
[[nodiscard]] void* allocateZeroPages(std::size_t bytes);
// Gives back a block of allocateZeroPages, of the same size; nullptr is ignored.
void freeZeroPages(void* memory, std::size_t bytes);

// An allocator for the large lists a scene keeps from paint to paint: a block of at least
// LargeBytes comes from allocateZeroPages, a smaller one from the standard allocator.
template <class T> struct ZeroPageAllocator {
    using value_type = T;
    static constexpr std::size_t LargeBytes = std::size_t(128) << 10;

    ZeroPageAllocator() = default;
    template <class U> ZeroPageAllocator(const ZeroPageAllocator<U>&) {}

    [[nodiscard]] T* allocate(std::size_t n) {
        if (n * sizeof(T) < LargeBytes)
            return std::allocator<T>().allocate(n);
        void* memory = allocateZeroPages(n * sizeof(T));
        if (memory == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* p, std::size_t n) {
        if (n * sizeof(T) < LargeBytes)
            std::allocator<T>().deallocate(p, n);
        else
            freeZeroPages(p, n * sizeof(T));
    }
    template <class U> bool operator==(const ZeroPageAllocator<U>&) const { return true; }
    template <class U> bool operator!=(const ZeroPageAllocator<U>&) const { return false; }
};

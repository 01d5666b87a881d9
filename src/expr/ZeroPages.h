#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>

// Memory of zero bytes for large plain values, from pages that cost nothing until first written.
// On Linux the block is mapped on its own, aligned to and rounded up to whole huge pages, and
// advised to use them: on a virtual machine each first write of a small page costs tens of
// microseconds, and a grid of the largest density spans hundreds of them. Elsewhere it is calloc.

// Nullptr when the memory cannot be had.
[[nodiscard]] void* allocateZeroPages(std::size_t bytes);
// Gives back a block of allocateZeroPages, of the same size; nullptr is ignored.
void freeZeroPages(void* memory, std::size_t bytes);

// One block of allocateZeroPages handed out in consecutive parts, which live as long as the
// block. The scene's grids and lists come from one block: each block begins on a huge page of its
// own, whose first write zeroes all of it, and separate blocks left most of those pages unused.
class ZeroPageBlock {
public:
    // Throws std::bad_alloc when the memory cannot be had.
    explicit ZeroPageBlock(std::size_t bytes);
    ~ZeroPageBlock();
    ZeroPageBlock(const ZeroPageBlock&) = delete;
    ZeroPageBlock& operator=(const ZeroPageBlock&) = delete;

    // The next bytes of the block, aligned to a cache line; nullptr when too few are left.
    [[nodiscard]] void* Take(std::size_t bytes);
    // The same for a part the block was sized for: std::bad_alloc when too few are left.
    [[nodiscard]] void* TakeSizedFor(std::size_t bytes);
    [[nodiscard]] bool Holds(const void* memory) const;

private:
    unsigned char* memory_;
    std::size_t size_;
    std::size_t used_ = 0;
};

// An allocator for large lists kept from one use to the next (a scene's lists from paint to
// paint, the equation's outcomes from grid to grid): a block of at least LargeBytes comes from
// the ZeroPageBlock given, while it has room, else from allocateZeroPages; a smaller one from
// the standard allocator. Memory of the block is given back with the block.
template <class T> struct ZeroPageAllocator {
    using value_type = T;
    // The lists move with their memory: a swap or a move hands over the block with it. A copy
    // keeps its own allocator, so it never takes memory from another scene's block.
    using propagate_on_container_swap = std::true_type;
    using propagate_on_container_move_assignment = std::true_type;
    static constexpr std::size_t LargeBytes = std::size_t(128) << 10;

    ZeroPageAllocator() = default;
    explicit ZeroPageAllocator(ZeroPageBlock* block) : Block(block) {}
    template <class U> ZeroPageAllocator(const ZeroPageAllocator<U>& other) : Block(other.Block) {}

    // A copy of a list takes memory of its own, so it may outlive the scene.
    [[nodiscard]] ZeroPageAllocator select_on_container_copy_construction() const { return {}; }

    [[nodiscard]] T* allocate(std::size_t n) {
        if (n * sizeof(T) < LargeBytes)
            return std::allocator<T>().allocate(n);
        void* memory = Block != nullptr ? Block->Take(n * sizeof(T)) : nullptr;
        if (memory == nullptr)
            memory = allocateZeroPages(n * sizeof(T));
        if (memory == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* p, std::size_t n) {
        if (n * sizeof(T) < LargeBytes)
            std::allocator<T>().deallocate(p, n);
        else if (Block == nullptr || !Block->Holds(p))
            freeZeroPages(p, n * sizeof(T));
    }
    template <class U> bool operator==(const ZeroPageAllocator<U>& other) const {
        return Block == other.Block;
    }
    template <class U> bool operator!=(const ZeroPageAllocator<U>& other) const {
        return Block != other.Block;
    }

    ZeroPageBlock* Block = nullptr;
};

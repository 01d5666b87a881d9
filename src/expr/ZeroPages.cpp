#include "expr/ZeroPages.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>

namespace {

constexpr std::size_t HugePage = std::size_t(2) << 20;

std::size_t wholeHugePages(std::size_t bytes) {
    return (bytes + HugePage - 1) / HugePage * HugePage;
}

} // namespace

void* allocateZeroPages(std::size_t bytes) {
    const std::size_t size = wholeHugePages(bytes);
    // Mapped with a huge page of room, so that an aligned start lies inside; the rest is given
    // back at once.
    void* mapped =
        mmap(nullptr, size + HugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto start = std::uintptr_t(mapped);
    const std::uintptr_t aligned = (start + HugePage - 1) / HugePage * HugePage;
    if (aligned > start)
        munmap(mapped, aligned - start);
    const std::uintptr_t end = start + size + HugePage;
    if (end > aligned + size)
        munmap(reinterpret_cast<void*>(aligned + size), end - (aligned + size));
#ifdef MADV_HUGEPAGE
    // Advice only: a refusal leaves the block on small pages, zero all the same.
    (void)madvise(reinterpret_cast<void*>(aligned), size, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void*>(aligned);
}

void freeZeroPages(void* memory, std::size_t bytes) {
    if (memory != nullptr)
        munmap(memory, wholeHugePages(bytes));
}

#else

void* allocateZeroPages(std::size_t bytes) {
    return std::calloc(1, bytes);
}

void freeZeroPages(void* memory, std::size_t) {
    std::free(memory);
}

#endif

namespace {

constexpr std::size_t CacheLine = 64;

} // namespace

ZeroPageBlock::ZeroPageBlock(std::size_t bytes)
    : memory_(static_cast<unsigned char*>(allocateZeroPages(bytes))), size_(bytes) {
    if (memory_ == nullptr)
        throw std::bad_alloc();
}

ZeroPageBlock::~ZeroPageBlock() {
    freeZeroPages(memory_, size_);
}

void* ZeroPageBlock::Take(std::size_t bytes) {
    const std::size_t start = (used_ + CacheLine - 1) / CacheLine * CacheLine;
    if (start > size_ || bytes > size_ - start)
        return nullptr;
    used_ = start + bytes;
    return memory_ + start;
}

void* ZeroPageBlock::TakeSizedFor(std::size_t bytes) {
    void* memory = Take(bytes);
    if (memory == nullptr)
        throw std::bad_alloc();
    return memory;
}

bool ZeroPageBlock::Holds(const void* memory) const {
    const auto p = std::uintptr_t(memory);
    const auto start = std::uintptr_t(memory_);
    return p >= start && p - start < size_;
}

#pragma once

#include "expr/ZeroPages.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <type_traits>

// The values of the two grids of a scene, [g][i][j], each Size x Size, on the heap.
//
// The memory comes as fresh pages that read as zero without being written (allocateZeroPages): a
// page costs something only when a point on it is first written.
// Zeroing it here instead would touch every page of both grids, most of which a scene at the
// start-up densities never uses, and that alone took longer than a whole orvex-cli integrate.
// So T must be a plain value whose defaults are all zero bytes, as TSample and TProjPoint are.
// A pair may also live in a block shared with other values of the same owner; a copy always has
// memory of its own.
template <class T, int Size> class GridPair {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "grid values are plain values, made as zero bytes");

public:
    using Plane = T[Size][Size];

    static constexpr std::size_t Bytes = 2 * sizeof(Plane);

    GridPair() : planes_(allocate()) {}
    explicit GridPair(ZeroPageBlock& block)
        : planes_(static_cast<Plane*>(block.TakeSizedFor(Bytes)), Free{false}) {}
    GridPair(const GridPair& other) : planes_(allocate()) { copyFrom(other); }
    GridPair& operator=(const GridPair& other) {
        if (this != &other)
            copyFrom(other);
        return *this;
    }

    Plane& operator[](int g) { return planes_[g]; }
    const Plane& operator[](int g) const { return planes_[g]; }

private:
    struct Free {
        bool Owned = true;
        void operator()(Plane* planes) const {
            if (Owned)
                freeZeroPages(planes, Bytes);
        }
    };

    static Plane* allocate() {
        void* memory = allocateZeroPages(Bytes);
        if (memory == nullptr)
            throw std::bad_alloc();
        return static_cast<Plane*>(memory);
    }
    void copyFrom(const GridPair& other) { std::memcpy(planes_.get(), other.planes_.get(), Bytes); }

    std::unique_ptr<Plane[], Free> planes_;
};

#pragma once

#include "expr/Extended.h"

#include <array>
#include <cstdint>
#include <cstring>

// The last results of one pure computation (a function of the language, or a power), kept by the
// exact bits of its arguments. Sampling a grid computes a function of x alone, or of y alone,
// with the same argument again and again; a remembered result is the one the computation gave,
// fault included, so nothing changes but the time. Signed zeros and NaNs with other payloads are
// other arguments. It holds while the rounding mode stays the default, as the whole engine
// assumes.
class ResultMemo {
public:
    struct Entry {
        Extended a = 0;
        Extended b = 0;
        Extended result = 0;
        int32_t fault = 0;
        bool used = false;
    };

    // The remembered entry for (a, b), if there is one.
    [[nodiscard]] const Entry* Find(Extended a, Extended b) const {
        const std::size_t home = slot(a, b);
        for (std::size_t k = 0; k < probes; ++k) {
            const Entry& e = entries_[(home + k) & mask];
            if (!e.used)
                return nullptr;
            if (sameBits(e.a, a) && sameBits(e.b, b))
                return &e;
        }
        return nullptr;
    }

    // Keeps a result in a free place near its slot, or in the slot itself when all are taken.
    void Remember(Extended a, Extended b, Extended result, int32_t fault) {
        const std::size_t home = slot(a, b);
        std::size_t place = home;
        for (std::size_t k = 0; k < probes; ++k)
            if (!entries_[(home + k) & mask].used) {
                place = (home + k) & mask;
                break;
            }
        entries_[place] = {a, b, result, fault, true};
    }

private:
    // A grid axis has at most 100 points: room for all of them, found within a few places of
    // their slot.
    static constexpr int slotBits = 8;
    static constexpr std::size_t mask = (std::size_t(1) << slotBits) - 1;
    static constexpr std::size_t probes = 4;

    // Sign, exponent and significand: the first 10 bytes of the 80-bit format.
    struct Bits {
        uint64_t significand;
        uint16_t signAndExponent;
    };
    static Bits bitsOf(Extended v) {
        Bits b{};
        std::memcpy(&b.significand, &v, sizeof b.significand);
        std::memcpy(&b.signAndExponent, reinterpret_cast<const char*>(&v) + 8,
                    sizeof b.signAndExponent);
        return b;
    }
    static bool sameBits(Extended u, Extended v) {
        const Bits x = bitsOf(u);
        const Bits y = bitsOf(v);
        return x.significand == y.significand && x.signAndExponent == y.signAndExponent;
    }
    static std::size_t slot(Extended a, Extended b) {
        const Bits x = bitsOf(a);
        const Bits y = bitsOf(b);
        uint64_t h = x.significand ^ (uint64_t(x.signAndExponent) << 48);
        h = (h ^ (h >> 29)) * 0xbf58476d1ce4e5b9ULL;
        h ^= y.significand + (uint64_t(y.signAndExponent) << 32);
        h = (h ^ (h >> 32)) * 0x94d049bb133111ebULL;
        return std::size_t(h >> (64 - slotBits));
    }

    std::array<Entry, std::size_t(1) << slotBits> entries_{};
};

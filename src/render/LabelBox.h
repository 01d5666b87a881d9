#pragma once

#include <cstdint>

// The pixels [Left, Right) x [Top, Bottom) that a text or a group of texts of the picture covers.
struct LabelBox {
    int32_t Left = 0;
    int32_t Top = 0;
    int32_t Right = 0;
    int32_t Bottom = 0;
};

[[nodiscard]] inline bool overlap(const LabelBox& a, const LabelBox& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

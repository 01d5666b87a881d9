#pragma once

#include "surface/Rgb.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A bitmap of 8 bits per pixel with a 256-colour palette, as the icon strips use them.
// Pixels are stored row by row from the top, one palette index each.
struct Picture {
    int32_t Width = 0;
    int32_t Height = 0;
    std::array<Rgb, 256> Palette{};
    std::vector<uint8_t> Indices;

    Rgb At(int32_t x, int32_t y) const {
        return Palette[Indices[size_t(y) * size_t(Width) + size_t(x)]];
    }
};

// Where named pictures come from (the program's resources, or a test's own table).
class PictureSource {
public:
    virtual ~PictureSource() = default;
    // The picture of that name; an empty picture (0 x 0) when there is none.
    virtual Picture Load(const std::string& name) const = 0;
};

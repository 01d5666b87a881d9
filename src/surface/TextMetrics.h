#pragma once

#include <cstdint>
#include <string>

// How the text of a canvas is measured, and in which font it is meant to be shown. A vector
// canvas takes it from the raster side so that both lay out text on the same pixels.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual int32_t TextWidth(const std::string& text) const = 0;
    virtual int32_t TextHeight(const std::string& text) const = 0;
    // From the top of a line of text down to its baseline, in pixels.
    virtual int32_t Ascent() const = 0;
    virtual std::string FontFamily() const = 0;
    virtual int32_t FontPixelSize() const = 0;
};

#pragma once

#include "surface/Rgb.h"

#include <cstdint>
#include <string>

// Small writers of SVG attribute values.

// "#rrggbb", lower case.
[[nodiscard]] std::string svgColor(Rgb c);
// The text with the five XML special characters replaced by entities.
[[nodiscard]] std::string escapeXml(const std::string& text);
// Half of the integer, written as an integer or with ".5" ("-1.5", "3", "0.5").
[[nodiscard]] std::string halfOf(int64_t twice);

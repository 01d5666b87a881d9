#pragma once

#include "surface/Picture.h"

#include <cstdint>
#include <string>
#include <vector>

// A complete PNG file of the picture (8-bit RGB, no compression: the icons are tiny, and
// this keeps the drawing layer free of any image library). An empty picture gives no bytes.
[[nodiscard]] std::vector<uint8_t> encodePng(const Picture& picture);

// Standard base64 with padding, as data URIs want it.
[[nodiscard]] std::string encodeBase64(const std::vector<uint8_t>& bytes);

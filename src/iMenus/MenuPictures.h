#pragma once

#include "surface/Picture.h"

#include <cstdint>
#include <string>

// What both icon strips share: loading a picture when there is a source, and the hit test of
// one icon.

// The named picture, or an empty one when the menu was made without a source.
[[nodiscard]] Picture loadPicture(const PictureSource* source, const std::string& name);

// Whether (x, y) lies on the icon whose top-left corner is (left, top). Differences are taken
// in 64 bits so that far-off points cannot wrap onto an icon.
[[nodiscard]] bool iconContains(int32_t left, int32_t top, const Picture& icon, int32_t x,
                                int32_t y);

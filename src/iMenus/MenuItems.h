#pragma once

#include <cstdint>

// Items of the left strip, in the order they are added at start-up.
enum SideItem : int32_t { smRender = 0, smScale = 1, smCenter = 2, smAbout = 3 };
// Items of the right strip.
enum ViewItem : int32_t { viXY = 0, viYZ = 1, viXZ = 2 };

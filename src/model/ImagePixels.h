#pragma once

#include "expr/Extended.h"
#include "model/SceneState.h"

#include <cstdint>

// On a screen of high density the graph image has PixelRatio image pixels per logical pixel, and
// the whole picture is drawn that much larger: the image, and with it the scale, the eye's
// distance and every length the picture is laid out in (the base's axes, the focal length of the
// perspective, the reach of a handle). Lines stay one image pixel wide, so they are as fine as
// the screen allows. At a ratio of 1 every result here is the logical length itself, exactly.

// Sets the graph image's size in image pixels for a graph of width x height logical pixels at
// the given ratio (rounded to whole pixels), and the ratio. Rescales nothing.
void sizeGraphImage(SceneState& s, int32_t width, int32_t height, double ratio);

// A length of the picture, in image pixels, for the extended arithmetic of the projection.
[[nodiscard]] inline Extended imageLength(const SceneState& s, int32_t logicalPixels) {
    return Extended(logicalPixels) * Extended(s.PixelRatio);
}

// A length of the picture in whole image pixels (rounded).
[[nodiscard]] int32_t imagePixels(const SceneState& s, int32_t logicalPixels);

// A mouse movement of the given image pixels as logical pixels, cut toward zero: the drag rules
// count logical pixels, so a drag turns and scales the view as far at every ratio.
[[nodiscard]] int64_t dragPixels(const SceneState& s, int64_t imagePixels);

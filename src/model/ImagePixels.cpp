/*
 * Sets the graph image's size and converts lengths between logical and image pixels by the scene's
 * PixelRatio.
 */
#include "model/ImagePixels.h"

#include "surface/PixelRatio.h"

#include <cmath>

void sizeGraphImage(SceneState& s, int32_t width, int32_t height, double ratio) {
    s.PixelRatio = ratio;
    s.GraphWidth = scaledPixels(width, ratio);
    s.GraphHeight = scaledPixels(height, ratio);
}

int32_t imagePixels(const SceneState& s, int32_t logicalPixels) {
    return scaledPixels(logicalPixels, s.PixelRatio);
}

int64_t dragPixels(const SceneState& s, int64_t imagePixels) {
    if (s.PixelRatio == 1)
        return imagePixels;
    // At ratio 2, a move of 3 image pixels gives 1 and one of -3 gives -1.
    return int64_t(std::trunc(double(imagePixels) / s.PixelRatio));
}

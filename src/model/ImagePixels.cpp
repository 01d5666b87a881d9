#include "model/ImagePixels.h"

#include "surface/PixelRatio.h"

#include <cmath>

void SizeGraphImage(SceneState& s, int32_t width, int32_t height, double ratio) {
    s.PixelRatio = ratio;
    s.GraphWidth = ScaledPixels(width, ratio);
    s.GraphHeight = ScaledPixels(height, ratio);
}

int32_t ImagePixels(const SceneState& s, int32_t logicalPixels) {
    return ScaledPixels(logicalPixels, s.PixelRatio);
}

int64_t DragPixels(const SceneState& s, int64_t imagePixels) {
    if (s.PixelRatio == 1)
        return imagePixels;
    return int64_t(std::trunc(double(imagePixels) / s.PixelRatio));
}

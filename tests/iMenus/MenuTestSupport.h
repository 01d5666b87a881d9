#pragma once

#include "FakePictures.h"
#include "support/RecordingCanvas.h"

#include <string>
#include <vector>

// The bitmaps drawn, as "NAME@x,y", in drawing order.
inline std::vector<std::string> bitmapsDrawn(const RecordingCanvas& canvas) {
    std::vector<std::string> out;
    for (const CanvasRecord& r : canvas.Of(CanvasOp::Bitmap))
        out.push_back(FakePictures::NameOf(r.Drawn) + "@" + std::to_string(r.X1()) + "," +
                      std::to_string(r.Y1()));
    return out;
}

using Names = std::vector<std::string>;

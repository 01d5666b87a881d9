#pragma once

#include "cli/PicturePainter.h"

// The painting of render (a PaintPictureFn). Makes the QGuiApplication that fonts need when
// the process has none and the picture has text.
[[nodiscard]] std::string PaintScenePicture(SceneState& s, PictureType type);

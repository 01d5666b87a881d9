#pragma once

#include <QFont>

// The faces that canvases write text in, 11 pixels high and drawn without antialiasing; on a
// screen of high density r times as high (in device pixels), for canvases made r times larger. Each
// comes from the system's fonts (Debian's fonts-dejavu-core and fonts-liberation); when
// fontconfig does not list it, its file is registered from its Debian location, so text measures
// the same on every machine that has the packages.
//
// Fonts need a QGuiApplication (offscreen is enough) to exist before the first call.

// The font of the graph and of every other canvas, on screen and in exported pictures: DejaVu
// Sans.
[[nodiscard]] QFont canvasFont(double pixelRatio = 1);

// The captions of the left strip: Liberation Sans, the window's own face, narrow enough for a
// caption to fit beside its icon in the 100-pixel strip.
[[nodiscard]] QFont captionFont(double pixelRatio = 1);

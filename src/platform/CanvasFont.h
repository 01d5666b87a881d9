#pragma once

#include <QFont>

// The one font of every canvas, on screen and in exported pictures: DejaVu Sans at 11 pixels,
// drawn without antialiasing. The face comes from the system's fonts (Debian's
// fonts-dejavu-core); when fontconfig does not list it, the font file is registered from its
// Debian location, so text measures the same on every machine that has the package.
//
// Fonts need a QGuiApplication (offscreen is enough) to exist before the first call.
[[nodiscard]] QFont canvasFont();

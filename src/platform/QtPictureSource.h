#pragma once

#include "surface/Picture.h"

#include <QImage>

// The icon bitmaps compiled into the program ("REN", "RENS", ..., "XZS"), as 8-bit pictures
// with a 256-colour palette.
class QtPictureSource : public PictureSource {
public:
    QtPictureSource();
    Picture Load(const std::string& name) const override;
};

// The image as an 8-bit picture: each distinct colour gets a palette entry in order of first
// appearance, unused entries are black. An image of more than 256 colours is reduced by Qt.
[[nodiscard]] Picture toPicture(const QImage& image);

#pragma once

#include "surface/Picture.h"

#include <QImage>

// The icon bitmaps compiled into the program ("REN", "RENS", ..., "XZS"), as 8-bit pictures
// with a 256-colour palette. At a pixel ratio above 1 (a screen of high density) each picture is
// ratio times its size: the twin drawn at twice the size ("REN@2x"), resized when the ratio is
// not 2.
class QtPictureSource : public PictureSource {
public:
    explicit QtPictureSource(double pixelRatio = 1);
    Picture Load(const std::string& name) const override;

private:
    double pixelRatio_;
};

// The image as an 8-bit picture: each distinct colour gets a palette entry in order of first
// appearance, unused entries are black. An image of more than 256 colours is reduced by Qt.
[[nodiscard]] Picture toPicture(const QImage& image);

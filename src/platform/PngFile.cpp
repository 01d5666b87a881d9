#include "platform/PngFile.h"

#include <QImageWriter>

bool writePng(const QImage& image, const QString& path) {
    QImageWriter writer(path, "png");
    return writer.write(image);
}

#include "platform/QtPictureSource.h"

#include "surface/PixelRatio.h"

#include <QHash>
#include <QString>

namespace {

const char* const IconFolder = ":/orvex/icons/";

// Palette indices for an image of at most 256 colours, or false when it has more.
bool indexColours(const QImage& rgb, Picture& picture) {
    QHash<QRgb, uint8_t> indexOf;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb colour = rgb.pixel(x, y) | 0xFF000000u;
            auto found = indexOf.constFind(colour);
            if (found == indexOf.constEnd()) {
                if (indexOf.size() == 256)
                    return false;
                const auto index = uint8_t(indexOf.size());
                picture.Palette[index] = {uint8_t(qRed(colour)), uint8_t(qGreen(colour)),
                                          uint8_t(qBlue(colour))};
                found = indexOf.insert(colour, index);
            }
            picture.Indices.push_back(found.value());
        }
    }
    return true;
}

void takeQtPalette(const QImage& image, Picture& picture) {
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const QVector<QRgb> table = indexed.colorTable();
    for (int i = 0; i < table.size() && i < 256; ++i)
        picture.Palette[size_t(i)] = {uint8_t(qRed(table[i])), uint8_t(qGreen(table[i])),
                                      uint8_t(qBlue(table[i]))};
    picture.Indices.clear();
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x)
            picture.Indices.push_back(uint8_t(indexed.pixelIndex(x, y)));
}

QImage iconImage(const std::string& name) {
    return QImage(QString::fromUtf8(IconFolder) + QString::fromStdString(name) + ".xpm");
}

// The picture for a screen of high density: the large twin, brought to the size the ratio asks.
QImage denseIconImage(const std::string& name, double pixelRatio) {
    const QImage normal = iconImage(name);
    if (normal.isNull())
        return normal;
    const QSize size(scaledPixels(normal.width(), pixelRatio),
                     scaledPixels(normal.height(), pixelRatio));
    const QImage twin = iconImage(name + "@2x");
    if (twin.size() == size)
        return twin;
    // Indexed pictures are resampled in full colour.
    if (twin.isNull())
        return normal.convertToFormat(QImage::Format_RGB32)
            .scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return twin.convertToFormat(QImage::Format_RGB32)
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QtPictureSource::QtPictureSource(double pixelRatio) : pixelRatio_(pixelRatio) {
    // The icons live in a static library; this makes sure its resource table is registered in
    // every program that uses pictures, whatever the linker kept.
    Q_INIT_RESOURCE(orvex_icons);
}

Picture QtPictureSource::Load(const std::string& name) const {
    const QImage image = pixelRatio_ == 1 ? iconImage(name) : denseIconImage(name, pixelRatio_);
    if (image.isNull())
        return {};
    return toPicture(image);
}

Picture toPicture(const QImage& image) {
    Picture picture;
    picture.Width = image.width();
    picture.Height = image.height();
    picture.Indices.reserve(size_t(image.width()) * size_t(image.height()));
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    if (!indexColours(rgb, picture)) {
        picture.Palette = {};
        takeQtPalette(rgb, picture);
    }
    return picture;
}

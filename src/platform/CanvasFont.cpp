#include "platform/CanvasFont.h"

#include "surface/PixelRatio.h"

#include <QFontDatabase>
#include <QString>

namespace {

constexpr int PixelSize = 11; // the size of a classic 8-point interface font

void registerFamily(const QString& family, const char* debianFile) {
    if (!QFontDatabase::hasFamily(family))
        QFontDatabase::addApplicationFont(QString::fromUtf8(debianFile));
}

QFont aliasedFont(const QString& family, double pixelRatio) {
    QFont font(family);
    font.setPixelSize(scaledPixels(PixelSize, pixelRatio));
    font.setStyleHint(QFont::SansSerif);
    // Aliased like every other drawing, so text pixels are exactly the font colour.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setKerning(false);
    // Hinted advances are whole pixels, so glyphs stand at even distances. Unhinted ones are
    // fractions, and rounding each glyph's position to a pixel spaces letters unevenly.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

QFont canvasFont(double pixelRatio) {
    static const QString family = [] {
        const QString name = QStringLiteral("DejaVu Sans");
        registerFamily(name, "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        return name;
    }();
    return aliasedFont(family, pixelRatio);
}

QFont captionFont(double pixelRatio) {
    static const QString family = [] {
        const QString name = QStringLiteral("Liberation Sans");
        registerFamily(name, "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf");
        return name;
    }();
    return aliasedFont(family, pixelRatio);
}

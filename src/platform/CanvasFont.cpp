#include "platform/CanvasFont.h"

#include <QFontDatabase>
#include <QString>

namespace {

const QString Family = QStringLiteral("DejaVu Sans");
constexpr int PixelSize = 11; // the size of a classic 8-point interface font
const char* const DebianFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

void registerFamilyOnce() {
    static const bool registered = [] {
        if (!QFontDatabase::hasFamily(Family))
            QFontDatabase::addApplicationFont(QString::fromUtf8(DebianFontFile));
        return true;
    }();
    (void)registered;
}

} // namespace

QFont canvasFont() {
    registerFamilyOnce();
    QFont font(Family);
    font.setPixelSize(PixelSize);
    font.setStyleHint(QFont::SansSerif);
    // Aliased like every other drawing, so text pixels are exactly the font colour.
    font.setStyleStrategy(QFont::NoAntialias);
    font.setKerning(false);
    return font;
}

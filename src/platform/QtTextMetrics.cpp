#include "platform/QtTextMetrics.h"

#include "platform/CanvasFont.h"

#include <QString>

QtTextMetrics::QtTextMetrics() : QtTextMetrics(canvasFont()) {}

QtTextMetrics::QtTextMetrics(const QFont& font) : font_(font), metrics_(font) {}

int32_t QtTextMetrics::TextWidth(const std::string& text) const {
    return metrics_.horizontalAdvance(QString::fromStdString(text));
}

int32_t QtTextMetrics::TextHeight(const std::string&) const {
    return metrics_.height();
}

int32_t QtTextMetrics::Ascent() const {
    return metrics_.ascent();
}

std::string QtTextMetrics::FontFamily() const {
    return font_.family().toStdString();
}

int32_t QtTextMetrics::FontPixelSize() const {
    return font_.pixelSize();
}

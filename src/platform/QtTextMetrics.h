#pragma once

#include "surface/TextMetrics.h"

#include <QFont>
#include <QFontMetrics>

// The text measure of the Qt canvas, for canvases that must lay text out on the same pixels
// (the SVG export). Needs a QGuiApplication.
class QtTextMetrics : public TextMetrics {
public:
    QtTextMetrics();
    explicit QtTextMetrics(const QFont& font);

    int32_t TextWidth(const std::string& text) const override;
    int32_t TextHeight(const std::string& text) const override;
    int32_t Ascent() const override;
    std::string FontFamily() const override;
    int32_t FontPixelSize() const override;

private:
    QFont font_;
    QFontMetrics metrics_;
};

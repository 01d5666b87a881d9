#pragma once

#include <QRect>
#include <QRgb>
#include <QString>
#include <vector>

// A label of an exported SVG: its opaque box and the colours of box and text.
struct LabelBox {
    QRect box;
    QRgb fill;
    QRgb ink;
};

// The labels of an SVG document as the SVG canvas writes them, one per text element, in
// drawing order.
[[nodiscard]] std::vector<LabelBox> readLabelBoxes(const QString& svgDocument);

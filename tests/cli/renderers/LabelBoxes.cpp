#include "LabelBoxes.h"

#include <QRegularExpression>

namespace {

QRgb hexColor(const QString& digits) {
    return qRgb(digits.mid(0, 2).toInt(nullptr, 16), digits.mid(2, 2).toInt(nullptr, 16),
                digits.mid(4, 2).toInt(nullptr, 16));
}

} // namespace

std::vector<LabelBox> readLabelBoxes(const QString& svgDocument) {
    static const QRegularExpression label(
        R"re(<g><rect x="(-?\d+)" y="(-?\d+)" width="(\d+)" height="(\d+)" fill="#([0-9a-f]{6})"/>)re"
        R"re(<text [^>]*fill="#([0-9a-f]{6})")re");
    std::vector<LabelBox> labels;
    for (auto match = label.globalMatch(svgDocument); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        labels.push_back({QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                                m.captured(4).toInt()),
                          hexColor(m.captured(5)), hexColor(m.captured(6))});
    }
    return labels;
}

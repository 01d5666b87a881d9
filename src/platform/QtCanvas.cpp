#include "platform/QtCanvas.h"

#include "platform/CanvasFont.h"
#include "platform/FarClip.h"
#include "platform/HugePages.h"
#include "platform/RasterRules.h"
#include "platform/ScanEllipse.h"

#include <QPainter>
#include <QPolygon>
#include <QPolygonF>
#include <QString>
#include <algorithm>

namespace {

// Room around the image inside which QPainter gets coordinates as they are. Anything drawn
// there is invisible, so it is wide enough for a widened pen's end caps to fall outside too.
constexpr long double ClipMargin = 1024;

ClipPoint toClip(CanvasPoint p) {
    return {static_cast<long double>(p.X), static_cast<long double>(p.Y)};
}

QColor toQColor(Rgb c) {
    return QColor(c.R, c.G, c.B);
}

QRgb toQRgb(Rgb c) {
    return qRgb(c.R, c.G, c.B);
}

int32_t effectiveWidth(int32_t penWidth) {
    return std::max(1, penWidth);
}

ClipRect clipRectFor(const QImage& image, int32_t penWidth) {
    const long double margin = ClipMargin + effectiveWidth(penWidth);
    return {-margin, -margin, image.width() - 1 + margin, image.height() - 1 + margin};
}

bool inside(const ClipRect& r, long double x, long double y) {
    return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom;
}

// The half-open span [from, to) cut to [0, limit), in 64 bits so that no int32 end overflows.
struct Range {
    int64_t From;
    int64_t To;
    bool empty() const { return From >= To; }
};

Range cut(int64_t from, int64_t to, int64_t limit) {
    return {std::max<int64_t>(from, 0), std::min<int64_t>(to, limit)};
}

} // namespace

QtCanvas::QtCanvas(int32_t width, int32_t height)
    : QtCanvas(width, height, FontSource([] { return canvasFont(); })) {}

QtCanvas::QtCanvas(int32_t width, int32_t height, const QFont& font)
    : QtCanvas(width, height, FontSource([font] { return font; })) {}

QtCanvas::QtCanvas(int32_t width, int32_t height, FontSource font) : fontSource_(std::move(font)) {
    Resize(width, height);
}

QtCanvas::~QtCanvas() = default;

const QImage& QtCanvas::Image() const {
    endPainting();
    return image_;
}

void QtCanvas::Resize(int32_t width, int32_t height) {
    endPainting();
    image_ = hugePageImage(width, height);
    image_.fill(Qt::white);
    blankWhite_ = true;
}

void QtCanvas::endPainting() const {
    target_.reset();
    painter_.reset();
}

const QtTextMetrics& QtCanvas::metrics() {
    if (!metrics_) {
        font_ = fontSource_();
        metrics_.emplace(*font_);
    }
    return *metrics_;
}

QPainter* QtCanvas::painter() {
    // Whoever asks for the painter, or for the pixels through it, is about to draw.
    blankWhite_ = false;
    if (painter_)
        return painter_.get();
    if (image_.isNull())
        return nullptr;
    auto opened = std::make_unique<QPainter>();
    if (!opened->begin(&image_))
        return nullptr;
    opened->setRenderHint(QPainter::Antialiasing, false);
    painter_ = std::move(opened);
    painterPenKnown_ = false;
    painterBrushKnown_ = false;
    return painter_.get();
}

QPainter* QtCanvas::painterWithPenAndBrush() {
    QPainter* p = painter();
    if (p == nullptr)
        return nullptr;
    const int32_t width = effectiveWidth(PenWidth());
    if (!painterPenKnown_ || painterPen_ != PenColor() || painterPenWidth_ != width) {
        QPen pen(toQColor(PenColor()));
        pen.setWidth(width);
        if (width > 1) {
            pen.setCapStyle(Qt::RoundCap);
            pen.setJoinStyle(Qt::RoundJoin);
        }
        p->setPen(pen);
        painterPenKnown_ = true;
        painterPen_ = PenColor();
        painterPenWidth_ = width;
    }
    if (!painterBrushKnown_ || painterBrush_ != BrushColor()) {
        p->setBrush(toQColor(BrushColor()));
        painterBrushKnown_ = true;
        painterBrush_ = BrushColor();
    }
    return p;
}

const RasterTarget* QtCanvas::pixelTarget() {
    if (image_.isNull())
        return nullptr;
    blankWhite_ = false;
    // Asking for the pixels makes the image its own, where a copy of it shared them, and they
    // stay where they are until the painting ends: the painter, opened on an image of its own,
    // writes into the same memory. A picture whose every shape is drawn here never opens one.
    if (!target_)
        target_ = RasterTarget{reinterpret_cast<uint32_t*>(image_.bits()),
                               image_.bytesPerLine() / 4, image_.width(), image_.height()};
    return &*target_;
}

void QtCanvas::DrawLine(CanvasPoint from, CanvasPoint to) {
    const int32_t width = effectiveWidth(PenWidth());
    if (width == 1 && lineDrawnExactly(from, to, image_.width(), image_.height())) {
        if (const RasterTarget* target = pixelTarget())
            linePixels(*target, from, to, toQRgb(PenColor()));
        return;
    }
    if (bandDrawnExactly(from, to, width, image_.width(), image_.height())) {
        if (const RasterTarget* target = pixelTarget())
            bandPixels(*target, from, to, toQRgb(PenColor()));
        return;
    }
    const auto visible = clipSegment(toClip(from), toClip(to), clipRectFor(image_, PenWidth()));
    if (!visible)
        return;
    QPainter* p = painterWithPenAndBrush();
    if (p == nullptr)
        return;
    const auto [a, b] = *visible;
    p->drawLine(QLineF(double(a.X), double(a.Y), double(b.X), double(b.Y)));
}

void QtCanvas::Polygon(const std::vector<CanvasPoint>& points) {
    if (points.empty())
        return;
    if (effectiveWidth(PenWidth()) == 1 &&
        polygonDrawnExactly(points.data(), points.size(), image_.width(), image_.height())) {
        if (const RasterTarget* target = pixelTarget())
            polygonPixels(*target, points.data(), 4, toQRgb(PenColor()), toQRgb(BrushColor()));
        return;
    }
    const ClipRect rect = clipRectFor(image_, PenWidth());
    const bool allInside = std::all_of(points.begin(), points.end(),
                                       [&](CanvasPoint p) { return inside(rect, p.X, p.Y); });
    if (allInside) {
        // The common case keeps integer vertices, so nothing is rounded differently.
        polygon_.resize(qsizetype(points.size()));
        for (std::size_t k = 0; k < points.size(); ++k)
            polygon_[qsizetype(k)] = QPoint(points[k].X, points[k].Y);
        if (QPainter* p = painterWithPenAndBrush())
            p->drawPolygon(polygon_);
        return;
    }
    std::vector<ClipPoint> far;
    far.reserve(points.size());
    for (const CanvasPoint& p : points)
        far.push_back(toClip(p));
    const std::vector<ClipPoint> cut = clipPolygon(far, rect);
    if (cut.empty())
        return;
    QPolygonF polygon;
    for (const ClipPoint& p : cut)
        polygon << QPointF(double(p.X), double(p.Y));
    if (QPainter* p = painterWithPenAndBrush())
        p->drawPolygon(polygon);
}

void QtCanvas::Ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const int64_t left = std::min(x1, x2);
    const int64_t right = std::max(x1, x2);
    const int64_t top = std::min(y1, y2);
    const int64_t bottom = std::max(y1, y2);
    const int32_t width = effectiveWidth(PenWidth());
    if (right + width < 0 || left - width >= image_.width() || bottom + width < 0 ||
        top - width >= image_.height() || image_.isNull())
        return;
    const ClipRect rect = clipRectFor(image_, PenWidth());
    if (!inside(rect, left, top) || !inside(rect, right, bottom)) {
        blankWhite_ = false;
        scanEllipse(image_, left, top, right, bottom, toQRgb(PenColor()), width,
                    toQRgb(BrushColor()));
        return;
    }
    if (QPainter* p = painterWithPenAndBrush())
        p->drawEllipse(QRect(int(left), int(top), int(right - left), int(bottom - top)));
}

void QtCanvas::FillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    const Range xs = cut(x1, x2, image_.width());
    const Range ys = cut(y1, y2, image_.height());
    const bool whole =
        xs.From == 0 && ys.From == 0 && xs.To == image_.width() && ys.To == image_.height();
    if (blankWhite_ && whole && BrushColor() == colors::White)
        return;
    QPainter* p = xs.empty() || ys.empty() ? nullptr : painter();
    if (p == nullptr)
        return;
    p->fillRect(QRect(int(xs.From), int(ys.From), int(xs.To - xs.From), int(ys.To - ys.From)),
                toQColor(BrushColor()));
}

void QtCanvas::TextOut(int32_t x, int32_t y, const std::string& text) {
    const Range xs = cut(x, int64_t(x) + TextWidth(text), image_.width());
    const Range ys = cut(y, int64_t(y) + TextHeight(text), image_.height());
    QPainter* p = xs.empty() || ys.empty() ? nullptr : painter();
    if (p == nullptr)
        return;
    // The box is in view, so x and y are small enough for QPainter here.
    p->fillRect(QRect(int(xs.From), int(ys.From), int(xs.To - xs.From), int(ys.To - ys.From)),
                toQColor(BrushColor()));
    const int32_t ascent = metrics().Ascent();
    p->setFont(*font_);
    p->setPen(toQColor(FontColor()));
    painterPenKnown_ = false;
    p->drawText(QPoint(x, y + ascent), QString::fromStdString(text));
}

int32_t QtCanvas::TextWidth(const std::string& text) {
    return metrics().TextWidth(text);
}

int32_t QtCanvas::TextHeight(const std::string& text) {
    return metrics().TextHeight(text);
}

void QtCanvas::DrawBitmap(int32_t x, int32_t y, const Picture& picture) {
    const Range xs = cut(x, int64_t(x) + picture.Width, image_.width());
    const Range ys = cut(y, int64_t(y) + picture.Height, image_.height());
    if (xs.empty() || ys.empty() ||
        picture.Indices.size() < size_t(picture.Width) * size_t(picture.Height))
        return;
    blankWhite_ = false;
    for (int64_t row = ys.From; row < ys.To; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image_.scanLine(int(row)));
        for (int64_t column = xs.From; column < xs.To; ++column)
            line[column] = toQRgb(picture.At(int32_t(column - x), int32_t(row - y)));
    }
}

#include "MainUnit/widgets/ImageView.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
bool shiftHeld(const QMouseEvent* event) {
    return event->modifiers().testFlag(Qt::ShiftModifier);
}
} // namespace

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// The bitmap goes to a rectangle of its logical size, which the screen's ratio maps back to its
// own pixels, so it is copied without resampling.
void ImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (bitmap_ != nullptr)
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(bitmap_->size()) / ratio_), *bitmap_);
}

// On a screen of high density Qt gives the pointer in logical pixels, fractions included; times
// the ratio that is the screen pixel under it, which is the bitmap's pixel.
QPoint ImageView::bitmapPixel(const QMouseEvent* event) const {
    return (event->position() * ratio_).toPoint();
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    const QPoint p = bitmapPixel(event);
    emit mouseDown(event->button(), event->buttons(), shiftHeld(event), p.x(), p.y());
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = bitmapPixel(event);
    emit mouseMove(event->buttons(), shiftHeld(event), p.x(), p.y());
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
    const QPoint p = bitmapPixel(event);
    emit mouseUp(event->button(), p.x(), p.y());
}

// A second press within the double-click time arrives here instead of as a press: report the
// double click, then the press itself, so a double click also acts as its second click.
void ImageView::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClick();
    mousePressEvent(event);
}

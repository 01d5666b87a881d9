#include "MainUnit/widgets/ImageView.h"

#include <QFocusEvent>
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
    if (!showsFocusMark())
        return;
    // Drawn over the bitmap on the screen only: a saved or copied picture never shows it.
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    const QRect mark = focusMark_.isEmpty() ? rect() : focusMark_;
    painter.drawRect(mark.adjusted(0, 0, -1, -1));
}

void ImageView::setFocusMark(const QRect& mark) {
    focusMark_ = mark;
    update();
}

bool ImageView::showsFocusMark() const {
    return keyboardFocus_ && hasFocus();
}

// A click that gives the focus shows no frame, so the mouse user's picture stays as it was; a
// window coming back to the front keeps the frame as it had it.
void ImageView::focusInEvent(QFocusEvent* event) {
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        keyboardFocus_ = event->reason() != Qt::MouseFocusReason;
    update();
    QWidget::focusInEvent(event);
}

void ImageView::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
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

void ImageView::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    emit mouseLeft();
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

#include "MainUnit/ImageView.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
bool shiftHeld(const QMouseEvent* event) {
    return event->modifiers().testFlag(Qt::ShiftModifier);
}
int xOf(const QMouseEvent* event) {
    return event->position().toPoint().x();
}
int yOf(const QMouseEvent* event) {
    return event->position().toPoint().y();
}
} // namespace

ImageView::ImageView(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (bitmap_ != nullptr)
        painter.drawImage(0, 0, *bitmap_);
}

void ImageView::mousePressEvent(QMouseEvent* event) {
    emit mouseDown(event->button(), event->buttons(), shiftHeld(event), xOf(event), yOf(event));
}

void ImageView::mouseMoveEvent(QMouseEvent* event) {
    emit mouseMove(event->buttons(), shiftHeld(event), xOf(event), yOf(event));
}

void ImageView::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseUp(event->button(), xOf(event), yOf(event));
}

// A second press within the double-click time arrives here instead of as a press: report the
// double click, then the press itself, so a double click also acts as its second click.
void ImageView::mouseDoubleClickEvent(QMouseEvent* event) {
    emit doubleClick();
    mousePressEvent(event);
}

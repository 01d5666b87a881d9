/*
 * Filters the strip's events: gaining the focus places the cursor, and a handled key moves it or
 * emits chosen(). Both ways of moving end in moveTo(), which keeps the cursor in range and moves
 * the frame.
 */
#include "MainUnit/widgets/StripKeys.h"

#include "MainUnit/widgets/ImageView.h"

#include <QKeyEvent>
#include <algorithm>
#include <utility>

StripKeys::StripKeys(ImageView* strip, Items items)
    : QObject(strip), strip_(strip), items_(std::move(items)) {
    strip->installEventFilter(this);
}

bool StripKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != strip_)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        const int current = items_.Current();
        moveTo(current >= 0 && current < items_.Count() ? current : 0);
    } else if (event->type() == QEvent::KeyPress && takeKey(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    // FocusIn is passed on too, as the strip's own handler must still note how the focus came.
    return QObject::eventFilter(watched, event);
}

bool StripKeys::takeKey(const QKeyEvent& key) {
    // The keypad's Enter carries KeypadModifier, so that one is let through; with Shift, Ctrl or
    // Alt the key goes on to the strip.
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Left:
        moveTo(cursor_ - 1);
        return true;
    case Qt::Key_Down:
    case Qt::Key_Right:
        moveTo(cursor_ + 1);
        return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit chosen(cursor_);
        return true;
    default:
        return false;
    }
}

// The cursor stops at the ends of the strip rather than wrapping, as in a list.
void StripKeys::moveTo(int item) {
    const int count = items_.Count();
    // An empty strip would give std::clamp the bounds 0 and -1, which it does not allow.
    if (count <= 0)
        return;
    cursor_ = std::clamp(item, 0, count - 1);
    strip_->setFocusMark(items_.Place(cursor_).adjusted(-2, -2, 2, 2));
}

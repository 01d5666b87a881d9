/*
 * An event filter on the graph turns wheel, key and menu events into signals. Wheel and context
 * menu events end here, keys only when they are used, and mouse events go on to the graph. A right
 * click is followed from press to release through rightPressedAt_, which holds a point only while
 * the click may still open the menu.
 */
#include "MainUnit/GraphInput.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

namespace {

bool isViewKey(int key) {
    return key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
           key == Qt::Key_Down || key == Qt::Key_Home || key == Qt::Key_F || key == Qt::Key_O;
}

bool isMenuKey(const QKeyEvent& key) {
    return key.key() == Qt::Key_Menu ||
           (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier);
}

// A wheel tilted sideways, or turned with a modifier that the system makes sideways, still
// scales.
int wheelDelta(const QWheelEvent& wheel) {
    const QPoint delta = wheel.angleDelta();
    // The vertical part wins unless it is zero: (120, 0) gives 120, (120, -40) gives -40.
    return delta.y() != 0 ? delta.y() : delta.x();
}

} // namespace

GraphInput::GraphInput(QWidget* graph) : QObject(graph), graph_(graph) {
    graph->installEventFilter(this);
}

bool GraphInput::eventFilter(QObject* watched, QEvent* event) {
    if (watched != graph_)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel:
        // The event is consumed even when Add returns 0 and nothing is emitted.
        if (const int notches = notches_.Add(wheelDelta(*static_cast<QWheelEvent*>(event))))
            emit wheelTurned(notches);
        return true;
    case QEvent::KeyPress:
        return takeKey(*static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        followRightClick(*static_cast<QMouseEvent*>(event));
        return false;
    case QEvent::ContextMenu:
        // The one that a right press brings is left to the release; the keyboard's opens now.
        if (static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Mouse)
            requestMenuAtCenter();
        return true;
    default:
        return QObject::eventFilter(watched, event);
    }
}

bool GraphInput::takeKey(const QKeyEvent& key) {
    if (isMenuKey(key)) {
        requestMenuAtCenter();
        return true;
    }
    // Shift is not in the mask, so Shift+Left still turns the view, while Ctrl+F is passed on.
    const Qt::KeyboardModifiers held =
        key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!isViewKey(key.key()) || held != Qt::NoModifier)
        return false;
    emit viewKeyPressed(key.key());
    return true;
}

void GraphInput::followRightClick(const QMouseEvent& mouse) {
    const QPoint at = mouse.position().toPoint();
    const bool pressedAlone = mouse.buttons() == Qt::RightButton &&
                              mouse.button() == Qt::RightButton &&
                              mouse.type() != QEvent::MouseButtonRelease;
    if (mouse.type() == QEvent::MouseButtonPress || mouse.type() == QEvent::MouseButtonDblClick) {
        // Pressing another button during a right click forgets the point, so that click opens no
        // menu.
        rightPressedAt_ = pressedAlone ? std::optional<QPoint>(at) : std::nullopt;
        return;
    }
    if (!rightPressedAt_)
        return;
    // With a drag distance of 10, a move by (6, 4) still counts as a click and one by (6, 5) does
    // not.
    const bool stayed =
        (at - *rightPressedAt_).manhattanLength() <= QApplication::startDragDistance();
    if (mouse.type() == QEvent::MouseMove) {
        // Once forgotten, the point does not come back, even if the pointer returns to where it
        // was pressed.
        if (!stayed || mouse.buttons() != Qt::RightButton)
            rightPressedAt_.reset();
        return;
    }
    rightPressedAt_.reset();
    if (stayed && mouse.button() == Qt::RightButton && mouse.buttons() == Qt::NoButton) {
        const QPoint globalPos = mouse.globalPosition().toPoint();
        // This filter runs before the graph handles the release, so the signal is queued to come
        // after it. The position is copied because the event is gone by then.
        QMetaObject::invokeMethod(
            this, [this, globalPos] { emit menuRequested(globalPos); }, Qt::QueuedConnection);
    }
}

void GraphInput::requestMenuAtCenter() {
    emit menuRequested(graph_->mapToGlobal(graph_->rect().center()));
}

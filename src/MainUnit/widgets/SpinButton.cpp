/*
 * Lays two tool buttons over the widget and turns both their clicks and the Up and Down keys into
 * the same two signals, so an owner handles mouse and keyboard alike.
 */
#include "MainUnit/widgets/SpinButton.h"

#include <QKeyEvent>
#include <QToolButton>

namespace {
QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // A click on an arrow leaves the keyboard focus where it is.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}
} // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), up_(makeArrow(this, Qt::UpArrow)), down_(makeArrow(this, Qt::DownArrow)) {
    setFocusPolicy(Qt::TabFocus);
    connect(up_, &QToolButton::clicked, this, &SpinButton::upClicked);
    connect(down_, &QToolButton::clicked, this, &SpinButton::downClicked);
}

void SpinButton::resizeEvent(QResizeEvent*) {
    const int upHeight = height() / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    // The lower arrow takes the odd pixel: a height of 21 splits into 10 and 11.
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up) {
        emit upClicked();
    } else if (event->key() == Qt::Key_Down) {
        emit downClicked();
    } else {
        QWidget::keyPressEvent(event);
    }
}

#pragma once

#include "MainUnit/AccelLabel.h"

#include <QLabel>
#include <QString>
#include <QWidget>

// Small helpers for building controls at fixed positions, as a form designer would place them.

template <class Control>
Control* placed(Control* control, int left, int top, int width, int height) {
    control->setGeometry(left, top, width, height);
    return control;
}

// A label as wide as its text, top-left corner at (left, top). Labels never take the mouse, so
// one that runs over a neighbour does not steal its clicks.
template <class Label = QLabel>
Label* makeLabel(QWidget* parent, const QString& text, int left, int top) {
    auto* label = new Label(text, parent);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->adjustSize();
    label->move(left, top);
    return label;
}

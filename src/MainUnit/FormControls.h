#pragma once

#include "MainUnit/AccelLabel.h"

#include <QFont>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>

// Small helpers for building controls at fixed positions, as a form designer would place them.

// The first of the families that the system has, or else one of the kind the hint names,
// `pixels` high.
inline QFont fontOf(const QStringList& families, QFont::StyleHint hint, int pixels,
                    bool italic = false) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(hint);
    font.setPixelSize(pixels);
    font.setItalic(italic);
    return font;
}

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

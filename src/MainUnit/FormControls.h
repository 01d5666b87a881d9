#pragma once

#include "MainUnit/widgets/AccelLabel.h"

#include <QFont>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QWidget>

// Small helpers for building controls at fixed positions, as a form designer would place them.
// The positions were chosen for narrower fonts than ours: where a text needs more room, the
// control after it moves right, and only then.

// Air between a label's text and the control it names.
constexpr int LabelGap = 2;

// The button that folds the options area, square within the status row.
constexpr int FoldButtonSide = 18;

// Where the text of the status note's second line starts and ends, from the window's sides.
constexpr int NoteIndent = 8;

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

// The first column right of a control that keeps `gap` pixels of air after it.
inline int rightOf(const QWidget* control, int gap) {
    return control->x() + control->width() + gap;
}

// The width at which a single-line field in `parent`, in the font it inherits from there, shows
// the text whole: the text, two pixels of margin on either side and one for the cursor, in the
// style's frame.
inline int fieldWidthFor(const QWidget* parent, const QString& text) {
    QStyleOptionFrame option;
    option.initFrom(parent);
    option.lineWidth = parent->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option);
    const QFontMetrics metrics(parent->font());
    const QSize contents(metrics.horizontalAdvance(text) + 2 * 2 + 1, metrics.height());
    return parent->style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents).width();
}

/*
 * Measures and draws the text with the same mnemonic flag, so the size leaves out the "&" that
 * painting turns into an underline.
 */
#include "MainUnit/widgets/AccelLabel.h"

#include <QPainter>
#include <QStyle>

AccelLabel::AccelLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

QSize AccelLabel::sizeHint() const {
    return fontMetrics().size(Qt::TextShowMnemonic, text());
}

void AccelLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                          palette(), isEnabled(), text(), foregroundRole());
}

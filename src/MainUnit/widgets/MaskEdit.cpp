/*
 * An input mask limits typing to digits, and each text change runs the bounds check that picks the
 * text colour. The readers all start from maskedText(), so they meet blanks, not underscores.
 */
#include "MainUnit/widgets/MaskEdit.h"

#include "model/DigitField.h"

#include <QFocusEvent>

MaskEdit::MaskEdit(int digits, int low, int high, QWidget* parent)
    : QLineEdit(parent), low_(low), high_(high), normalText_(palette().color(QPalette::Text)) {
    // Two digits give the mask "99;_", with an underscore in each empty position.
    setInputMask(QString(digits, QLatin1Char('9')) + QStringLiteral(";_"));
    connect(this, &QLineEdit::textChanged, this, &MaskEdit::showAcceptance);
}

QString MaskEdit::maskedText() const {
    QString shown = displayText();
    shown.replace(QLatin1Char('_'), QLatin1Char(' '));
    return shown;
}

int MaskEdit::value() const {
    // "3 " gives 3; with no digits at all toInt() fails and gives 0.
    return maskedText().remove(QLatin1Char(' ')).toInt();
}

std::optional<int> MaskEdit::acceptedValue() const {
    return readDigitField(maskedText().toStdString(), low_, high_);
}

void MaskEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit editLeft();
}

void MaskEdit::showAcceptance() {
    QPalette shown = palette();
    shown.setColor(QPalette::Text, acceptedValue() ? normalText_ : QColor(Qt::red));
    setPalette(shown);
}

#include "MainUnit/MaskEdit.h"

MaskEdit::MaskEdit(int digits, QWidget* parent) : QLineEdit(parent) {
    setInputMask(QString(digits, QLatin1Char('9')) + QStringLiteral(";_"));
}

QString MaskEdit::maskedText() const {
    QString shown = displayText();
    shown.replace(QLatin1Char('_'), QLatin1Char(' '));
    return shown;
}

int MaskEdit::value() const {
    return maskedText().remove(QLatin1Char(' ')).toInt();
}

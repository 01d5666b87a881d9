#pragma once

#include <QLineEdit>
#include <QString>

// A field that takes a fixed number of digits and nothing else. An empty position shows as an
// underscore; the program reads it as a blank, so "a position is empty" is a plain text test.
class MaskEdit : public QLineEdit {
public:
    MaskEdit(int digits, QWidget* parent);

    // The text with a blank in each empty position ("3 " when only the first digit is there).
    QString maskedText() const;
    // The integer the digits spell; blanks are skipped.
    int value() const;
};

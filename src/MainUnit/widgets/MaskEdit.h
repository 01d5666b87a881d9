#pragma once

#include <QColor>
#include <QLineEdit>
#include <QString>
#include <optional>

// A field that takes a fixed number of digits and nothing else. An empty position shows as an
// underscore; the program reads it as a blank, so "a position is empty" is a plain text test.
//
// While the user types, a text that spells no value within the field's bounds stays as typed, in
// red: replacing "30" by "45" passes through "4_". What happens to such a text when the user is
// done with it is the owner's decision; the field only says when that moment comes.
class MaskEdit : public QLineEdit {
    Q_OBJECT
public:
    MaskEdit(int digits, int low, int high, QWidget* parent);

    // The text with a blank in each empty position ("3 " when only the first digit is there).
    QString maskedText() const;
    // The integer the digits spell; blanks are skipped.
    int value() const;
    // The value when every position is filled and it lies within the bounds.
    [[nodiscard]] std::optional<int> acceptedValue() const;

signals:
    // The focus went to another control of the window. Switching to another window or opening
    // the field's context menu is not the end of an edit.
    void editLeft();

protected:
    void focusOutEvent(QFocusEvent* event) override;

private:
    void showAcceptance();

    int low_;
    int high_;
    QColor normalText_;
};

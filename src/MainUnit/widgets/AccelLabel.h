#pragma once

#include <QLabel>

// A label that shows its "&" as an underlined letter, like a button does, without binding a
// shortcut of its own: the window's key handler decides what Alt with that letter does.
class AccelLabel : public QLabel {
public:
    AccelLabel(const QString& text, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

#pragma once

#include <QWidget>

class QToolButton;

// A pair of small arrow buttons, up above down, that step the number of a field beside it.
// Holding an arrow repeats it; with the keyboard focus on the pair, the arrow keys work too.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    explicit SpinButton(QWidget* parent);

    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

signals:
    void upClicked();
    void downClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

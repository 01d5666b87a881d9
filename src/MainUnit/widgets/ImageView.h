#pragma once

#include <QImage>
#include <QWidget>

// A panel that shows a bitmap and reports the mouse on it. The bitmap (a canvas's image) is what
// the program draws on; the widget only copies it to the screen, so drawing never flickers. Where
// the widget is larger than the bitmap it shows white, the colour of the panel behind it.
//
// On a screen of high density the bitmap has pixelRatio() pixels per logical pixel of the
// widget: it is shown at its logical size, one of its pixels on each pixel of the screen, and
// the mouse is reported in its pixels (the logical position times the ratio).
class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent);

    // The bitmap to show; it must outlive the widget or be replaced first.
    void setBitmap(const QImage* bitmap) { bitmap_ = bitmap; }
    const QImage* bitmap() const { return bitmap_; }
    void setPixelRatio(double ratio) { ratio_ = ratio; }
    double pixelRatio() const { return ratio_; }
    // Where the focus frame stands while the widget has the focus from the keyboard, in logical
    // pixels; empty frames the whole widget.
    void setFocusMark(const QRect& mark);
    // Whether the focus frame is shown: the widget has the focus, and it came by a key.
    [[nodiscard]] bool showsFocusMark() const;

signals:
    // held: the buttons down after the press, the pressed one included.
    void mouseDown(Qt::MouseButton button, Qt::MouseButtons held, bool shift, int x, int y);
    void mouseMove(Qt::MouseButtons held, bool shift, int x, int y);
    void mouseUp(Qt::MouseButton button, int x, int y);
    void doubleClick();
    // The pointer left the widget.
    void mouseLeft();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QPoint bitmapPixel(const QMouseEvent* event) const;

    const QImage* bitmap_ = nullptr;
    double ratio_ = 1;
    QRect focusMark_;
    bool keyboardFocus_ = false;
};

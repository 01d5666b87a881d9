#pragma once

#include <QObject>
#include <QRect>
#include <functional>

class ImageView;
class QKeyEvent;

// An icon strip from the keyboard: while the strip has the focus, a cursor stands on one of its
// icons, marked by the strip's focus frame; the arrow keys move it along the strip, and Space or
// Enter choose the icon under it, as a click on it would.
class StripKeys : public QObject {
    Q_OBJECT
public:
    struct Items {
        std::function<int()> Count;
        // The icon to start on when the strip takes the focus; out of range starts on the first.
        std::function<int()> Current;
        // Where icon k stands, in the strip's logical pixels.
        std::function<QRect(int)> Place;
    };

    // Watches the strip and lives as its child.
    StripKeys(ImageView* strip, Items items);

    [[nodiscard]] int Cursor() const { return cursor_; }

signals:
    void chosen(int item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takeKey(const QKeyEvent& key);
    void moveTo(int item);

    ImageView* strip_;
    Items items_;
    int cursor_ = 0;
};

#pragma once

#include "MainUnit/widgets/WheelNotches.h"

#include <QObject>
#include <QPoint>
#include <optional>

class QKeyEvent;
class QMouseEvent;
class QWidget;

// The graph's wheel, keys and context menu: the events of the graph widget that its mouse
// handlers leave alone, turned into the few signals the window acts on. The mouse events still
// reach the graph, whatever this makes of them.
//
// The right button drags on the graph, so its context menu opens on a right click that did not
// drag: released within the drag distance of where it was pressed, no other button involved. It
// opens once the release has been handled, so the drag's quick drawing is over. The Menu key and
// Shift+F10 open it too, while the graph has the focus.
class GraphInput : public QObject {
    Q_OBJECT
public:
    // Watches the graph and lives as its child.
    explicit GraphInput(QWidget* graph);

signals:
    // Whole notches: > 0 the wheel turned away from the user, < 0 towards.
    void wheelTurned(int notches);
    // An arrow key or Home pressed on the graph, without Ctrl, Alt or Meta.
    void viewKeyPressed(int key);
    // Where the context menu opens, in screen coordinates.
    void menuRequested(QPoint globalPos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool takeKey(const QKeyEvent& key);
    void followRightClick(const QMouseEvent& mouse);
    void requestMenuAtCenter();

    QWidget* graph_;
    WheelNotches notches_;
    // Where a right click that may still open the menu was pressed.
    std::optional<QPoint> rightPressedAt_;
};
